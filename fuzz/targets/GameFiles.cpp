// SPDX-License-Identifier: GPL-3.0-or-later
// The game file set on the real main window (offscreen): input ".chp \0 .chr \0 .chn". A set
// that loads must survive the round trip (save, load, the same game), also after taking a
// half-move back and after playing one.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CChessDlg.h"
#include "engine/kestrune.h"
#include "files/LoadGameFiles.h"
#include "files/SaveGameFiles.h"
#include "formats/SavedPosition.h"
#include "fuzz/FuzzInput.h"
#include "game/ExecuteMove.h"
#include "game/GameState.h"
#include "game/MoveList.h"
#include "game/NewGame.h"
#include "game/TakeBackMove.h"
#include "platform/testing/ScriptedUser.h"

namespace {

struct GameOnBoard {
    SavedPosition position;
    std::vector<std::string> records;
    std::vector<std::string> moveList;

    static GameOnBoard Take() {
        GameOnBoard game{CapturePosition(), {}, {}};
        game.records.assign(StepRecords.begin(), StepRecords.begin() + How_Many_Steps);
        for (int i = 0; i < MoveListCount(); ++i) game.moveList.push_back(MoveListEntry(i));
        return game;
    }
    bool operator==(const GameOnBoard&) const = default;
};

void RoundTrip(const char* after) {
    const GameOnBoard before = GameOnBoard::Take();
    const std::string path = (fuzz::ScratchFolder() / "again.chp").string();
    if (!SaveGameFiles(path)) fuzz::Broken(after);
    ResetGame();
    if (!LoadGameFiles(path) || !(GameOnBoard::Take() == before)) fuzz::Broken(after);
}

// The first legal half-move of the side to move, as a click would make it.
bool PlayFirstLegalHalfMove() {
    if (Check >= StatusStalemate || How_Many_Steps + 1 >= static_cast<int>(StepRecords.size()))
        return false;
    for (int from = 0; from < 64; ++from) {
        if (Chess_Board[from] == 0 || Chess_Board[from] % 2 != BlackOrWhite) continue;
        ClearOurArray();
        InitOurArray(CheckCorrect(from), from);
        for (const int to : Array_Move_Figure) {
            if (to < 0 || to > 63) continue;
            ExecuteMove(from, to);
            BlackOrWhite = 1 - BlackOrWhite;
            ClearOurArray();
            return true;
        }
    }
    ClearOurArray();
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path folder = fuzz::ScratchFolder();
    ::setenv("TAVLOREX_CONFIG_DIR", (folder / "settings").c_str(), 1);
    for (const auto& entry : std::filesystem::directory_iterator(TAVLOREX_DATA_DIR))
        if (entry.path().extension() == ".chs")
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(folder);
    ui::test::ScriptedUser::SetFailureReporter([](const std::string&) {});
    ui::test::ScriptedUser user;
    // Lives to the end of the process: destroyed at exit, it would outlive the platform.
    static CChessDlg* const window = new CChessDlg();
    window->Create();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every message box and dialog is answered as a user who cancels would.
    ui::test::ScriptedUser user;
    const std::vector<std::string> parts = fuzz::SplitInput(data, size, 3);
    const char* const names[3] = {"game.chp", "game.chr", "game.chn"};
    for (int i = 0; i < 3; ++i) fuzz::WriteFile(fuzz::ScratchFolder() / names[i], parts[i]);
    ResetGame();
    if (!LoadGameFiles((fuzz::ScratchFolder() / names[0]).string())) return 0;
    RoundTrip("the round trip of the loaded game broke");
    if (TakeBackHalfMove()) RoundTrip("the round trip after a take-back broke");
    // A half-move that ends the game comes back with the game's summary, whose answer (a new
    // game, for a user who cancels) is no round trip.
    if (PlayFirstLegalHalfMove() && Check < 2) RoundTrip("the round trip after a half-move broke");
    return 0;
}
