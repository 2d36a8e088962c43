// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameEnd.h"

#include "engine/kestrune.h"
#include "game/CGameResultDlg.h"
#include "game/DrawByRule.h"
#include "game/GameActions.h"
#include "game/GameResultText.h"
#include "game/GameSounds.h"
#include "game/GameState.h"
#include "game/NewGameCommand.h"
#include "game/Review.h"
#include "platform/MessageBox.h"
#include "res/resource.h"
#include "window/MainWindow.h"

namespace {

// The summary, a tournament game's result, then the new game; outside a tournament the user
// may keep the finished game on the board instead, also by cancelling the new game's clock.
void EndGame() {
    PlayGameSound(ui::Sound::GameEnd);
    if (MainWnd) MainWnd->Announce("Партия окончена. " + MakeGameResultText().outcome);
    const int answer = CGameResultDlg().RunModal();
    if (GameMode == GameModeTournament) RecordTournamentGame();
    if (GameMode != GameModeTournament &&
        (answer == IDC_RESULT_REVIEW || !TimeControlOfNewGameChosen()))
        KeepFinishedGame();
    else
        LeaveGame(NewGame);
}

}  // namespace

bool CheckGameEnd() {
    if (Check < StatusStalemate && GameEndCause == EndCause::None) GameEndCause = AutomaticDraw();
    if (Check < StatusStalemate && GameEndCause == EndCause::None) return false;
    EndGame();
    return true;
}

void ConfirmGameEnd(const std::string& question, int status) {
    if (ui::ShowMessage(question, "Подтвердите ваш выбор", ui::Buttons::OkCancel,
                        ui::Icon::Question, MainWnd) != ui::AnswerOk)
        return;
    Check = status;
    GameEndCause = EndCause::None;
    EndGame();
}

void DrawCommand() {
    if (const EndCause claim = ClaimableDraw(); claim != EndCause::None && !GameIsOver()) {
        GameEndCause = claim;
        EndGame();
        return;
    }
    ConfirmGameEnd("Вы действительно согласны на ничью?", StatusDrawAgreed);
}
