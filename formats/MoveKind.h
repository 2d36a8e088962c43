// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of a half-move as the move record keeps them, with their letters in a record line.

enum MoveKind {
    OrdinaryMove = 0,
    PromotionMove = 1,
    ShortCastling = 2,
    LongCastling = 3,
    EnPassantCapture = 5,
};

// Record-line letter of a kind: O, T, C, - or V.
char KindLetter(int kind);

// The kind a record-line letter stands for, or -1 for any other character.
int KindOfLetter(char letter);
