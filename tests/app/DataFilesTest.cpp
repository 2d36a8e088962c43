// SPDX-License-Identifier: GPL-3.0-or-later
// The data files as they come from disk: the holiday list, the initial position, and the shipped
// files themselves.
#include <gtest/gtest.h>

#include "app/Holidays.h"
#include "engine/kestrune.h"
#include "game/InitialPosition.h"
#include "formats/Cp1251.h"
#include "tests/support/FileBytes.h"

namespace {

using tavlorex::test::ReadBytes;
using tavlorex::test::StreamOf;

std::string ReadAll(const char* name) {
    return ReadBytes(std::string(TAVLOREX_TEST_DATA_DIR) + "/" + name);
}

// The fields are day, month, year; the year does not enter the key, so one list serves every year.
TEST(TodayKey, TwoDigitsForDayAndMonth) {
    EXPECT_EQ(FormatTodayKey({1, 1, 2025}), "01/01");
    EXPECT_EQ(FormatTodayKey({31, 12, 2025}), "31/12");
    EXPECT_EQ(FormatTodayKey({7, 1, 2025}), "07/01");
    EXPECT_EQ(FormatTodayKey({10, 10, 2025}), "10/10");
}

// file holds the raw text with its line ends, entries what must come back without them.
struct HolidayCase {
    const char* what;
    std::string file;
    std::vector<std::string> entries;
};

class HolidayReading : public ::testing::TestWithParam<HolidayCase> {};

TEST_P(HolidayReading, ReadsAsFarAsTheFileIsSound) {
    const auto in = StreamOf(GetParam().file);
    EXPECT_EQ(ReadHolidayEntries(in.get()), GetParam().entries);
}

// 70 characters make 72 with the line end, over the 69 that the 67-character longest_line case
// fills. Reading ends there, so the sound "20/07 B" after it is lost too.
const std::string kLong(70, 'x');

// The count is an upper limit: 1 drops the second entry, 5 ends quietly with the file after two.
// Without a count line nothing is read.
INSTANTIATE_TEST_SUITE_P(
    Files, HolidayReading,
    ::testing::Values(
        HolidayCase{"sound", "2\r\n07/01 A\r\n20/07 B\r\n", {"07/01 A", "20/07 B"}},
        HolidayCase{"count_too_small", "1\r\n07/01 A\r\n20/07 B\r\n", {"07/01 A"}},
        HolidayCase{"count_too_large", "5\r\n07/01 A\r\n20/07 B\r\n", {"07/01 A", "20/07 B"}},
        HolidayCase{"no_final_line_end", "2\r\n07/01 A\r\n20/07 B", {"07/01 A", "20/07 B"}},
        HolidayCase{"overlong_line_ends_the_list",
                    "3\r\n07/01 A\r\n" + kLong + "\r\n20/07 B\r\n",
                    {"07/01 A"}},
        HolidayCase{
            "longest_line", "1\r\n" + std::string(67, 'y') + "\r\n", {std::string(67, 'y')}},
        HolidayCase{"no_count", "07/01 A\r\n", {}}, HolidayCase{"empty", "", {}}),
    [](const auto& info) { return std::string(info.param.what); });

// The key is compared as text, not as a date: "7/02" does not answer to "07/02", and an entry
// shorter than the key, such as "07/0", is no match.
TEST(HolidayList, AKeyMatchesOnlyAtTheStartOfAnEntry) {
    const std::vector<std::string> entries = {"07/01 Рождество", "7/02 короткий ключ", "x 08/03"};
    EXPECT_TRUE(HolidayListed(entries, "07/01"));
    EXPECT_FALSE(HolidayListed(entries, "07/02"));
    EXPECT_FALSE(HolidayListed(entries, "08/03"));
    EXPECT_FALSE(HolidayListed({"07/0"}, "07/01"));
}

TEST(ShippedData, TheHolidayListIsSoundAndNamesInternationalChessDay) {
    const std::string bytes = ReadAll("holidays.chs");
    const auto in = StreamOf(bytes);
    const std::vector<std::string> entries = ReadHolidayEntries(in.get());
    // The reader stops at a bad line without an error, so the entries read are compared with the
    // count written in the file's first line, CR LF included.
    EXPECT_EQ(std::to_string(entries.size()) + "\r\n", bytes.substr(0, bytes.find('\n') + 1));
    EXPECT_TRUE(HolidayListed(entries, "20/07"));
    EXPECT_TRUE(HolidayListed(entries, "01/01"));
    for (const std::string& e : entries) {
        // The two added bytes are the line end; 67 + 2 = 69 is the longest line the reader takes.
        EXPECT_LE(e.size() + 2, 69u) << e;
        EXPECT_EQ(e[2], '/') << e;
        EXPECT_EQ(e.find('\r'), std::string::npos);
    }
    // The file is in code page 1251 and this source in UTF-8, so the bytes are converted before
    // the search.
    EXPECT_NE(cp1251::ToUtf8(bytes).find("Международный день шахмат"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(ShippedData, TheInitialPositionIsTheStandardOne) {
    const auto in = StreamOf(ReadAll("source.chs"));
    // -1 is no piece code, so a square the reader left alone cannot pass for an empty one, which
    // is 0.
    std::fill(std::begin(Chess_Board), std::end(Chess_Board), -1);
    EXPECT_EQ(ReadInitialPosition(in.get(), nullptr), 64);
    // Square 0 is a8 and 63 is h1, row by row from Black's side. Black's codes are even, White's
    // odd: 12 and 11 are the kings, on squares 4 and 60.
    const int expected[64] = {8, 6, 4, 10, 12, 4, 6, 8, 2, 2, 2, 2, 2, 2, 2, 2, 0,  0, 0, 0, 0, 0,
                              0, 0, 0, 0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0,
                              0, 0, 0, 0,  1,  1, 1, 1, 1, 1, 1, 1, 7, 5, 3, 9, 11, 3, 5, 7};
    for (int s = 0; s < 64; ++s) EXPECT_EQ(Chess_Board[s], expected[s]) << "square " << s;
}

// read is the number of squares filled; refused is the text of the number that stopped the
// reading, empty when something else ended it.
struct PositionCase {
    const char* what;
    std::string file;
    int read;
    std::string refused;
};

class InitialPositionReading : public ::testing::TestWithParam<PositionCase> {};

// Only piece codes are taken; what follows a refused number or the end of the numbers keeps
// the codes it had.
TEST_P(InitialPositionReading, StopsAtTheFirstNumberThatIsNoPieceCode) {
    std::fill(std::begin(Chess_Board), std::end(Chess_Board), 5);
    const auto in = StreamOf(GetParam().file);
    std::string refused;
    EXPECT_EQ(ReadInitialPosition(in.get(), &refused), GetParam().read);
    EXPECT_EQ(refused, GetParam().refused);
    // Squares below the count hold the 0 to 12 cycle written by Codes, the rest still the 5 from
    // the fill.
    for (int s = 0; s < 64; ++s) EXPECT_EQ(Chess_Board[s], s < GetParam().read ? s % 13 : 5) << s;
}

// Writes count valid codes, with a tab and a space inside a row and CR LF after every eighth, so
// the reader meets mixed white space. Square 14 gets 14 % 13 = 1. The tail follows as given.
std::string Codes(int count, const std::string& tail = "") {
    std::string text;
    for (int s = 0; s < count; ++s) text += std::to_string(s % 13) + (s % 8 == 7 ? "\r\n" : "\t ");
    return text + tail;
}

// After 64 codes the rest is not looked at, so the 99s are not reported. "0002" counts as 2, while
// "0013" is refused and reported with its zeros. The twenty nines exceed a 64-bit integer and must
// still come back digit for digit. A letter or a lone sign is no number, so it ends the reading
// with nothing refused.
INSTANTIATE_TEST_SUITE_P(
    Files, InitialPositionReading,
    ::testing::Values(PositionCase{"complete", Codes(64), 64, ""},
                      PositionCase{"more_than_64", Codes(64, " 99 99"), 64, ""},
                      PositionCase{"short", Codes(20), 20, ""},
                      PositionCase{"code_13", Codes(10, " 13 1 1"), 10, "13"},
                      PositionCase{"negative", Codes(3, " -1"), 3, "-1"},
                      PositionCase{"leading_zeros", Codes(2, " 0002 0013"), 3, "0013"},
                      PositionCase{"huge", Codes(5, " 99999999999999999999"), 5,
                                   "99999999999999999999"},
                      PositionCase{"text", Codes(7, " x 1"), 7, ""},
                      PositionCase{"sign_alone", Codes(4, " - 1"), 4, ""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
