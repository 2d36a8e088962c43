// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PositionFile.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "formats/DecimalInt.h"

namespace {

// The numbers of the file in their order, as pointers into a SavedPosition.
std::vector<int*> FieldsInOrder(SavedPosition& p) {
    // Writing and reading both follow this one list, so moving, adding or dropping an entry makes
    // existing files read into the wrong fields. It yields 5 + 64 + 29 + 8 + 4 + 2 + 3 + 1 = 116
    // pointers, valid only while p lives.
    std::vector<int*> fields = {&p.howManySteps, &p.blackOrWhite, &p.numbHfStep,
                                &p.howManyCheckingFields, &p.start};
    for (int& code : p.board) fields.push_back(&code);
    for (int& target : p.targets) fields.push_back(&target);
    for (int k = 0; k < 4; ++k) {
        fields.push_back(&p.rookFlag[k]);
        fields.push_back(&p.castle[k]);
    }
    for (int k = 0; k < 2; ++k) {
        fields.push_back(&p.kingFlag[k]);
        fields.push_back(&p.atakFields[k]);
    }
    fields.push_back(&p.taking1);
    fields.push_back(&p.taking2);
    for (int& past : p.tempCanP) fields.push_back(&past);
    fields.push_back(&p.check);
    return fields;
}

bool InRange(int v, int low, int high) { return v >= low && v <= high; }
bool IsSquareOrNone(int v) { return InRange(v, -1, 63); }

bool IsSound(const SavedPosition& p) {
    // start may be -2 as well as -1; -2 is what a fresh SavedPosition holds.
    if (p.howManySteps < 0 || !InRange(p.blackOrWhite, 0, 1) || !InRange(p.numbHfStep, 0, 1) ||
        !InRange(p.howManyCheckingFields, 0, 29) || !InRange(p.start, -2, 63) ||
        !InRange(p.check, 0, 5))
        return false;
    for (int code : p.board)
        if (!InRange(code, 0, 12)) return false;
    bool anyTarget = false;
    for (int target : p.targets) {
        if (!IsSquareOrNone(target)) return false;
        anyTarget |= target != -1;
    }
    // A selection or a framed target needs a selected square; a selected piece is the mover's.
    if ((anyTarget || p.numbHfStep == 1) && p.start < 0) return false;
    if (p.numbHfStep == 1) {
        // The test above has ruled out a negative start, so the index lies on the board. An odd
        // code belongs to side 1: a 7 passes when blackOrWhite is 1, an 8 when it is 0.
        const int code = p.board[p.start];
        if (code == 0 || code % 2 != p.blackOrWhite) return false;
    }
    for (int k = 0; k < 4; ++k)
        if (p.rookFlag[k] < -1 || !InRange(p.castle[k], 0, 1)) return false;
    for (int k = 0; k < 2; ++k)
        if (p.kingFlag[k] < -1 || !IsSquareOrNone(p.atakFields[k])) return false;
    if (!IsSquareOrNone(p.taking1) || !IsSquareOrNone(p.taking2)) return false;
    for (int past : p.tempCanP)
        if (!IsSquareOrNone(past)) return false;
    return true;
}

bool ReadInt(std::istringstream& in, int& value) {
    std::string token;
    // Taking a whole token first matters: reading an int straight from the stream would accept the
    // 12 of "12x" and leave the rest for the next field.
    if (!(in >> token)) return false;
    return ReadDecimalInt(token, value);
}

}  // namespace

std::string FormatPositionFile(const SavedPosition& position) {
    // FieldsInOrder hands out writable pointers, so it needs a copy that is not const.
    SavedPosition copy = position;
    const std::vector<int*> fields = FieldsInOrder(copy);
    std::string text;
    char number[16];
    for (size_t i = 0; i < fields.size(); ++i) {
        // Index 4 is the fifth number, which ends the first line; the others, the last included,
        // are followed by a blank. The longest int takes 11 characters, so 16 bytes hold it with
        // separator and terminator.
        std::snprintf(number, sizeof number, i == 4 ? "%d\n" : "%d ", *fields[i]);
        text += number;
    }
    return text;
}

std::optional<SavedPosition> ParsePositionFile(const std::string& text) {
    std::istringstream in(text);
    SavedPosition p;
    for (int* field : FieldsInOrder(p))
        if (!ReadInt(in, *field)) return std::nullopt;
    // The checks relate fields to each other, such as start to board, so they wait until every
    // field is filled.
    if (!IsSound(p)) return std::nullopt;
    return p;
}

std::optional<int> ReadHalfMoveCount(const std::string& text) {
    std::istringstream in(text);
    int count = 0;
    // Nothing after the first token is looked at, so a text that ParsePositionFile refuses can
    // still give a count.
    if (!ReadInt(in, count)) return std::nullopt;
    return count;
}
