// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PgnReader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/formats/PgnTestData.h"

namespace {

// Checks the splitting of PGN text into games with tags, moves, result and starting line. The
// moves are kept as text and not played on a board, so most tests join them with blanks and
// compare one string. Input ranges from whole files of the data folder to short literals with odd
// encodings, joined tokens or cut ends.
std::string Joined(const std::vector<std::string>& moves) {
    std::string text;
    for (const std::string& m : moves) text += (text.empty() ? "" : " ") + m;
    return text;
}

TEST(PgnReaderTest, AFileOfSeveralGamesGivesEachWithItsTags) {
    const std::vector<PgnGame> games = ReadPgn(PgnData("famous.pgn"));
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].Tag("White"), "Morphy, Paul");
    EXPECT_EQ(games[0].Tag("Black"), "Duke Karl / Count Isouard");
    EXPECT_EQ(games[0].moves.size(), 33u);
    EXPECT_EQ(games[0].moves.back(), "Rd8#");
    EXPECT_EQ(games[0].result, "1-0");
    EXPECT_EQ(games[1].Tag("Date"), "1851.06.21");
    EXPECT_EQ(games[1].moves.size(), 45u);
    EXPECT_EQ(games[2].moves.size(), 47u);
    EXPECT_EQ(games[2].line, 26);
    // A tag that the game does not have reads as an empty string.
    EXPECT_EQ(games[0].Tag("ECO"), "");
}

TEST(PgnReaderTest, CommentsVariationsAndAnnotationsAreSkipped) {
    const std::vector<PgnGame> games = ReadPgn(PgnData("annotated.pgn"));
    ASSERT_EQ(games.size(), 3u);
    // Move numbers are gone, but the spelling of a move stays: "0-0-0" is not turned into letters,
    // and the check and mate signs remain.
    EXPECT_EQ(Joined(games[0].moves),
              "e4 e5 Nf3 d6 d4 Bg4 dxe5 Bxf3 Qxf3 dxe5 Bc4 Nf6 Qb3 Qe7 Nc3 c6 Bg5 b5 Nxb5 cxb5 "
              "Bxb5+ Nbd7 0-0-0 Rd8 Rxd7 Rxd7 Rd1 Qe6 Bxd7+ Nxd7 Qb8+ Nxb8 Rd8#");
    // The backslashes that escape a quote or another backslash in the file are removed from the
    // value.
    EXPECT_EQ(games[0].Tag("Annotator"), "Someone \"quoted\" \\ here");
    EXPECT_EQ(games[0].result, "1-0");
    EXPECT_EQ(games[1].Tag("FEN"), "8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    EXPECT_EQ(Joined(games[1].moves), "e8Q Kb2 Qb5+ Kc3");
    EXPECT_EQ(games[1].result, "*");
    EXPECT_EQ(Joined(games[2].moves), "Kd7 e4 Kd6");
}

TEST(PgnReaderTest, LineEndsByteOrderMarkAndLatin1) {
    // The byte E9 followed by "t" is not valid UTF-8, so the text is taken as Latin-1 and the
    // letter becomes the two bytes C3 A9.
    const std::string game = "[White \"R\xe9ti\"]\r\n[Black \"B\"]\r\n\r\n1. e4 e5 1/2-1/2\r\n";
    std::vector<PgnGame> games = ReadPgn(game);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Tag("White"), "R\xc3\xa9ti");  // Latin-1 é as UTF-8
    EXPECT_EQ(Joined(games[0].moves), "e4 e5");
    EXPECT_EQ(games[0].result, "1/2-1/2");

    // The three bytes of the mark must not hide the bracket behind them, or the first tag would be
    // lost.
    games = ReadPgn("\xEF\xBB\xBF[White \"Рети\"]\r\n\r\n1.d4 *");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Tag("White"), "Рети");
    EXPECT_EQ(Joined(games[0].moves), "d4");
}

TEST(PgnReaderTest, GamesWithoutTagsOrResultsStillCount) {
    // A tag after moves starts the next game even though no result closed the first one, which
    // then gets "*".
    const std::vector<PgnGame> games = ReadPgn("1. e4 e5\n\n[Event \"Next\"]\n1. d4 d5 2. c4");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(Joined(games[0].moves), "e4 e5");
    EXPECT_EQ(games[0].result, "*");
    EXPECT_EQ(games[1].Tag("Event"), "Next");
    EXPECT_EQ(Joined(games[1].moves), "d4 d5 c4");
    EXPECT_EQ(games[1].line, 3);
}

// A result joined to a move number or an annotation sign ends the game; a number alone is no
// move, also after a move number.
TEST(PgnReaderTest, AResultJoinedToAMoveNumberEndsTheGame) {
    // In "2.0" and "5!" only a number is left, so no move is added; "2.1-0" is a move number and
    // the result 1-0. The "1.*" and "*?" that follow each make a game without moves.
    const std::vector<PgnGame> games = ReadPgn("1. e4 e5 2.0 5! 2.1-0\n\n1.*\n\n*?");
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(Joined(games[0].moves), "e4 e5");
    EXPECT_EQ(games[0].result, "1-0");
    for (int k = 1; k < 3; ++k) {
        EXPECT_TRUE(games[k].moves.empty());
        EXPECT_EQ(games[k].result, "*");
    }
}

// What the writer could not give back as it is read is no move: move numbers joined to one
// another, and a token that begins with the escape sign.
TEST(PgnReaderTest, MoveNumbersInARowAndTheEscapeSignAreNoMoves) {
    const std::vector<PgnGame> games = ReadPgn("1. e4 5.5.e5 %x 2.3...Nf3 % *");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(Joined(games[0].moves), "e4 e5 Nf3");
    EXPECT_EQ(games[0].result, "*");
}

// Every blank that separates tokens also ends a move or a move number.
TEST(PgnReaderTest, EveryKindOfBlankSeparatesMoves) {
    for (const char blank : {' ', '\t', '\r', '\f', '\v'}) {
        std::string text = "1.#e4#e5#2.#Nf3#*";
        std::replace(text.begin(), text.end(), '#', blank);
        const std::vector<PgnGame> games = ReadPgn(text);
        ASSERT_EQ(games.size(), 1u) << int(blank);
        EXPECT_EQ(Joined(games[0].moves), "e4 e5 Nf3") << int(blank);
        EXPECT_EQ(games[0].result, "*") << int(blank);
    }
}

// Text that is no PGN, or PGN cut off anywhere, gives what it can and never more.
TEST(PgnReaderTest, BrokenTextNeverFails) {
    const char* texts[] = {
        "",   "{never closed", "(1. e4 (e5", "[Event \"open",   "[", "[]",   "[Event]", "$",
        "1.", "...",           "\"",         "%only an escape", ")", "\0\0", "}",       "}}{}"};
    for (const char* text : texts) {
        const std::vector<PgnGame> games = ReadPgn(text);
        // A game may be returned, but without moves: in "(1. e4 (e5" they belong to a variation
        // that is never closed.
        for (const PgnGame& g : games) EXPECT_TRUE(g.moves.empty()) << text;
    }
    const std::string famous = PgnData("annotated.pgn");
    // Steps of seven bytes put the cuts inside tags, comments and moves alike. The whole file
    // holds three games, so no beginning of it may give more.
    for (size_t cut = 0; cut < famous.size(); cut += 7) {
        const std::vector<PgnGame> games = ReadPgn(famous.substr(0, cut));
        EXPECT_LE(games.size(), 3u);
    }
}

}  // namespace
