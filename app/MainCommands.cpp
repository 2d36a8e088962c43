// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's commands, buttons, sliders and mouse do: one table, one line per
// command. A command id is shared by a menu item, its accelerator and a button of the same id.
#include "app/BoardDrawing.h"
#include "app/CAboutDlg.h"
#include "app/CChessDlg.h"
#include "engine/kestrune.h"
#include "app/ClockDrawing.h"
#include "exchange/ExchangeCommands.h"
#include "files/GameFileCommands.h"
#include "game/BoardClick.h"
#include "game/BoardKeyboard.h"
#include "game/BoardOrientation.h"
#include "game/ComputerMove.h"
#include "game/GameEnd.h"
#include "game/GameState.h"
#include "game/Hint.h"
#include "game/TakeBackCommand.h"
#include "game/TakeBackMove.h"
#include "game/GameActions.h"
#include "game/NewGame.h"
#include "game/NewGameCommand.h"
#include "game/Review.h"
#include "platform/Help.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settingsdialogs/SettingsCommands.h"
#include "tournament/TournamentMode.h"
#include "tutorial/ExerciseMode.h"
#include "tutorial/TutorialMode.h"

#include <vector>

namespace {

// What a command does while the computer thinks: only what leaves the game (which takes the
// computer's question back first) or does not change it runs then.
enum class WhileThinking { Ignored, Runs };

struct MainCommand {
    int id;
    void (*run)();
    WhileThinking whileThinking = WhileThinking::Ignored;
};

const std::vector<MainCommand> kCommands = {
    // Menu "Игра"
    {ID_NEW_GAME, NewGameCommand, WhileThinking::Runs},
    {ID_SAVE_GAME, [] { SaveGameCommand(); }},
    {ID_LOAD_GAME, [] { LeaveGame(LoadGame); }, WhileThinking::Runs},
    {ID_EXPORT_PGN, ExportPgnCommand},
    {ID_IMPORT_PGN, ImportPgnCommand},
    {ID_COPY_FEN, CopyFenCommand},
    {ID_PASTE_FEN, PasteFenCommand},
    {ID_SETUP_POSITION, SetUpPositionCommand},
    {ID_SAVE_SETTINGS, [] { SaveSettingsCommand(); }},
    {ID_LOAD_SETTINGS, [] { LoadSettingsCommand(); }},
    {ID_SETTINGS, [] { SettingsCommand(); }},
    {ID_OPPONENT, OpponentCommand},
    {ID_PLAY_HUMAN, [] { TogglePlayComputer(); }, WhileThinking::Runs},
    {ID_EXIT, [] { LeaveGame(ExitProgram); }, WhileThinking::Runs},
    // Menu "Команды" and the game buttons
    {IDC_CANCEL_SELECTION, [] { CancelSelection(); }},
    {IDC_TAKE_BACK, [] { TakeBackMove(); }},
    {ID_HINT, ShowHint},
    {IDC_RESIGN, [] { ConfirmGameEnd("Вы действительно хотите сдаться?", StatusResigned); }},
    {IDC_DRAW, DrawCommand},
    {ID_REVIEW_FIRST, ReviewFirst, WhileThinking::Runs},
    {ID_REVIEW_BACK, ReviewBack, WhileThinking::Runs},
    {ID_REVIEW_FORWARD, ReviewForward, WhileThinking::Runs},
    {ID_REVIEW_LAST, ReviewLast, WhileThinking::Runs},
    {ID_TURN_BOARD, TurnBoard, WhileThinking::Runs},
    // Menu "Обучение" and the tutorial's picture buttons
    {ID_TUTORIAL, EnterTutorial, WhileThinking::Runs},
    {IDC_PREV_LESSON, PreviousLesson},
    {IDC_NEXT_LESSON, NextLesson},
    {IDC_PREV_DIAGRAM, PreviousDiagram},
    {IDC_NEXT_DIAGRAM, NextDiagram},
    {IDC_LEAVE_TUTORIAL, LeaveTutorial},
    {IDC_SHOW_SOLUTION, ShowExerciseSolution},
    // Menu "Турниры"
    {ID_NEW_TOURNAMENT, [] { LeaveGame(NewTournament); }, WhileThinking::Runs},
    {ID_LOAD_TOURNAMENT, [] { LeaveGame(LoadTournament); }, WhileThinking::Runs},
    {ID_POSTPONE_TOURNAMENT, [] { PostponeTournament(); }},
    {ID_TOURNAMENT_TABLE, [] { ShowTournamentTable(); }, WhileThinking::Runs},
    {ID_CROSSTABLE, [] { ShowCrosstable(); }, WhileThinking::Runs},
    {ID_EXPORT_TOURNAMENT_PGN, [] { ExportTournamentCommand(); }},
    // Menu "Помощь"
    {ID_HELP_CONTENTS, [] { ui::ShowHelpContents(); }, WhileThinking::Runs},
    {ID_ABOUT, [] { CAboutDlg().RunModal(); }, WhileThinking::Runs},
    {IDM_ABOUTBOX, [] { CAboutDlg().RunModal(); }, WhileThinking::Runs},
};

// Sliders that act when the mouse lets go of them.
const std::vector<MainCommand> kSliderReleases = {
    {IDC_LESSON_SLIDER, LessonSliderReleased},
    {IDC_DIAGRAM_SLIDER, DiagramSliderReleased},
};

}  // namespace

