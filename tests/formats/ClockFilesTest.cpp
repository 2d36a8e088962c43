// SPDX-License-Identifier: GPL-3.0-or-later
// The files beside the specified ones that keep the clock and a game's end: written, read back,
// and anything not written so refused.
#include <gtest/gtest.h>

#include <string>

#include "formats/ClockFiles.h"

namespace {

// Pins down the text of the game extras and of the tournament clock, and the checksum over a
// game's two files. Formatting is compared with literal text and then parsed again, so a change
// made to writer and reader alike still shows. The damaged texts start from a valid one and alter
// one detail each, which ties a refusal to that detail. The checksum is tested for telling apart
// contents that differ by a single byte or only in where one ends and the other begins.
TEST(ClockFilesTest, GameExtrasAndTournamentClocksReadBackAsWritten) {
    // The values differ from one another so that swapped fields show, and the checksum starts with
    // a zero digit, which must be kept to fill 16 digits.
    const GameExtras extras{0x0123456789abcdefull, {15, 10}, 812'345, 9'900, 0, 6};
    const std::string text = FormatGameExtras(extras);
    EXPECT_EQ(text,
              "Tavlorex game extras 1\nchecksum 0123456789abcdef\ncontrol 15 10\nwhite 812345\n"
              "black 9900\nside 0\nend 6\n");
    EXPECT_EQ(ParseGameExtras(text), extras);
    const GameExtras none{};
    EXPECT_EQ(ParseGameExtras(FormatGameExtras(none)), none);
    // A game begun from a FEN of a later move keeps that FEN's clocks on a line of their own.
    GameExtras later = extras;
    later.startHalfMoveClock = 7;
    later.startMoveNumber = 30;
    EXPECT_EQ(FormatGameExtras(later), text + "start 7 30\n");
    EXPECT_EQ(ParseGameExtras(FormatGameExtras(later)), later);

    EXPECT_EQ(FormatTournamentClock({3, 2}), "Tavlorex tournament clock 1\ncontrol 3 2\n");
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ParseTournamentClock(FormatTournamentClock({3, 2})), (TimeControl{3, 2}));
    EXPECT_EQ(ParseTournamentClock(FormatTournamentClock({})), TimeControl{});
}

TEST(ClockFilesTest, AnythingElseIsRefused) {
    // The checksum 42 is written as 000000000000002a, the text that the replacements below look
    // for.
    const std::string good = FormatGameExtras({42, {5, 0}, 1000, 2000, 1, 0});
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        // If the text to replace is not there, find gives npos and replace throws
        // std::out_of_range, so a changed format cannot quietly turn a damaged case into the valid
        // text.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The reader is strict about form as well as values: one space between numbers, plain line
    // feeds, lines in their order, a full-width checksum and at most one start line. Numbers have
    // limits too, as with 181 and 61 in the control line, or 99999999999, which is beyond a 32-bit
    // int.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() - 1),  // no last line feed
        good.substr(0, good.size() / 2),
        good + "extra 1\n",
        good + "start 0 0\n",
        good + "start -1 30\n",
        good + "start 0 100000\n",
        good + "start 30\n",
        good + "start 0 30\nstart 0 30\n",
        replaced("extras 1", "extras 2"),
        replaced("checksum 000000000000002a", "checksum 2a"),
        replaced("checksum 000000000000002a", "checksum 00000000000000zz"),
        replaced("control 5 0", "control 181 0"),
        replaced("control 5 0", "control 5 61"),
        replaced("control 5 0", "control 0 5"),
        replaced("control 5 0", "control 5"),
        replaced("control 5 0", "control 5 0 1"),
        replaced("control 5 0", "control  5 0"),
        replaced("white 1000", "white -1"),
        replaced("white 1000", "white 99999999999"),
        replaced("white 1000", "white 1000x"),
        replaced("black 2000", "white 2000"),
        replaced("side 1", "side 2"),
        replaced("end 0", "end 100"),
        replaced("end 0", "end"),
        replaced("\nside", "\r\nside"),
    };
    for (const std::string& text : damaged) EXPECT_FALSE(ParseGameExtras(text)) << text;
    for (const std::string text :
         {"Tavlorex tournament clock 1\ncontrol 3 2", "Tavlorex tournament clock 1\ncontrol 3 x\n",
          "Tavlorex tournament clock 1\n", "control 3 2\n",
          "Tavlorex tournament clock 1\ncontrol 3 2\ncontrol 3 2\n"})
        EXPECT_FALSE(ParseTournamentClock(text)) << text;
}

TEST(ClockFilesTest, TheChecksumTellsApartWhatEitherFileHolds) {
    const std::uint64_t base = GameSetChecksum("position", "records");
    EXPECT_EQ(GameSetChecksum("position", "records"), base);
    EXPECT_NE(GameSetChecksum("positioN", "records"), base);
    EXPECT_NE(GameSetChecksum("position", "record"), base);
    // Joined together, both pairs give "positionrecords", so a checksum over the joined bytes
    // alone would be equal here.
    EXPECT_NE(GameSetChecksum("positionr", "ecords"), base) << "the border between them counts";
}

}  // namespace
