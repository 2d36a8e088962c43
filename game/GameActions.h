// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a game needs of the folders above game/ at its turning points (the game files, the
// tournament, the main window's commands), asked for by purpose.

#include <string>

#include "formats/TimeControl.h"
#include "game/GameState.h"

// What the folders above game/ do for it; app/ installs them as the main window is made
// (app/CChessDlg).
struct GameActions {
    // Leaves the game on the board for `action`, offering to save it first (app/).
    void (*leaveGame)(LeaveAction action) = nullptr;
    // Saves the game under its name; false when it was not saved (files/).
    bool (*saveGameUnderItsName)() = nullptr;
    // The last step of a new game in tournament mode: pairs the next game, or shows the finished
    // tournament and returns to ordinary games (tournament/).
    void (*continueTournament)() = nullptr;
    // Enters the result of the tournament game just ended and writes the tournament file, whose
    // closing new game begins the next pair (tournament/).
    void (*recordTournamentResult)() = nullptr;
    // The time control of the tournament's games (tournament/).
    TimeControl (*tournamentTimeControl)() = nullptr;
    // The participant who plays `side` (1 White, 0 Black) in the tournament game (tournament/).
    const std::string& (*tournamentPlayerName)(int side) = nullptr;
};
void InstallGameActions(const GameActions& actions);

// The installed actions; until app/ installs them each does nothing and gives nothing (no save,
// no time control, no name).
void LeaveGame(LeaveAction action);
bool SaveGameAutomatically();
void ContinueTournamentGame();
void RecordTournamentGame();
TimeControl TournamentGameTimeControl();
const std::string& TournamentPlayerName(int side);
