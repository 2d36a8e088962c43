// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's commands, buttons, sliders and mouse do: one table, one line per
// command. A command id is shared by a menu item, its accelerator and a button of the same id.
#include "app/CAboutDlg.h"
#include "app/CChessDlg.h"
#include "exchange/ExchangeCommands.h"
#include "files/GameFileCommands.h"
#include "game/BoardClick.h"
#include "game/BoardKeyboard.h"
#include "game/BoardOrientation.h"
#include "game/GameEnd.h"
#include "game/GameState.h"
#include "game/Hint.h"
#include "game/TakeBackMove.h"
#include "game/NewGame.h"
#include "game/Review.h"
#include "platform/Help.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settings/SettingsCommands.h"
#include "tournament/TournamentMode.h"
#include "tutorial/ExerciseMode.h"
#include "tutorial/TutorialMode.h"

#include <vector>

namespace {

struct MainCommand {
    int id;
    void (*run)();
};

const std::vector<MainCommand> kCommands = {
    // Menu "Игра"
    {ID_NEW_GAME, [] { LeaveGame(NewGame); }},
    {ID_SAVE_GAME, [] { SaveGameCommand(); }},
    {ID_LOAD_GAME, [] { LeaveGame(LoadGame); }},
    {ID_EXPORT_PGN, ExportPgnCommand},
    {ID_IMPORT_PGN, ImportPgnCommand},
    {ID_COPY_FEN, CopyFenCommand},
    {ID_PASTE_FEN, PasteFenCommand},
    {ID_SETUP_POSITION, SetUpPositionCommand},
    {ID_SAVE_SETTINGS, [] { SaveSettingsCommand(); }},
    {ID_LOAD_SETTINGS, [] { LoadSettingsCommand(); }},
    {ID_SETTINGS, [] { SettingsCommand(); }},
    {ID_PLAY_HUMAN, [] { TogglePlayComputer(); }},
    {ID_EXIT, [] { LeaveGame(ExitProgram); }},
    // Menu "Команды" and the game buttons
    {IDC_CANCEL_SELECTION, [] { CancelSelection(); }},
    {IDC_TAKE_BACK, [] { TakeBackMove(); }},
    {ID_HINT, ShowHint},
    {IDC_RESIGN, [] { ConfirmGameEnd("Вы действительно хотите сдаться?", 4); }},
    {IDC_DRAW, DrawCommand},
    {ID_REVIEW_FIRST, ReviewFirst},
    {ID_REVIEW_BACK, ReviewBack},
    {ID_REVIEW_FORWARD, ReviewForward},
    {ID_REVIEW_LAST, ReviewLast},
    {ID_TURN_BOARD, TurnBoard},
    // Menu "Обучение" and the tutorial's picture buttons
    {ID_TUTORIAL, EnterTutorial},
    {IDC_PREV_LESSON, PreviousLesson},
    {IDC_NEXT_LESSON, NextLesson},
    {IDC_PREV_DIAGRAM, PreviousDiagram},
    {IDC_NEXT_DIAGRAM, NextDiagram},
    {IDC_LEAVE_TUTORIAL, LeaveTutorial},
    {IDC_SHOW_SOLUTION, ShowExerciseSolution},
    // Menu "Турниры"
    {ID_NEW_TOURNAMENT, [] { LeaveGame(NewTournament); }},
    {ID_LOAD_TOURNAMENT, [] { LeaveGame(LoadTournament); }},
    {ID_POSTPONE_TOURNAMENT, [] { PostponeTournament(); }},
    {ID_TOURNAMENT_TABLE, [] { ShowTournamentTable(); }},
    {ID_CROSSTABLE, [] { ShowCrosstable(); }},
    // Menu "Помощь"
    {ID_HELP_CONTENTS, [] { ui::ShowHelpContents(); }},
    {ID_ABOUT, [] { CAboutDlg().RunModal(); }},
    {IDM_ABOUTBOX, [] { CAboutDlg().RunModal(); }},
};

// Sliders that act when the mouse lets go of them.
const std::vector<MainCommand> kSliderReleases = {
    {IDC_LESSON_SLIDER, LessonSliderReleased},
    {IDC_DIAGRAM_SLIDER, DiagramSliderReleased},
};

}  // namespace

void CChessDlg::WireCommands() {
    for (const MainCommand& c : kCommands) HandleCommand(c.id, c.run);
    for (const MainCommand& c : kSliderReleases) HandleSliderRelease(c.id, c.run);
    // A click on an entry of the move list shows the position after it.
    HandleSelChange(IDC_MOVE_LIST, [this] { ReviewEntry(GetListBox(IDC_MOVE_LIST).GetCurSel()); });
}

// A left click on the client area: the board's part of the game, or of the tutorial's exercises.
bool CChessDlg::OnClientKey(const ui::KeyStroke& key) {
    // Keys held with Ctrl or Alt are the accelerators' and the menu's; the tutorial's board is
    // for looking at.
    if ((key.modifiers & (res::ModCtrl | res::ModAlt)) != 0 || GameMode == 2) return false;
    return BoardKey(key.key, key.text);
}

std::string CChessDlg::ClientToolTip(int x, int y) {
    const int square = BoardSquareAt(x, y);
    return square == -1 ? std::string() : SquareDescription(square);
}

void CChessDlg::OnLButtonDown(int x, int y) {
    if (GameMode == 2)
        TutorialBoardClick(x, y);
    else
        BoardClick(x, y);
}
