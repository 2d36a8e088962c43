// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's conversions, with no window: what they write, and that bad input writes
// nothing and says why on one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/GameToPgn.h"
#include "exchange/ReplayPgnGame.h"
#include "files/SaveGameFiles.h"
#include "formats/PgnReader.h"
#include "tests/formats/PgnTestData.h"
#include "tests/game/GameFixture.h"
#include "tests/install/ProgramRun.h"

namespace tavlorex::test {
namespace {

namespace fs = std::filesystem;

// Runs the real program as a separate process in the fixture's folder and checks its exit code,
// its output and the files it leaves. The tests put their input into that folder first, so the
// arguments can name files without a path. Expected results come from calling the PGN and saving
// functions directly in the test process. Files are read and written in binary so that comparisons
// are exact to the byte.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class CommandLineTest : public GameFixture {
protected:
    // The arguments are taken by value because the program's own path is inserted in front of
    // them.
    ProgramRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), TAVLOREX_PROGRAM);
        return RunProgram(args, InFolder(""), {"QT_QPA_PLATFORM", "DISPLAY"});
    }
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the program is started on it.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(InFolder(name), std::ios::binary) << bytes;
        return InFolder(name);
    }
};

TEST_F(CommandLineTest, ImportWritesWhatSavingFromTheWindowWrites) {
    const std::string pgn = Write("famous.pgn", PgnData("famous.pgn"));
    // Games are counted from 1 here, so game 3 is index 2 in the list from ReadPgn below. The last
    // argument is a name without extension, from which three files are made.
    const ProgramRun run = Run({"--import-pgn", pgn, "--game", "3", "evergreen"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");

    std::string refusal;
    ASSERT_TRUE(ReplayPgnGame(ReadPgn(PgnData("famous.pgn"))[2], 3, refusal)) << refusal;
    ASSERT_TRUE(SaveGameFiles(InFolder("window.chp")));
    for (const char* extension : {".chp", ".chr", ".chn"})
        EXPECT_EQ(Bytes(InFolder(std::string("evergreen") + extension)),
                  Bytes(InFolder(std::string("window") + extension)))
            << extension;
}

TEST_F(CommandLineTest, ExportAndFenReadTheSavedGame) {
    const std::string pgn = Write("famous.pgn", PgnData("famous.pgn"));
    // Without --game the first game of the file is imported, which is why index 0 is compared
    // below.
    ASSERT_EQ(Run({"--import-pgn", pgn, "opera"}).exitCode, 0);

    const ProgramRun exported = Run({"--export-pgn", "opera.chp", "out.pgn"});
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    const std::vector<PgnGame> games = ReadPgn(Bytes(InFolder("out.pgn")));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].moves, ReadPgn(PgnData("famous.pgn"))[0].moves);
    EXPECT_EQ(games[0].result, "1-0");

    const ProgramRun fen = Run({"--fen", "opera.chp"});
    EXPECT_EQ(fen.exitCode, 0);
    // The game ends with White's 17th move, so Black is to move and the number is still 17. The
    // half-move clock is 1 because Black's last move was a capture, which reset it, and the mating
    // rook move took nothing.
    EXPECT_EQ(fen.output, "1n1Rkb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2K5 b k - 1 17\n");
}

TEST_F(CommandLineTest, HelpAndVersion) {
    const ProgramRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--import-pgn"), std::string::npos);
    const ProgramRun version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.output.starts_with("Tavlorex ")) << version.output;
}

// Bad input: exit 2, one line naming the file, and nothing written.
TEST_F(CommandLineTest, BadInputIsRefusedAndWritesNothing) {
    // The king on e1 cannot reach e3 in one move, so the replay fails at move 2. There is no Black
    // tag, hence the question mark in the expected message.
    Write("bad.pgn", "[White \"A\"]\n\n1. e4 e5 2. Ke3 *\n");
    Write("empty.pgn", "");
    Write("broken.chp", "1 2 3\n");
    // The two companion files exist, so the refusal has to come from what the files hold and not
    // from one being absent.
    Write("broken.chr", "");
    Write("broken.chn", "");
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
        // Exactly one line end means that no usage text or second message follows the reason.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    // The cases that name an output all use \"out\", so one look after the loop catches a file
    // written by any of them.
    for (const char* name : {"out.chp", "out.chr", "out.chn", "out.pgn"})
        EXPECT_FALSE(fs::exists(InFolder(name))) << name;
}

}  // namespace
}  // namespace tavlorex::test