void CChessDlg::WireCommands() {
    for (const MainCommand& c : kCommands)
        HandleCommand(c.id, [c] {
            if (c.whileThinking == WhileThinking::Runs || !ComputerThinking()) c.run();
        });
    for (const MainCommand& c : kSliderReleases) HandleSliderRelease(c.id, c.run);
    // A click on an entry of the move list shows the position after it.
    HandleSelChange(IDC_MOVE_LIST, [this] { ReviewEntry(GetListBox(IDC_MOVE_LIST).GetCurSel()); });
}

void CChessDlg::GreyCommandsWhileThinking() {
    const bool first = commandsBeforeThinking_.empty();
    for (const MainCommand& c : kCommands) {
        if (c.whileThinking != WhileThinking::Ignored) continue;
        if (first) commandsBeforeThinking_.emplace_back(c.id, IsMenuItemEnabled(c.id));
        EnableMenuItem(c.id, false);
    }
}

void CChessDlg::RestoreCommandsAfterThinking() {
    for (const auto& [id, enabled] : commandsBeforeThinking_) EnableMenuItem(id, enabled);
    commandsBeforeThinking_.clear();
}

// A left click on the client area: the board's part of the game, or of the tutorial's exercises.
bool CChessDlg::OnClientKey(const ui::KeyStroke& key) {
    // Keys held with Ctrl or Alt are the accelerators' and the menu's.
    if ((key.modifiers & (res::ModCtrl | res::ModAlt)) != 0) return false;
    if (GameMode == GameModeTutorial)
        return BoardKey(key.key, key.text, {TutorialBoardClick, false});
    return BoardKey(key.key, key.text);
}

std::string CChessDlg::ClientToolTip(int x, int y) {
    const int square = BoardSquareAt(x, y);
    return square == -1 ? ClockToolTip(x, y) : SquareDescription(square);
}

std::string CChessDlg::ClientCellName(int cell) {
    const int square = SquareOfCell(cell);
    const int selected =
        GameMode == GameModeTutorial ? ExerciseSelection() : (NumbHfStep == 1 ? START : -1);
    return SquareDescription(square) + (square == selected ? ", фигура выбрана" : "");
}

ui::Rect CChessDlg::ClientCellRect(int cell) { return CellRect(cell); }

void CChessDlg::OnLButtonDown(int x, int y) {
    if (GameMode == GameModeTutorial)
        TutorialBoardClick(x, y);
    else
        BoardClick(x, y);
}
