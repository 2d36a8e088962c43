// SPDX-License-Identifier: GPL-3.0-or-later
#include "TournamentWindowFixture.h"

#include "engine/kestrune.h"
#include "formats/Cp1251.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/support/FileBytes.h"
#include "tournament/TournamentState.h"

void TournamentWindowTest::SetUp() {
    MainWindowTest::SetUp();
    // Start() comes last, so the window opens with an empty record and no name, whatever the
    // previous test left behind.
    Tournament = TournamentRecord{};
    TournamentName.clear();
    Start();
}

void TournamentWindowTest::WriteTournament(const std::string& name,
                                           const TournamentFileContent& content) {
    const std::vector<unsigned char> bytes = MaskTournamentFile(content);
    // The iterator pair carries over every byte, zeros included; a C string would end at the first
    // zero.
    WriteFile(name + ".cht", std::string(bytes.begin(), bytes.end()));
}

void TournamentWindowTest::Move(const char* from, const char* to) {
    for (const char* square : {from, to}) {
        const int column = square[0] - 'a';
        const int row = '8' - square[1];
        // The board begins at pixel 45, a square is 40 wide and 20 more reaches its centre. Rank 8
        // is row 0, so "e2" is column 4, row 6, and the click lands at (225, 305).
        ui::test::ClickAt(*dlg, 45 + 40 * column + 20, 45 + 40 * row + 20);
    }
}

void TournamentWindowTest::FoolsMate() {
    Move("f2", "f3");
    Move("e7", "e5");
    Move("g2", "g4");
    Move("d8", "h4");
}

void TournamentWindowTest::SaveTheFirstMoveOfACup(const std::string& gameFile) {
    WriteTournament("Кубок", FreshTournament(3));
    Opt[AutoloadPostponedGame] = 0;
    // The scripted answer has to be waiting before the command that asks for the file; the save
    // below follows the same order.
    user->AnswerOpenFile("Кубок.cht");
    ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
    Move("e2", "e4");
    user->AnswerSaveFile(gameFile);
    ui::test::SendCommand(*dlg, ID_SAVE_GAME);
}

TournamentFileContent TournamentWindowTest::ReadBack(const std::string& name) const {
    TournamentFileContent content;
    // An ASSERT cannot be used in a function that returns a value, so after a failed decode the
    // test goes on with whatever `content` holds.
    EXPECT_EQ(DecodeTournamentFile(tavlorex::test::ReadUnsignedBytes(name + ".cht"), content),
              TournamentFileFault::None)
        << name;
    return content;
}

TournamentFileContent FreshTournament(int n) {
    TournamentFileContent content;
    content.Record.ParticipantCount = static_cast<int16_t>(n);
    content.Record.AutoloadSetting = 1;
    for (int k = 0; k < n; ++k)
        content.Names.push_back(cp1251::FromUtf8("Игрок " + std::to_string(k + 1)));
    content.GameFileName = "position.chp";
    return content;
}
