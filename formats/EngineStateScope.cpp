// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/EngineStateScope.h"

#include <cstring>

#include "engine/kestrune.h"

namespace {

// Saves the engine's global state when the scope object is built and puts it back when it is
// destroyed, so that changes made in between are undone. Both directions walk kGameState, which
// alone says what is covered: a variable left out of it keeps its changes.
struct Region {
    void* at;
    std::size_t bytes;
};

// Every exported variable that a position, a move or a search writes.
const Region kGameState[] = {
    {Chess_Board, sizeof Chess_Board},
    {OBJ, sizeof OBJ},
    {&BlackOrWhite, sizeof BlackOrWhite},
    {&BW, sizeof BW},
    {&Computer, sizeof Computer},
    {&How_Many_Steps, sizeof How_Many_Steps},
    {&Check, sizeof Check},
    {&START, sizeof START},
    {&FINISH, sizeof FINISH},
    {&NumbHfStep, sizeof NumbHfStep},
    {King_Flag, sizeof King_Flag},
    {Rook_Flag, sizeof Rook_Flag},
    {Castle, sizeof Castle},
    {&Taking1, sizeof Taking1},
    {AtakFields, sizeof AtakFields},
    {&Taking2, sizeof Taking2},
    {TempCanP, sizeof TempCanP},
    {Array_Move_Figure, sizeof Array_Move_Figure},
    {&How_Many_Checking_Fields, sizeof How_Many_Checking_Fields},
    {&IsItQueen, sizeof IsItQueen},
    {Fight, sizeof Fight},
    {&Can_I_Clear, sizeof Can_I_Clear},
    {&GDT, sizeof GDT},
    {&Determin, sizeof Determin},
};

}  // namespace

EngineStateScope::EngineStateScope() {
    for (const Region& r : kGameState) {
        const auto* bytes = static_cast<const unsigned char*>(r.at);
        // The regions are laid end to end without lengths or names, so the table's order is the
        // only key to the bytes.
        saved_.insert(saved_.end(), bytes, bytes + r.bytes);
    }
}

EngineStateScope::~EngineStateScope() {
    if (saved_.empty()) return;
    const unsigned char* from = saved_.data();
    for (const Region& r : kGameState) {
        // Walks the table in the order of the constructor, moving on by each region's size to find
        // the next one.
        std::memcpy(r.at, from, r.bytes);
        from += r.bytes;
    }
}
