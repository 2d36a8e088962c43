// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SavedPosition.h"

#include "engine/kestrune.h"
#include "formats/PieceGenerators.h"

// Copies the engine's global state into a SavedPosition, and ApplyPosition writes it back. Both
// functions have to cover the same globals, or a round trip would leave part of the engine at its
// former state. OBJ is not captured, because it follows from the board.
SavedPosition CapturePosition() {
    SavedPosition p;
    p.howManySteps = How_Many_Steps;
    p.blackOrWhite = BlackOrWhite;
    p.numbHfStep = NumbHfStep;
    p.howManyCheckingFields = How_Many_Checking_Fields;
    p.start = START;
    for (int i = 0; i < 64; ++i) p.board[i] = Chess_Board[i];
    for (int i = 0; i < 29; ++i) p.targets[i] = Array_Move_Figure[i];
    for (int k = 0; k < 4; ++k) {
        p.rookFlag[k] = Rook_Flag[k];
        p.castle[k] = Castle[k];
    }
    for (int k = 0; k < 2; ++k) {
        p.kingFlag[k] = King_Flag[k];
        p.atakFields[k] = AtakFields[k];
    }
    p.taking1 = Taking1;
    p.taking2 = Taking2;
    for (int i = 0; i < 3; ++i) p.tempCanP[i] = TempCanP[i];
    p.check = Check;
    return p;
}

// Values are written as given, without range checks; the global arrays are overwritten in place.
void ApplyPosition(const SavedPosition& p) {
    How_Many_Steps = p.howManySteps;
    BlackOrWhite = p.blackOrWhite;
    NumbHfStep = p.numbHfStep;
    How_Many_Checking_Fields = p.howManyCheckingFields;
    START = p.start;
    for (int i = 0; i < 64; ++i) {
        Chess_Board[i] = p.board[i];
        // Setting the generator together with the code keeps OBJ in step with Chess_Board; an
        // empty square gets null, which clears whatever generator stood there.
        OBJ[i] = GeneratorForCode(p.board[i]);
    }
    for (int i = 0; i < 29; ++i) Array_Move_Figure[i] = p.targets[i];
    for (int k = 0; k < 4; ++k) {
        Rook_Flag[k] = p.rookFlag[k];
        Castle[k] = p.castle[k];
    }
    for (int k = 0; k < 2; ++k) {
        King_Flag[k] = p.kingFlag[k];
        AtakFields[k] = p.atakFields[k];
    }
    Taking1 = p.taking1;
    Taking2 = p.taking2;
    for (int i = 0; i < 3; ++i) TempCanP[i] = p.tempCanP[i];
    Check = p.check;
}
