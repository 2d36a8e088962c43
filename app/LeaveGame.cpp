// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LeaveGame.h"

#include "files/GameFileCommands.h"
#include "game/ComputerMove.h"
#include "game/NewGame.h"
#include "res/resource.h"
#include "tournament/TournamentMode.h"
#include "window/MainWindow.h"

namespace app {

void LeaveGame(LeaveAction action) {
    // What the computer thinks about belongs to the game being left; it is asked again when the
    // game stays.
    const ComputerQuestion open = StopComputerThinking();
    const ui::Answer answer = AskToSaveGame();
    if (action == NewTournament || action == LoadTournament) {
        PlayComputer = 0;
        if (MainWnd) MainWnd->CheckMenuItem(ID_PLAY_HUMAN, true);
    }
    if (answer == ui::AnswerCancel) return AskAgain(open);
    if (answer == ui::AnswerYes) SaveGameCommand();  // whatever its outcome

    if (action != ExitProgram) ResetGame();
    switch (action) {
    case NewGame: break;
    case LoadGame: LoadGameDialog(); break;
    case NewTournament: NewTournamentAction(); break;
    case LoadTournament: LoadTournamentAction(); break;
    case ExitProgram: ShutDown(); break;
    }
}

}  // namespace app
