// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ChildScoreCache.h"

#include <initializer_list>

namespace kestrune {

// Stores a position's move scores in a table with one slot per hash value. entryFor finds the slot
// and either confirms the position or empties the entry for it; keep then appends scores strictly
// in move order, so what is stored is an unbroken run from the first move.
void ChildScores::keep(int index, int value, const SearchTrace& after) {
    if (closed || index != stored) return;
    // A score beyond 16 bits or a 49th move closes the entry; scores already kept remain.
    if (index >= Most || value < INT16_MIN || value > INT16_MAX) {
        closed = true;
        return;
    }
    score[index] = static_cast<std::int16_t>(value);
    trace[index] = after.packed();
    ++stored;
}

namespace {
// Static, so that no search allocates: its pages are zero until a search first touches them, so
// a short search costs only the entries it uses.
ChildScores table[std::size_t{1} << ChildScoreCache::MostBits];
std::uint32_t lastSearch = 0;
}  // namespace

ChildScoreCache::ChildScoreCache(int sizeBits)
    : mask_((std::uint64_t{1} << (sizeBits < MostBits ? sizeBits : MostBits)) - 1),
      search_(++lastSearch) {
    // After four thousand million searches the numbers come round: the table starts empty again.
    if (search_ == 0) {
        for (ChildScores& entry : table) entry.search = 0;
        search_ = ++lastSearch;
    }
}

ChildScoreCache::Key ChildScoreCache::keyOf(const PieceSets& sets, int side) const {
    const auto kind = [&](int k) { return sets.kind[k]; };
    // Kinds 1..6 in binary: bit 0 pawn, knight, queen; bit 1 bishop, knight, king; bit 2 rook,
    // queen, king.
    Key key{{kind(Pawn) | kind(Knight) | kind(Queen), kind(Bishop) | kind(Knight) | kind(King),
             kind(Rook) | kind(Queen) | kind(King)},
            0};
    std::uint64_t h = sets.colour[0] + static_cast<std::uint64_t>(side);
    for (Bits word : {sets.colour[1], key.kindBit[0], key.kindBit[1], key.kindBit[2]})
        h = (h ^ (h >> 29) ^ word) * 0x9E3779B97F4A7C15ULL;
    key.index = (h ^ (h >> 32)) & mask_;
    return key;
}

void ChildScoreCache::prefetch(const PieceSets& sets, int side) const {
    __builtin_prefetch(&table[keyOf(sets, side).index]);
}

ChildScores& ChildScoreCache::entryFor(const SearchBoard& board, int side, bool& found) {
    const PieceSets& sets = board.sets();
    const Key key = keyOf(sets, side);
    const Bits* kindBit = key.kindBit;
    ChildScores& entry = table[key.index];
    found = entry.search == search_ && entry.side == side && entry.colour[0] == sets.colour[0] &&
            entry.colour[1] == sets.colour[1] && entry.kindBit[0] == kindBit[0] &&
            entry.kindBit[1] == kindBit[1] && entry.kindBit[2] == kindBit[2];
    if (!found) {
        entry.stored = 0;
        entry.complete = entry.closed = false;
        entry.colour[0] = sets.colour[0];
        entry.colour[1] = sets.colour[1];
        for (int i = 0; i < 3; ++i) entry.kindBit[i] = kindBit[i];
        entry.search = search_;
        entry.side = static_cast<std::uint8_t>(side);
    }
    return entry;
}

}  // namespace kestrune
