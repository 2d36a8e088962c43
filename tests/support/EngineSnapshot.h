// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A copy of the whole exported engine state, to compare two runs or to put a state back.
#include <array>
#include <string>

#include "engine/kestrune.h"

namespace tavlorex::test {

struct EngineSnapshot {
    std::array<int, 64> board;
    std::array<PieceGenerator, 64> generators;
    int blackOrWhite, bw, computer, howManySteps, check, deepLook;
    int start, finish, numbHfStep, cnt;
    std::array<int, 2> kingFlag;
    std::array<int, 4> rookFlag, castle;
    int taking1, taking2;
    std::array<int, 2> atakFields;
    std::array<int, 3> tempCanP;
    std::array<int, 29> targets;
    int howManyCheckingFields, isItQueen, canIClear;
    std::array<int, 64> fight;
    int gdt, determin, howPositions;
    std::array<int, 35> opt;

    static EngineSnapshot Take();
    void Restore() const;
};

// The state the program acts on after a search: everything but the generators' scratch
// (target list, its count and Fight). Lists the variables that differ, empty when equal.
std::string ProgramStateDifferences(const EngineSnapshot& expected, const EngineSnapshot& actual);

}  // namespace tavlorex::test
