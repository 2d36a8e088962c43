// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CChessDlg.h"

#include "app/AccessibleNames.h"
#include "app/BoardDrawing.h"
#include "app/Caption.h"
#include "app/ClockDrawing.h"
#include "app/Holidays.h"
#include "app/Layout.h"
#include "app/LeaveGame.h"
#include "app/ShutDown.h"
#include "engine/kestrune.h"
#include "files/SaveGameFiles.h"
#include "game/BoardKeyboard.h"
#include "game/ComputerMove.h"
#include "game/GameActions.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "platform/Art.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "settingsdialogs/SettingsProfiles.h"
#include "tournament/TournamentMode.h"
#include "tournament/TournamentResult.h"
#include "tournament/TournamentState.h"
#include "tournament/TournamentTimeControl.h"
#include "tutorial/TutorialIndex.h"
#include "window/BoardColours.h"

CChessDlg* MainDlg = nullptr;

CChessDlg::CChessDlg() : Dialog(IDD_MAIN) {
    // The folders below app/ reach the window's drawing, caption, layouts and end through these.
    InstallMainWindowActions(
        {app::DrawBoard, app::UpdateCaption, app::SetLayout, app::PlaceWindow, app::ShutDown});
    // The game reaches the leave, the files and the tournament above it through these.
    InstallGameActions({
        app::LeaveGame,
        SaveGameUnderItsName,
        ContinueTournament,
        [] { RecordTournamentResult(); },
        [] { return ReadTournamentTimeControl(TournamentName); },
        [](int side) -> const std::string& {
            return side == 1 ? CurrentWhiteName() : CurrentBlackName();
        },
    });
    WireCommands();
}

CChessDlg::~CChessDlg() {
    if (MainDlg == this) {
        // Nothing the computer thinks about outlives the window that would show it.
        StopComputerThinking();
        MainDlg = nullptr;
        MainWnd = nullptr;
    }
}

bool CChessDlg::OnInitDialog() {
    // 1. The controls exist (made from the template by the platform).
    // 2. The desktop's window menu is not the program's: the About box is in "Помощь".
    // 3. There is no operating-system version to warn about.
    // 4. The off-screen board surface.
    BoardSurface = std::make_unique<ui::Surface>(kBoardSurfaceWidth, kBoardSurfaceHeight);
    // 5.
    MainDlg = this;
    MainWnd = this;
    // 6.
    SetIcon(IDI_MAIN);
    // 7.
    LoadAccelerators(IDR_MAIN_ACCELERATORS);
    // 8. The pictures of the tutorial buttons.
    GetButton(IDC_PREV_DIAGRAM).SetBitmap(IDB_PREV_DIAGRAM);
    GetButton(IDC_NEXT_DIAGRAM).SetBitmap(IDB_NEXT_DIAGRAM);
    GetButton(IDC_PREV_LESSON).SetBitmap(IDB_PREV_LESSON);
    GetButton(IDC_NEXT_LESSON).SetBitmap(IDB_NEXT_LESSON);
    GetButton(IDC_LEAVE_TUTORIAL).SetBitmap(IDB_LEAVE_TUTORIAL);
    // The board is reached by Tab for keyboard play; the controls get their spoken names.
    SetClientFocusable(true);
    NameMainWindowControls(*this);
    ResetBoardCursor();
    // 9.
    WhitePen = {0xFFFFFF, 1};
    BlackPen = {0x000000, 1};
    // 10.
    SetLayout(GameLayout);
    // 11. One record line per possible half-move.
    StepRecords.assign(static_cast<std::size_t>(std::max(0, Opt[MaxHalfMoves])), std::string());
    // 12. The participants' names start empty.
    ParticipantNames.fill(std::string());
    // 13.
    LayoutRects[GameLayout] = {100, 100, 640, 550};
    LayoutRects[TutorialLayout] = {100, 100, 690, 640};
    // 14.
    LabelFont = ui::Font{"Times New Roman", 25, 9, 400};
    // 15. The board's brushes are the fixed colours of BoardColours.
    // 16.
    PlaceWindow(GameLayout);
    // 17. The settings profile marked as the default.
    LoadDefaultSettings();
    // 18.
    ReadHolidays();
    // 19.
    ReadTutorialIndex();
    // 20.
    ClearResults();
    // 21.
    ResetGame();
    ClockTicker = std::make_unique<ui::Ticker>(100, TickClocks);
    // The board is the window's main control, the first stop of Tab; until the user tabs, the
    // keys are the window's (the arrows look through the game).
    FocusNoControl();
    return false;
}

void CChessDlg::OnClose() { LeaveGame(ExitProgram); }
void CChessDlg::OnCancel() { LeaveGame(ExitProgram); }

bool CChessDlg::PreTranslateKey(ui::KeyStroke& key) {
    if (key.key == res::KeyEscape) key.key = res::KeyF10;
    return false;
}
