// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the UCI protocol an engine and Tavlorex exchange: option lines read strictly,
// the strength sent in the engine's own options, the position of a game.
#include <gtest/gtest.h>

#include "external/UciEngine.h"
#include "external/UciOption.h"
#include "external/UciPositionCommand.h"
#include "formats/Fen.h"
#include "formats/UciWords.h"

namespace {

using T = UciOption::Type;

// Checks the conversions between UCI text and the program's own values. ReadUciOption turns an
// engine's line into a UciOption, and lists of such options are what FindUciOption searches and
// what UciStrengthCommands reads to choose its commands. UciPositionCommand begins with a position
// that ReadFen has read, and UciShown prepares text for display. The larger tests are tables of
// cases walked by one loop. The tests share no state, so their order does not matter.
struct OptionCase {
    const char* line;
    // Empty when the line has to be refused; comparing two optionals then demands that the reader
    // returns nothing either.
    std::optional<UciOption> option;
};

// A name runs up to the word "type" and so may hold spaces, while runs of spaces and tabs between
// words count as one separator. The default is kept as text for each type: "20" for a spin, "my
// book.bin" with its space for a string. The range stays 0 to 0 for types other than spin.
TEST(UciOptionLine, IsReadStrictly) {
    const OptionCase cases[] = {
        {"option name Skill Level type spin default 20 min 0 max 20",
         UciOption{"Skill Level", T::Spin, "20", 0, 20, {}}},
        {"option name UCI_LimitStrength type check default false",
         UciOption{"UCI_LimitStrength", T::Check, "false", 0, 0, {}}},
        {"option name  UCI_Elo\ttype spin default 1320 min 1320 max 3190",
         UciOption{"UCI_Elo", T::Spin, "1320", 1320, 3190, {}}},
        {"option name Style type combo default Normal var Solid var Normal var Risky",
         UciOption{"Style", T::Combo, "Normal", 0, 0, {"Solid", "Normal", "Risky"}}},
        {"option name Clear Hash type button", UciOption{"Clear Hash", T::Button, "", 0, 0, {}}},
        {"option name Debug Log File type string default",
         UciOption{"Debug Log File", T::String, "", 0, 0, {}}},
        {"option name Book File type string default my book.bin",
         UciOption{"Book File", T::String, "my book.bin", 0, 0, {}}},
        // Not the protocol's: no name, no or an unknown type, a spin without a range holding its
        // default, a check that is neither true nor false, a number that is no whole number.
        {"option type spin default 1 min 0 max 2", std::nullopt},
        {"option name type spin default 1 min 0 max 2", std::nullopt},
        {"option name Hash default 16 min 1 max 1024", std::nullopt},
        {"option name Hash type slider default 16 min 1 max 1024", std::nullopt},
        {"option name Hash type spin default 16 min 1", std::nullopt},
        {"option name Hash type spin default 2000 min 1 max 1024", std::nullopt},
        {"option name Hash type spin default 16 min 100 max 10", std::nullopt},
        {"option name Hash type spin default 16x min 1 max 1024", std::nullopt},
        {"option name Hash type spin default 16 min 1 max 99999999999", std::nullopt},
        {"option name Ponder type check default yes", std::nullopt},
        {"info string option name Hash type button", std::nullopt},
    };
    for (const OptionCase& c : cases) EXPECT_EQ(ReadUciOption(c.line), c.option) << c.line;
}

TEST(UciOptionLine, NamesAreFoundWithoutCase) {
    const std::vector<UciOption> options = {{"Skill Level", T::Spin, "1", 0, 2, {}},
                                            {"UCI_Elo", T::Spin, "1500", 1000, 2000, {}}};
    // Stops the test on a null result, because the next line dereferences it.
    ASSERT_NE(FindUciOption(options, "uci_elo"), nullptr);
    EXPECT_EQ(FindUciOption(options, "uci_elo")->name, "UCI_Elo");
    // Compares addresses: the result points into the caller's vector, so it lasts no longer than
    // that vector's elements stay in place.
    EXPECT_EQ(FindUciOption(options, "SKILL LEVEL"), &options[0]);
    // The whole name has to match; the beginning of one is not enough.
    EXPECT_EQ(FindUciOption(options, "Skill"), nullptr);
}

struct StrengthCase {
    const char* what;
    std::vector<UciOption> options;
    // In order: whether to limit the strength, the rating wanted, the skill level wanted. With the
    // first false the other two are not sent.
    UciStrength strength;
    std::vector<std::string> commands;
};

// A spin UCI_Elo together with UCI_LimitStrength wins over Skill Level, and the switch is sent
// before the rating. Values are brought into the range the engine gave: 800 becomes 1320, 4000
// becomes 3190, skill 50 becomes 20. Full strength turns the switch off, or sends the highest
// skill where there is no rating.
TEST(UciStrength, IsSentInTheOptionsTheEngineOffers) {
    const UciOption limit{"UCI_LimitStrength", T::Check, "false", 0, 0, {}};
    const UciOption elo{"UCI_Elo", T::Spin, "1320", 1320, 3190, {}};
    const UciOption skill{"Skill Level", T::Spin, "20", 0, 20, {}};
    // Has the right name but the wrong type, so it cannot take a rating: skill 7 is sent instead,
    // and the limit switch is not sent at all.
    const UciOption eloAsText{"UCI_Elo", T::String, "1500", 0, 0, {}};
    const StrengthCase cases[] = {
        {"rating",
         {skill, limit, elo},
         {true, 1800, 5},
         {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 1800"}},
        {"rating below the range",
         {limit, elo},
         {true, 800, 5},
         {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 1320"}},
        {"rating above the range",
         {limit, elo},
         {true, 4000, 5},
         {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 3190"}},
        {"full strength",
         {skill, limit, elo},
         {false, 1800, 5},
         {"setoption name UCI_LimitStrength value false"}},
        {"skill without a rating",
         {skill},
         {true, 1800, 5},
         {"setoption name Skill Level value 5"}},
        {"skill above the range",
         {skill},
         {true, 1800, 50},
         {"setoption name Skill Level value 20"}},
        {"full skill", {skill}, {false, 1800, 5}, {"setoption name Skill Level value 20"}},
        {"a rating only as text",
         {limit, eloAsText, skill},
         {true, 1800, 7},
         {"setoption name Skill Level value 7"}},
        {"nothing to limit with", {limit}, {true, 1800, 5}, {}},
    };
    for (const StrengthCase& c : cases)
        EXPECT_EQ(UciStrengthCommands(c.options, c.strength), c.commands) << c.what;
}

struct PositionCase {
    const char* fen;
    // Squares count from a8 = 0 along each rank down to h1 = 63, so {52, 36} is e2e4. A third
    // number names the promotion piece: 1 gives "n", 3 gives "q".
    std::vector<ChessMove> moves;
    const char* command;
};

// Castling is written as the king's own move, {4, 2} as e8c8, and en passant as a plain move to
// the empty square, {28, 19} as e5d6.
TEST(UciPositionCommand, NamesTheStartAndTheMoves) {
    const char* initial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const PositionCase cases[] = {
        {initial, {}, "position startpos"},
        {initial, {{52, 36}, {12, 28}, {62, 45}}, "position startpos moves e2e4 e7e5 g1f3"},
        // The initial position later in a game is a set-up one.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 4 3",
         {},
         "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 4 3"},
        {"r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 0 20",
         {{28, 19}, {4, 2}},
         "position fen r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 0 20 moves e5d6 e8c8"},
        {"8/4P1k1/8/8/8/8/1p4K1/8 w - - 0 60",
         {{12, 4, 1}, {49, 57, 3}},
         "position fen 8/4P1k1/8/8/8/8/1p4K1/8 w - - 0 60 moves e7e8n b2b1q"},
    };
    for (const PositionCase& c : cases) {
        const FenReading start = ReadFen(c.fen);
        // A FEN that does not read ends the test here, since the position is dereferenced below.
        ASSERT_TRUE(start.position) << c.fen << ": " << start.error;
        EXPECT_EQ(UciPositionCommand(*start.position, c.moves), c.command);
    }
}

TEST(UciShownText, IsPrintableAndCutAtACharactersStart) {
    // The tab and the 0x7f byte each become one question mark, so the text keeps its length.
    EXPECT_EQ(UciShown("Engine\t1.0\x7f", 20), "Engine?1.0?");
    // The limit counts bytes of the text itself; the three dots come on top of it.
    EXPECT_EQ(UciShown("abcdef", 4), "abcd...");
    // "Движок": two bytes a letter; a cut inside the third keeps two letters.
    EXPECT_EQ(UciShown("Движок", 5), "Дв...");
    // Exactly at the limit, 12 bytes, nothing is cut and no dots are added.
    EXPECT_EQ(UciShown("Движок", 12), "Движок");
}

}  // namespace
