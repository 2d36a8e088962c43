// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameActions.h"

namespace {

// Forwards requests from the game to functions installed from outside, held in one table, so
// callers need not know who does the work. An unset pointer is allowed: the call then does nothing
// or returns false, a default control or an empty name.
GameActions installed;

}  // namespace

// Replaces the whole table, so a pointer left null here unsets that action.
void InstallGameActions(const GameActions& actions) { installed = actions; }

void LeaveGame(LeaveAction action) {
    if (installed.leaveGame) installed.leaveGame(action);
}

bool SaveGameAutomatically() {
    return installed.saveGameUnderItsName && installed.saveGameUnderItsName();
}

void ContinueTournamentGame() {
    if (installed.continueTournament) installed.continueTournament();
}

void RecordTournamentGame() {
    if (installed.recordTournamentResult) installed.recordTournamentResult();
}

TimeControl TournamentGameTimeControl() {
    return installed.tournamentTimeControl ? installed.tournamentTimeControl() : TimeControl{};
}

const std::string& TournamentPlayerName(int side) {
    // Static because a reference to it is returned, which must outlive the call.
    static const std::string nobody;
    return installed.tournamentPlayerName ? installed.tournamentPlayerName(side) : nobody;
}
