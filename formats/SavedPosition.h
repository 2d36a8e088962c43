// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine state a saved game holds: position, side to move, selection, castling and
// en-passant state, status.

struct SavedPosition {
    int howManySteps = 0;
    int blackOrWhite = 1;
    int numbHfStep = 0;
    int howManyCheckingFields = 0;
    int start = -2;
    int board[64] = {};
    int targets[29] = {};
    int rookFlag[4] = {};
    int castle[4] = {};
    int kingFlag[2] = {};
    int atakFields[2] = {};
    int taking1 = -1;
    int taking2 = -1;
    int tempCanP[3] = {};
    int check = 0;

    bool operator==(const SavedPosition&) const = default;
};

// The state as it stands in the engine, and back.
SavedPosition CapturePosition();
void ApplyPosition(const SavedPosition& position);
