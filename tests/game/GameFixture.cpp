// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/GameFixture.h"

#include "engine/kestrune.h"
#include "game/ExecuteMove.h"
#include "game/GameState.h"
#include "game/MoveList.h"
#include "game/NewGame.h"
#include "settings/ProgramOptions.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Position.h"

namespace tavlorex::test {

// Gives each test a real window in a temporary working folder and undoes this afterwards, and
// supplies the helpers that play and compare games. The engine's state is global, so it is saved
// before the window or a test can change it. Half-moves go two ways: through clicks on the window,
// or straight into the engine with PlayHalfMove, which bypasses the window.
void GameFixture::SetUp() {
    saved_ = EngineSnapshot::Take();
    ProgramOpt = DefaultProgramOptions();
    folder_.emplace("tavlorex-game");
    // Only the shipped data files: games a trial run saved there belong to nobody's test.
    for (const auto& entry : std::filesystem::directory_iterator(TAVLOREX_DATA_DIR))
        if (entry.path().extension() == ".chs")
            std::filesystem::copy(entry.path(), *folder_ / entry.path().filename());
    inFolder_.emplace(folder_->Path());
    window = std::make_unique<CChessDlg>();
    window->Create();
}

// The settings come first because ResetGame starts the clock from them; 0 and 0 give a game
// without clocks.
void GameFixture::NewGameWith(int minutes, int increment) {
    ProgramOpt.numbers[ClockMinutes] = minutes;
    ProgramOpt.numbers[ClockIncrement] = increment;
    ResetGame();
}

std::string GameFixture::WriteInFolder(const std::string& name, const std::string& bytes) const {
    WriteBytes(*folder_ / name, bytes);
    return InFolder(name);
}

// Undoes SetUp in reverse, so the window goes while its folder still exists, and the engine is
// restored once no window is left to change it.
void GameFixture::TearDown() {
    window.reset();
    inFolder_.reset();
    folder_.reset();
    saved_.Restore();
    ProgramOpt = DefaultProgramOptions();
    GameMode = GameModeOrdinary;
    PlayComputer = 0;
}

void GameFixture::StartFrom(const char* fen) {
    // A failed assertion leaves only this function, so the calling test runs on with the old
    // position.
    ASSERT_TRUE(SetUpPosition(fen)) << fen;
    MoveListClear();
    Computer = 0;
    Check = HaveYouCheck(BlackOrWhite);
}

void ClickSquare(CChessDlg& window, int square) {
    // Cells are 40 pixels wide and square 0 is centred at (65, 65). Square 52 is column 4, row 6,
    // so the click lands at (225, 305).
    ui::test::ClickAt(window, 65 + 40 * (square % 8), 65 + 40 * (square / 8));
}

void ClickSquare(CChessDlg& window, const char* name) { ClickSquare(window, SquareOf(name)); }

void GameFixture::ClickHalfMove(const char* from, const char* to) {
    for (const char* name : {from, to}) ClickSquare(*window, name);
}

void PlayHalfMove(int from, int to) {
    ClearOurArray();
    // Must run before the move, while the piece still stands on its square. Nothing here checks
    // that the move is legal; the caller has to pass a legal one.
    InitOurArray(CheckCorrect(from), from);
    ExecuteMove(from, to);
    BlackOrWhite = 1 - BlackOrWhite;
    ClearOurArray();
}

void PlayHalfMove(const char* from, const char* to) { PlayHalfMove(SquareOf(from), SquareOf(to)); }

std::vector<std::string> MoveListEntries() {
    std::vector<std::string> entries;
    for (int i = 0; i < MoveListCount(); ++i) entries.push_back(MoveListEntry(i));
    return entries;
}

GameView GameView::Take() { return {EngineSnapshot::Take(), MoveListEntries()}; }

std::string GameView::DifferencesTo(const GameView& o) const {
    const EngineSnapshot& a = engine;
    const EngineSnapshot& b = o.engine;
    std::string d;
    // Each name is followed by a space, so a changed side and status read "BlackOrWhite Check ".
    auto note = [&d](bool same, const char* what) {
        if (!same) d += std::string(what) + " ";
    };
    note(a.board == b.board, "Chess_Board");
    note(a.generators == b.generators, "OBJ");
    note(a.blackOrWhite == b.blackOrWhite, "BlackOrWhite");
    note(a.howManySteps == b.howManySteps, "How_Many_Steps");
    note(a.check == b.check, "Check");
    note(a.numbHfStep == b.numbHfStep, "NumbHfStep");
    note(a.kingFlag == b.kingFlag, "King_Flag");
    note(a.rookFlag == b.rookFlag, "Rook_Flag");
    note(a.taking1 == b.taking1, "Taking1");
    note(a.atakFields == b.atakFields, "AtakFields");
    note(a.tempCanP == b.tempCanP, "TempCanP");
    note(moveList == o.moveList, "move list");
    return d;
}

}  // namespace tavlorex::test
