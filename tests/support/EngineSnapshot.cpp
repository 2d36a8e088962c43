// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EngineSnapshot.h"

#include <algorithm>
#include <sstream>

namespace tavlorex::test {
namespace {

// Copies the engine's global variables into a plain struct and back, so that a test can undo a
// search or compare the states two runs leave behind. Take reads the globals, Restore writes the
// same set back, and ProgramStateDifferences compares two structs without touching the globals.
// The two copy templates bridge the engine's C arrays and the struct's std::array members; N is
// deduced from both sides, so arrays of different length do not compile. A variable added to the
// struct needs its line in Take and in Restore, and in the comparison if the program acts on it.
template <typename T, std::size_t N> void copyOut(std::array<T, N>& to, const T (&from)[N]) {
    std::copy(std::begin(from), std::end(from), to.begin());
}
template <typename T, std::size_t N> void copyIn(T (&to)[N], const std::array<T, N>& from) {
    std::copy(from.begin(), from.end(), std::begin(to));
}

template <typename T>
void compare(std::ostringstream& out, const char* name, const T& expected, const T& actual) {
    // Equal values add no text, which is what leaves the final string empty for equal states.
    if (expected == actual) return;
    out << name << " differs";
    // std::array has no stream output, so this branch must be discarded at compile time for
    // arrays, which are reported by name alone. An int shows both values: GDT 3 against 5 becomes
    // "GDT differs (3 vs 5); ".
    if constexpr (std::is_same_v<T, int>) out << " (" << expected << " vs " << actual << ")";
    out << "; ";
}

}  // namespace

EngineSnapshot EngineSnapshot::Take() {
    // The members start uninitialised, so each one has to be assigned below; a forgotten one would
    // hold an indeterminate value.
    EngineSnapshot s;
    copyOut(s.board, Chess_Board);
    copyOut(s.generators, OBJ);
    s.blackOrWhite = BlackOrWhite;
    s.bw = BW;
    s.computer = Computer;
    s.howManySteps = How_Many_Steps;
    s.check = Check;
    s.deepLook = Deep_Look;
    s.start = START;
    s.finish = FINISH;
    s.numbHfStep = NumbHfStep;
    s.cnt = Cnt;
    copyOut(s.kingFlag, King_Flag);
    copyOut(s.rookFlag, Rook_Flag);
    copyOut(s.castle, Castle);
    s.taking1 = Taking1;
    s.taking2 = Taking2;
    copyOut(s.atakFields, AtakFields);
    copyOut(s.tempCanP, TempCanP);
    copyOut(s.targets, Array_Move_Figure);
    s.howManyCheckingFields = How_Many_Checking_Fields;
    s.isItQueen = IsItQueen;
    s.canIClear = Can_I_Clear;
    copyOut(s.fight, Fight);
    s.gdt = GDT;
    s.determin = Determin;
    s.howPositions = How_Positions;
    copyOut(s.opt, Opt);
    return s;
}

// Opt is written back as well, so a setting changed after Take is undone too.
void EngineSnapshot::Restore() const {
    copyIn(Chess_Board, board);
    copyIn(OBJ, generators);
    BlackOrWhite = blackOrWhite;
    BW = bw;
    Computer = computer;
    How_Many_Steps = howManySteps;
    Check = check;
    Deep_Look = deepLook;
    START = start;
    FINISH = finish;
    NumbHfStep = numbHfStep;
    Cnt = cnt;
    copyIn(King_Flag, kingFlag);
    copyIn(Rook_Flag, rookFlag);
    copyIn(Castle, castle);
    Taking1 = taking1;
    Taking2 = taking2;
    copyIn(AtakFields, atakFields);
    copyIn(TempCanP, tempCanP);
    copyIn(Array_Move_Figure, targets);
    How_Many_Checking_Fields = howManyCheckingFields;
    IsItQueen = isItQueen;
    Can_I_Clear = canIClear;
    copyIn(Fight, fight);
    GDT = gdt;
    Determin = determin;
    How_Positions = howPositions;
    copyIn(Opt, opt);
}

// In the text the value from e stands first and the one from a second.
std::string ProgramStateDifferences(const EngineSnapshot& e, const EngineSnapshot& a) {
    std::ostringstream out;
    compare(out, "Chess_Board", e.board, a.board);
    compare(out, "OBJ", e.generators, a.generators);
    compare(out, "BlackOrWhite", e.blackOrWhite, a.blackOrWhite);
    compare(out, "BW", e.bw, a.bw);
    compare(out, "Computer", e.computer, a.computer);
    compare(out, "How_Many_Steps", e.howManySteps, a.howManySteps);
    compare(out, "Check", e.check, a.check);
    compare(out, "Deep_Look", e.deepLook, a.deepLook);
    compare(out, "START", e.start, a.start);
    compare(out, "FINISH", e.finish, a.finish);
    compare(out, "NumbHfStep", e.numbHfStep, a.numbHfStep);
    compare(out, "Cnt", e.cnt, a.cnt);
    compare(out, "King_Flag", e.kingFlag, a.kingFlag);
    compare(out, "Rook_Flag", e.rookFlag, a.rookFlag);
    compare(out, "Castle", e.castle, a.castle);
    compare(out, "Taking1", e.taking1, a.taking1);
    compare(out, "Taking2", e.taking2, a.taking2);
    compare(out, "AtakFields", e.atakFields, a.atakFields);
    compare(out, "TempCanP", e.tempCanP, a.tempCanP);
    compare(out, "IsItQueen", e.isItQueen, a.isItQueen);
    compare(out, "Can_I_Clear", e.canIClear, a.canIClear);
    compare(out, "GDT", e.gdt, a.gdt);
    compare(out, "Determin", e.determin, a.determin);
    compare(out, "How_Positions", e.howPositions, a.howPositions);
    compare(out, "Opt", e.opt, a.opt);
    return out.str();
}

}  // namespace tavlorex::test
