// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NewGame.h"

#include "app/BoardDrawing.h"
#include "app/CChessDlg.h"
#include "app/ShutDown.h"
#include "engine/kestrune.h"
#include "files/GameFileCommands.h"
#include "game/BoardOrientation.h"
#include "game/CColorChoiceDlg.h"
#include "game/CastlingFlags.h"
#include "game/GameLine.h"
#include "game/InitialPosition.h"
#include "game/PieceGenerators.h"
#include "game/PromotionChoice.h"
#include "game/Review.h"
#include "platform/MessageBox.h"
#include "res/resource.h"
#include "tournament/TournamentMode.h"

void ResetGame() {
    LoadInitialPosition();
    GameFileNames = {"position.chp", "position.chr", "position.chn"};

    BW = 0;
    START = -2;
    FINISH = -21;
    GDT = 64;
    Check = 0;
    Taking1 = -1;
    Taking2 = -1;
    IsItQueen = 0;
    PromotionChoice = 0;
    NumbHfStep = 0;
    Computer = PlayComputer;
    Can_I_Clear = 0;
    BlackOrWhite = 1;

    for (int& c : Castle) c = 0;
    for (int& a : AtakFields) a = -1;
    // The position of source.chs may lack a king or a rook on its home square.
    SetFlagsFromHomeSquares();

    ClearOurArray();
    for (int& f : Fight) f = -1;
    for (int& t : TempCanP) t = -1;
    for (int square = 0; square < 64; ++square) OBJ[square] = GeneratorForCode(Chess_Board[square]);

    if (MainDlg) {
        ui::ListBox moves = MainDlg->GetListBox(IDC_MOVE_LIST);
        while (moves.GetCount() > 0) moves.DeleteString(moves.GetCount() - 1);
    }
    How_Many_Steps = 0;
    SavedSteps = 0;
    ResetGameLine();
    EndReview();
    ResetBoardTurn();
    DrawBoard();

    if (GameMode == 1) ContinueTournament();
    if (Computer != 0) {
        CColorChoiceDlg colour;
        colour.RunModal();
    }
    if (MainDlg) MainDlg->GetEdit(IDC_STATUS).Show(Computer != 0);
}

void LeaveGame(LeaveAction action) {
    ui::Answer answer = ui::AnswerNo;
    if (SavedSteps != How_Many_Steps)
        answer = ui::ShowMessage("Позиция на доске не сохранена.Сохранить позицию?", "Внимание!",
                                 GameMode == 1 ? ui::Buttons::YesNo : ui::Buttons::YesNoCancel,
                                 ui::Icon::Question, MainWnd);
    if (action == NewTournament || action == LoadTournament) {
        PlayComputer = 0;
        if (MainDlg) MainDlg->CheckMenuItem(ID_PLAY_HUMAN, true);
    }
    if (answer == ui::AnswerCancel) return;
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

void TogglePlayComputer() {
    if (MainDlg) MainDlg->CheckMenuItem(ID_PLAY_HUMAN, PlayComputer == 1);
    PlayComputer = PlayComputer == 0 ? 1 : 0;
}
