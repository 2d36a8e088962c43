// SPDX-License-Identifier: GPL-3.0-or-later
// A tournament's time control: taken from the settings when the tournament is created and kept
// beside its file, which stays as it was; every game of the tournament gets it, and a game lost
// on time counts as a loss.

#include "TournamentWindowFixture.h"

#include "app/ClockDrawing.h"
#include "formats/LittleEndian.h"
#include "game/GameClock.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "settings/ProgramOptions.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestClock.h"
#include "tournament/TournamentState.h"
#include "tournament/TournamentTimeControl.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using tavlorex::test::ReadBytes;
using tavlorex::test::ReadUnsignedBytes;
using tavlorex::test::WriteBytes;

using tavlorex::test::TestClock;

class TournamentClockTest : public TournamentWindowTest {
protected:
    void TearDown() override {
        ProgramOpt = DefaultProgramOptions();
        TournamentWindowTest::TearDown();
    }
    TestClock clock;
};

TEST_F(TournamentClockTest, ANewTournamentKeepsTheSettingsControlBesideItsFile) {
    Opt[AskOverwriteTournament] = 0;
    auto create = [this] {
        user->RunDialog(IDD_NEW_TOURNAMENT,
                        [](ui::test::DialogDriver& d) {
                            ui::TreeView tree = d.dialog().GetTreeView(IDC_NT_TREE);
                            d.SelectTreeItem(IDC_NT_TREE, tree.GetChildItem(ui::NoTreeItem, 0));
                            d.SetText(IDC_NT_NAME_EDIT, "Кубок");
                            d.Click(IDC_NT_RENAME);
                            d.Click(IDC_NT_FINISH);
                        })
            .AnswerMessage(ui::AnswerCancel, "Начать новый турнир сейчас?")
            .AnswerMessage(ui::AnswerOk, "Чтобы начать турнир, выберите пункт \"Загрузить "
                                         "турнир\" главного меню.");
        ui::test::SendCommand(*dlg, ID_NEW_TOURNAMENT);
        EXPECT_TRUE(user->AllStepsTaken());
    };
    // The kept games of an older tournament of that name go, the fourth files with them.
    std::filesystem::create_directory("Кубок");
    for (const char* extension : {".chp", ".chr", ".chn", ".chx"})
        std::ofstream(std::string("Кубок/01") + extension) << "old";
    create();
    EXPECT_FALSE(std::filesystem::exists("Кубок")) << "its folder is left empty and removed";
    // The file is masked afresh at every write: what it holds is compared.
    auto held = [this] {
        const TournamentFileContent c = ReadBack("Кубок");
        std::vector<int> fields;
        for (int no = 0; no < TournamentRecord::FieldCount; ++no)
            fields.push_back(c.Record.Field(no));
        // The filler's length is drawn afresh too: the file holds no more than its content
        // makes under its own keys (the file's first twelve words).
        const std::vector<unsigned char> bytes = ReadUnsignedBytes("Кубок.cht");
        TournamentFileKeys keys;
        for (int k = 0; k < TournamentRecord::FieldCount; ++k)
            keys.K[k] = DecodeLittleEndian<int16_t>(bytes.data() + 2 * k);
        const bool nothingElse =
            bytes.size() == EncodeTournamentFile(c, keys, [] { return '\0'; }).size();
        return std::make_tuple(fields, c.Names, c.Results, c.GameFileName, nothingElse);
    };
    const auto plain = held();
    EXPECT_EQ(ReadTournamentTimeControl("Кубок"), TimeControl{});
    ProgramOpt.numbers[TournamentClockMinutes] = 15;
    ProgramOpt.numbers[TournamentClockIncrement] = 10;
    create();
    EXPECT_EQ(ReadTournamentTimeControl("Кубок"), (TimeControl{15, 10}));
    EXPECT_TRUE(held() == plain) << "the tournament file as without a clock";
    ProgramOpt.numbers[TournamentClockMinutes] = 0;
    create();
    EXPECT_EQ(ReadTournamentTimeControl("Кубок"), TimeControl{}) << "an older one's replaced";

    // A tournament without the file, or with a damaged one, has no clock.
    WriteBytes("Кубок.ctc", "Tavlorex tournament clock 1\ncontrol 15\n");
    EXPECT_EQ(ReadTournamentTimeControl("Кубок"), TimeControl{});
    std::filesystem::remove("Кубок.ctc");
    EXPECT_EQ(ReadTournamentTimeControl("Кубок"), TimeControl{});
}

TEST_F(TournamentClockTest, EveryGameHasTheTournamentsClockAndAFallenFlagLoses) {
    WriteTournament("Кубок", FreshTournament(3));
    ASSERT_TRUE(WriteTournamentTimeControl("Кубок", {5, 0}));
    ProgramOpt.numbers[ClockMinutes] = 3;  // the tournament's control, not the settings'
    Opt[AutoloadPostponedGame] = 0;
    user->AnswerOpenFile("Кубок.cht");
    ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
    ASSERT_EQ(GameMode, GameModeTournament);
    EXPECT_EQ(GameClock().Control(), (TimeControl{5, 0}));
    const int white = CurrentWhite, black = CurrentBlack;
    Move("e2", "e4");
    TestClock::Advance(300'000);
    user->RunDialog(IDD_GAME_RESULT,
                    [](ui::test::DialogDriver& d) {
                        EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(),
                                  "Черными просрочено время на 1 ходу.");
                        d.Click(IDOK);
                    })
        .AnswerMessage(ui::AnswerNo, "Позиция на доске не сохранена.Сохранить позицию?");
    TickClocks();
    EXPECT_TRUE(user->AllStepsTaken());
    EXPECT_EQ(ResultCell(white, black), ResultWin);
    EXPECT_EQ(ResultCell(black, white), ResultLoss);
    EXPECT_EQ(Tournament.GamesPlayed, 1);
    const std::string extras = ReadBytes("Кубок/01.chx");
    EXPECT_NE(extras.find("\nend 6\n"), std::string::npos) << "the kept game was lost on time";
    EXPECT_EQ(GameMode, GameModeTournament);
    EXPECT_EQ(GameClock().Control(), (TimeControl{5, 0})) << "the next game's clock";
    EXPECT_EQ(ClockRemaining(1), 300'000);
}

}  // namespace
