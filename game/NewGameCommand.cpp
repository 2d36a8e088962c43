// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NewGameCommand.h"

#include "game/CTimeControlDlg.h"
#include "game/GameActions.h"
#include "game/GameState.h"
#include "settings/ProgramOptions.h"

// The tests run left to right, so the question opens only when the option is set and the game mode
// is ordinary; in the other cases the answer is true at once.
bool TimeControlOfNewGameChosen() {
    return ProgramOpt.numbers[AskTimeControl] == 0 || GameMode != GameModeOrdinary ||
           AskTimeControlOfNewGame();
}

void NewGameCommand() {
    if (TimeControlOfNewGameChosen()) LeaveGame(NewGame);
}
