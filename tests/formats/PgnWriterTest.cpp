// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PgnWriter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "formats/PgnReader.h"
#include "tests/formats/PgnTestData.h"

namespace {

// Checks the text written for a game: tags, numbered moves, result and line breaks. Seven fixed
// tags lead in a fixed order, with question marks where the game has no value, and other tags
// follow them. Real games are also written and read back, which must return the same tags, moves
// and result.
TEST(PgnWriterTest, TheSevenTagsComeFirstAndInOrder) {
    PgnGame game;
    game.tags = {{"Annotator", "A \"B\" \\ C"}, {"White", "Иванов"}, {"Event", "Турнир"}};
    game.moves = {"e4", "e5", "Nf3"};
    game.result = "1-0";
    EXPECT_EQ(WritePgn(game), "[Event \"Турнир\"]\n"
                              "[Site \"?\"]\n"
                              "[Date \"????.??.??\"]\n"
                              "[Round \"?\"]\n"
                              "[White \"Иванов\"]\n"
                              "[Black \"?\"]\n"
                              "[Result \"1-0\"]\n"
                              "[Annotator \"A \\\"B\\\" \\\\ C\"]\n"
                              "\n"
                              "1. e4 e5 2. Nf3 1-0\n"
                              "\n");
}

TEST(PgnWriterTest, AGameFromASetUpPositionIsNumberedFromIt) {
    PgnGame game;
    // Black is to move at move 30, so the first move is written "30... Kd7" and White's next one
    // gets number 31. No result is set, and "*" is written.
    game.tags = {{"SetUp", "1"}, {"FEN", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30"}};
    game.moves = {"Kd7", "e4", "Kd6"};
    const std::string text = WritePgn(game);
    EXPECT_NE(text.find("\n30... Kd7 31. e4 Kd6 *\n"), std::string::npos) << text;
}

TEST(PgnWriterTest, LinesStayWithin79CharactersAndReadBack) {
    for (const PgnGame& game : ReadPgn(PgnData("famous.pgn"))) {
        const std::string text = WritePgn(game);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), 79u) << line;
            // A move number is never parted from its move.
            const size_t dots = line.find_last_not_of('.');
            // Catches a line that ends in a number with its dots: in "12." the last character that
            // is no dot is the "2", and a dot still follows. The cast is needed because isdigit
            // does not accept the negative values a plain char may have for UTF-8 bytes.
            EXPECT_FALSE(dots != std::string::npos && dots + 1 < line.size() &&
                         std::isdigit(static_cast<unsigned char>(line[dots])))
                << line;
        }
        const std::vector<PgnGame> again = ReadPgn(text);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].moves, game.moves);
        // This holds only for games whose seven tags are all present and in order, since the
        // writer would add or move them otherwise.
        EXPECT_EQ(again[0].tags, game.tags);
        EXPECT_EQ(again[0].result, game.result);
    }
}

TEST(PgnWriterTest, ALineEndInATagBecomesABlank) {
    PgnGame game;
    game.tags = {{"White", "two\nlines"}};
    EXPECT_NE(WritePgn(game).find("[White \"two lines\"]\n"), std::string::npos);
}

}  // namespace
