// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/MoveKind.h"

namespace {
// Maps move kinds to record letters and back through one table, so both directions agree; an
// unknown kind is written as 'O', while an unknown letter gives -1.
struct KindAndLetter {
    int kind;
    char letter;
};
constexpr KindAndLetter kLetters[] = {
    {OrdinaryMove, 'O'}, {PromotionMove, 'T'},    {ShortCastling, 'C'},
    {LongCastling, '-'}, {EnPassantCapture, 'V'},
};
}  // namespace

char KindLetter(int kind) {
    for (const auto& k : kLetters)
        if (k.kind == kind) return k.letter;
    return 'O';
}

int KindOfLetter(char letter) {
    for (const auto& k : kLetters)
        if (k.letter == letter) return k.kind;
    return -1;
}
