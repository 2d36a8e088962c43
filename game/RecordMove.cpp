// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RecordMove.h"

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "game/MoveList.h"
#include "game/MoveNumbers.h"
#include "formats/Notation.h"
#include "formats/RecordLine.h"

void RecordMove(int from, int to, int n, int kind, int status, int captured) {
    // Shifted from the oldest end; in the reverse order Taking1 would fill all three places.
    TempCanP[2] = TempCanP[1];
    TempCanP[1] = TempCanP[0];
    TempCanP[0] = Taking1;

    // The move is already on the board, so the piece that arrived is read from its target square.
    const std::string text = MoveText(from, to, kind, status, captured, Chess_Board[to]);
    if (OpensEntry(n)) {
        MoveListAdd(MoveNumberText(MoveNumberOfStep(n), IsWhitesStep(n)) + text);
    } else {
        // Black's half-move completes the last entry, White's.
        std::string entry;
        // With an empty list the entry is just this half-move's text.
        if (MoveListCount() > 0) {
            entry = MoveListEntry(MoveListCount() - 1) + " ";
            MoveListDeleteLast();
        }
        MoveListAdd(entry + text);
    }
    // The record takes the two older targets, not the Taking1 just stored in TempCanP[0]. A
    // half-move beyond the end of StepRecords is listed but not recorded.
    if (n < static_cast<int>(StepRecords.size()))
        StepRecords[n] = FormatRecordLine({from, to, captured, TempCanP[2], TempCanP[1], kind});
    MoveListShowEntry(EntryOfStep(n));
}
