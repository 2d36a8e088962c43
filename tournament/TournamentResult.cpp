// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentResult.h"

#include "engine/kestrune.h"
#include "game/GameEndCause.h"
#include "tournament/KeptGames.h"
#include "tournament/TournamentFile.h"
#include "tournament/TournamentSchedule.h"
#include "tournament/TournamentState.h"

// Turns the end of a game into stored results: both mirrored cells of the current pair are written
// first, then the count, the kept game and the flags, and last the file. A check outside 2 to 5
// changes no cell.
void EnterGameResult(int check, int sideToMove) {
    const int white = CurrentWhite;
    const int black = CurrentBlack;
    switch (check) {
    case 2:  // stalemate
    case 5:  // agreed draw
        ResultCell(white, black) = ResultDraw;
        ResultCell(black, white) = ResultDraw;
        break;
    case 3:    // mate
    case 4: {  // resignation
        const bool whiteToMove = sideToMove == 1;
        const int winner = whiteToMove ? black : white;
        const int loser = whiteToMove ? white : black;
        ResultCell(winner, loser) = ResultWin;
        ResultCell(loser, winner) = ResultLoss;
        break;
    }
    default: break;
    }
}

int RecordTournamentResult() {
    EnterGameResult(ResultStatus(), BlackOrWhite);
    ++Tournament.GamesPlayed;
    KeepFinishedGame(Tournament.GamesPlayed);
    // Compares the count just raised, so it must follow the increment; the file is written last to
    // carry the new count and both flags.
    UpdateFinished();
    Tournament.LastGameRecorded = 1;
    WriteTournamentFile(true, nullptr);
    return 1;
}
