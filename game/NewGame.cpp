// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NewGame.h"

#include "engine/kestrune.h"
#include "formats/EnginePosition.h"
#include "formats/LegalMoves.h"
#include "game/BoardOrientation.h"
#include "game/CColorChoiceDlg.h"
#include "game/CastlingFlags.h"
#include "game/GameActions.h"
#include "game/GameClock.h"
#include "game/GameEndCause.h"
#include "game/GamePlayers.h"
#include "game/GameLine.h"
#include "game/GameState.h"
#include "game/Hint.h"
#include "game/InitialPosition.h"
#include "game/MoveList.h"
#include "game/PositionHistory.h"
#include "game/PromotionChoice.h"
#include "game/Review.h"
#include "res/resource.h"
#include "window/MainWindow.h"

namespace {

// A new game on the board, from the position given, with status 0.
void StartGame(const ChessPosition& start) {
    GameFileNames = {"position.chp", "position.chr", "position.chn"};
    PlaceInEngine(start);
    GameStartClocks = {start.halfMoveClock, start.fullMoveNumber, start.sideToMove};
    BW = 0;
    PromotionChoice = 0;
    Computer = PlayComputer;
    MoveListClear();
    How_Many_Steps = 0;
    SavedSteps = 0;
    ResetGameLine();
    EndReview();
    ForgetHint();
    ResetBoardTurn();
    GameEndCause = EndCause::None;
    KnownPlayers = {};
    ForgetPositionHistory();
    StartGameClock(NewGameTimeControl());
}

}  // namespace

void ResetGame() {
    LoadInitialPosition();
    // The board of source.chs, White to move.
    ChessPosition initial;
    for (int square = 0; square < 64; ++square) initial.board[square] = Chess_Board[square];
    StartGame(initial);
    // The position of source.chs may lack a king or a rook on its home square.
    SetFlagsFromHomeSquares();
    DrawBoard();
    if (GameMode == GameModeTournament) {
        ContinueTournamentGame();
        // The tournament could not go on: the game is an ordinary one, with the settings' clock.
        if (GameMode != GameModeTournament) StartGameClock(NewGameTimeControl());
    }
    ChooseSidesOfNewGame();
}

void StartGameFrom(const ChessPosition& start) {
    StartGame(start);
    // A set-up position may be check, or already mate or stalemate: then no move is made in it.
    Check = PositionStatus(start);
    DrawBoard();
}

void ChooseSidesOfNewGame() {
    if (Computer != 0) {
        CColorChoiceDlg colour;
        colour.RunModal();
    }
    if (MainWnd) MainWnd->GetEdit(IDC_STATUS).Show(Computer != 0);
    LetGameClockRun();
}

void TogglePlayComputer() {
    if (MainWnd) MainWnd->CheckMenuItem(ID_PLAY_HUMAN, PlayComputer == 1);
    PlayComputer = PlayComputer == 0 ? 1 : 0;
}
