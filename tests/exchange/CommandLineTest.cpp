// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's conversions, with no window: what they write, and that bad input writes
// nothing and says why on one line.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/GameToPgn.h"
#include "exchange/ReplayPgnGame.h"
#include "files/SaveGameFiles.h"
#include "formats/PgnReader.h"
#include "tests/formats/PgnTestData.h"
#include "tests/game/GameFixture.h"
#include "tests/install/ProgramRun.h"
#include "tests/support/FileBytes.h"

namespace tavlorex::test {
namespace {

namespace fs = std::filesystem;

// Launches the program named by TAVLOREX_PROGRAM with a list of arguments and checks its exit
// code, its output and the files it leaves in the fixture's folder. The tests put their input
// there with WriteInFolder, call Run, and read the results back through ReadBytes or ReadPgn. The
// import test also replays the same game inside the test process and saves it, so that the two
// saves can be compared byte by byte. The refusal test walks a table of bad argument lists and
// looks for output files once all of them have run.
class CommandLineTest : public GameFixture {
protected:
    ProgramRun Run(std::vector<std::string> args) {
        // The list is taken by value, so putting the program's path in front leaves the caller's
        // copy alone: the refusal test still prints the option, not the path, as c.args[0].
        args.insert(args.begin(), TAVLOREX_PROGRAM);
        return RunProgram(args, InFolder(""), {"QT_QPA_PLATFORM", "DISPLAY"});
    }
};

TEST_F(CommandLineTest, ImportWritesWhatSavingFromTheWindowWrites) {
    const std::string pgn = WriteInFolder("famous.pgn", PgnData("famous.pgn"));
    const ProgramRun run = Run({"--import-pgn", pgn, "--game", "3", "evergreen"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");

    std::string refusal;
    // The option counts games from one and the vector from zero, so "--game 3" and index 2 are the
    // same game.
    ASSERT_TRUE(ReplayPgnGame(ReadPgn(PgnData("famous.pgn"))[2], 3, refusal)) << refusal;
    ASSERT_TRUE(SaveGameFiles(InFolder("window.chp")));
    for (const char* extension : {".chp", ".chr", ".chn"})
        EXPECT_EQ(ReadBytes(InFolder(std::string("evergreen") + extension)),
                  ReadBytes(InFolder(std::string("window") + extension)))
            << extension;
}

TEST_F(CommandLineTest, ExportAndFenReadTheSavedGame) {
    const std::string pgn = WriteInFolder("famous.pgn", PgnData("famous.pgn"));
    // Without --game the first game of the file is taken, which is why the moves are compared with
    // index 0 below.
    ASSERT_EQ(Run({"--import-pgn", pgn, "opera"}).exitCode, 0);

    const ProgramRun exported = Run({"--export-pgn", "opera.chp", "out.pgn"});
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    const std::vector<PgnGame> games = ReadPgn(ReadBytes(InFolder("out.pgn")));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].moves, ReadPgn(PgnData("famous.pgn"))[0].moves);
    EXPECT_EQ(games[0].result, "1-0");

    const ProgramRun fen = Run({"--fen", "opera.chp"});
    EXPECT_EQ(fen.exitCode, 0);
    // Black is mated and has not replied, so the move number is still 17; the 1 is the single
    // half-move since the last capture.
    EXPECT_EQ(fen.output, "1n1Rkb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2K5 b k - 1 17\n");
}

TEST_F(CommandLineTest, HelpAndVersion) {
    const ProgramRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--import-pgn"), std::string::npos);
    const ProgramRun version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Just the beginning is checked, so a new version number does not break the test.
    EXPECT_TRUE(version.output.starts_with("Tavlorex ")) << version.output;
}

// Bad input: exit 2, one line naming the file, and nothing written.
TEST_F(CommandLineTest, BadInputIsRefusedAndWritesNothing) {
    // The king cannot get from e1 to e3 in one move, so the second move is refused. The missing
    // Black tag is what puts "?" in the expected text.
    WriteInFolder("bad.pgn", "[White \"A\"]\n\n1. e4 e5 2. Ke3 *\n");
    WriteInFolder("empty.pgn", "");
    WriteInFolder("broken.chp", "1 2 3\n");
    // Both companions of broken.chp exist, so a refusal cannot come merely from one of them being
    // absent.
    WriteInFolder("broken.chr", "");
    WriteInFolder("broken.chn", "");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--import-pgn", "bad.pgn", "out"}, "bad.pgn: Партия 1 (A - ?), ход 2. «Ke3»"},
        {{"--import-pgn", "bad.pgn", "--game", "2", "out"}, "нет партии 2"},
        {{"--import-pgn", "bad.pgn", "--game", "0", "out"}, "«0»"},
        {{"--import-pgn", "empty.pgn", "out"}, "нет ни одной партии"},
        {{"--import-pgn", "missing.pgn", "out"}, "missing.pgn не существует"},
        {{"--export-pgn", "missing.chp", "out.pgn"}, "missing.chp"},
        {{"--export-pgn", "broken.chp", "out.pgn"}, "broken.chp"},
        {{"--fen", "broken.chp"}, "broken.chp"},
        {{"--fen"}, "--fen"},
        {{"--frobnicate"}, "«--frobnicate»"},
        {{"a.chp", "b.chp"}, "только один файл"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args[0];
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // One newline means one line of explanation: a second message, or a usage text after it,
        // would fail here.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    for (const char* name : {"out.chp", "out.chr", "out.chn", "out.pgn"})
        EXPECT_FALSE(fs::exists(InFolder(name))) << name;
}

}  // namespace
}  // namespace tavlorex::test
