// SPDX-License-Identifier: GPL-3.0-or-later
// The masked byte layout of tournament files: a fixture of known keys, round trips, and
// files that are not sound tournaments.

#include "formats/TournamentFileFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The game file name at the end of the known file.
constexpr std::string_view KnownGameName = "position.chp";

// Keys with one filler byte per character and a negative length key.
TournamentFileKeys KnownKeys() {
    TournamentFileKeys keys;
    // K4 is the number of filler bytes after each character, K5 is added to name lengths, K6 to
    // characters and K7 to results. Every key also masks the record field of the same number. The
    // negative keys and 0x100 make the sums cross zero and reach the high byte.
    keys.K = {1, 2, 3, 4, 1, -2, 16, 5, 0x100, 7, -1, 9};
    return keys;
}

// The decoder skips filler, so the value matters only to the byte-for-byte comparison.
constexpr unsigned char Filler = 0xAA;

// Three participants, the second game of distance 1 next, two results in.
TournamentFileContent KnownContent() {
    TournamentFileContent content;
    TournamentRecord& r = content.Record;
    // The schedule values depend on each other: three participants have two games at distance 0
    // and one at distance 1, so distance 1, index 0 comes after exactly two games.
    r.ParticipantCount = 3;
    r.ScheduleDistance = 1;
    r.ScheduleIndex = 0;
    r.GamesPlayed = 2;
    r.AutoloadSetting = 1;
    r.LastGameRecorded = 1;
    content.Names = {"\xC0\xED", "B", "\xD6"};  // "Ан", "B", "Ц" in code page 1251
    // The table is stored row by row with as many columns as participants. The 2 in row 0, column
    // 1 faces a 0 in row 1, column 0, and a drawn game puts a 1 in both cells.
    const int8_t results[9] = {0, 2, 1, 0, 0, 0, 1, 0, 0};
    std::memcpy(content.Results.data(), results, sizeof results);
    content.GameFileName = "position.chp";
    return content;
}

// The file of KnownContent under KnownKeys, written out by hand.
Bytes KnownFile() {
    // Words are little-endian and wrap at their width. The first name has length 2, and 2 + (-2)
    // gives four zero bytes; the others have length 1, and 1 + (-2) gives four 0xFF bytes. Field 8
    // is 2 + 0x100 = 0x0102, written as 02 01.
    Bytes file = {
        // K0 .. K11
        0x01,
        0x00,
        0x02,
        0x00,
        0x03,
        0x00,
        0x04,
        0x00,
        0x01,
        0x00,
        0xFE,
        0xFF,
        0x10,
        0x00,
        0x05,
        0x00,
        0x00,
        0x01,
        0x07,
        0x00,
        0xFF,
        0xFF,
        0x09,
        0x00,
        // fields 11 down to 0, each plus its key
        0x0A,
        0x00,
        0x00,
        0x00,
        0x07,
        0x00,
        0x02,
        0x01,
        0x05,
        0x00,
        0x10,
        0x00,
        0xFE,
        0xFF,
        0x01,
        0x00,
        0x04,
        0x00,
        0x03,
        0x00,
        0x03,
        0x00,
        0x04,
        0x00,
        // names: length plus K5, then each character plus K6 and one filler byte
        0x00,
        0x00,
        0x00,
        0x00,
        0xD0,
        Filler,
        0xFD,
        Filler,
        0xFF,
        0xFF,
        0xFF,
        0xFF,
        0x52,
        Filler,
        0xFF,
        0xFF,
        0xFF,
        0xFF,
        0xE6,
        Filler,
        // results plus K7
        0x05,
        0x07,
        0x06,
        0x05,
        0x05,
        0x05,
        0x06,
        0x05,
        0x05,
    };
    // The game name is stored unmasked and without a length; it simply runs to the end of the
    // file.
    for (const char c : std::string_view(KnownGameName))
        file.push_back(static_cast<unsigned char>(c));
    return file;
}

// Compares the whole Results container, so cells beyond the ones the participants use must match
// as well.
void ExpectSameContent(const TournamentFileContent& a, const TournamentFileContent& b) {
    for (int f = 0; f < TournamentRecord::FieldCount; ++f)
        EXPECT_EQ(a.Record.Field(f), b.Record.Field(f)) << "field " << f;
    EXPECT_EQ(a.Names, b.Names);
    EXPECT_EQ(a.Results, b.Results);
    EXPECT_EQ(a.GameFileName, b.GameFileName);
}

TEST(TournamentFileFormat, WritesTheKnownFileByteForByte) {
    // A constant filler source makes the output repeatable; with varying filler only the decoded
    // content could be compared.
    EXPECT_EQ(EncodeTournamentFile(KnownContent(), KnownKeys(), [] { return Filler; }),
              KnownFile());
}

TEST(TournamentFileFormat, ReadsTheKnownFile) {
    TournamentFileContent read;
    ASSERT_EQ(DecodeTournamentFile(KnownFile(), read), TournamentFileFault::None);
    ExpectSameContent(read, KnownContent());
}

TEST(TournamentFileFormat, TwoWritesDifferInBytesButNotInContent) {
    TournamentFileContent content = KnownContent();
    // Thirteen is the largest count the decoder accepts, so this also covers the fullest table of
    // names and results.
    content.Record.ParticipantCount = 13;
    content.Record.GamesPlayed = 12;  // the twelve games of distance 0, before the next one
    content.Names.clear();
    for (int k = 0; k < 13; ++k)
        content.Names.push_back("\xD3\xF7\xE0\xF1\xF2\xED\xE8\xEA " + std::to_string(k + 1));
    for (int cell = 0; cell < 13 * 13; cell += 3)
        content.Results[cell] = static_cast<int8_t>(cell % 13 == cell / 13 ? 0 : cell % 3);

    // Unlike EncodeTournamentFile, this call takes no keys or filler, so two results for equal
    // content can differ.
    const Bytes first = MaskTournamentFile(content);
    const Bytes second = MaskTournamentFile(content);
    EXPECT_NE(first, second);
    // Each file is decoded with nothing but its own bytes, because the keys travel in its first
    // 24.
    for (const Bytes& file : {first, second}) {
        TournamentFileContent read;
        ASSERT_EQ(DecodeTournamentFile(file, read), TournamentFileFault::None);
        ExpectSameContent(read, content);
    }
}

TEST(TournamentFileFormat, FreshKeysKeepTheFillerCountSmall) {
    // The fixed seed gives the same fifty draws on every run.
    std::mt19937 random(7);
    bool sawFiller = false;
    for (int draw = 0; draw < 50; ++draw) {
        const TournamentFileKeys keys = DrawTournamentFileKeys(random);
        EXPECT_GE(keys.K[4], 0);
        // Filler is written for every character, so K4 multiplies the size of the names: at 3 a
        // character takes four bytes.
        EXPECT_LE(keys.K[4], 3);
        sawFiller = sawFiller || keys.K[4] > 0;
    }
    // Guards against a draw that stays in range only because it is always zero.
    EXPECT_TRUE(sawFiller);
}

TEST(TournamentFileFormat, TheGameNameStopsAtALineEndAndAtItsLimit) {
    Bytes head = KnownFile();
    // Cuts the file right after the results, so each case can supply its own tail. An empty tail
    // is sound and gives an empty name.
    head.resize(head.size() - KnownGameName.size());
    struct Case {
        std::string tail;
        std::string read;
    } cases[] = {
        {"", ""},
        {"game.chp\r\nrest", "game.chp"},
        {"game.chp\nrest", "game.chp"},
        {std::string(300, 'x'), std::string(254, 'x')},
    };
    for (const Case& c : cases) {
        Bytes file = head;
        file.insert(file.end(), c.tail.begin(), c.tail.end());
        TournamentFileContent read;
        // A tail that is too long is cut to 254 characters rather than reported as a fault.
        ASSERT_EQ(DecodeTournamentFile(file, read), TournamentFileFault::None);
        EXPECT_EQ(read.GameFileName, c.read);
    }
}

// Sets field no of the known file to value (under the known keys).
void PatchField(Bytes& file, int no, int value) {
    // The cast wraps negative sums as the file does: field 0 set to -3 becomes -3 + 1 = -2, stored
    // as FE FF.
    const uint16_t word = static_cast<uint16_t>(value + KnownKeys().K[no]);
    // Twelve keys fill bytes 0 to 23, and the fields follow from 11 down to 0. Field no therefore
    // starts at 24 + 2 * (11 - no) = 46 - 2 * no, which puts field 0 at 46 and field 11 at 24.
    file[46 - 2 * no] = static_cast<unsigned char>(word & 0xFF);
    file[47 - 2 * no] = static_cast<unsigned char>(word >> 8);
}

// The names begin after 24 bytes of keys and 24 bytes of fields.
constexpr size_t FirstName = 48;
// With one filler byte per character, the names take 4 + 2 * 2 = 8, then 4 + 2 = 6 bytes twice, so
// the results start at 68. Another K4 or other names in the known file would move this offset.
constexpr size_t Results = 48 + 8 + 6 + 6;

struct BadFile {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*damage)(Bytes&);
    TournamentFileFault fault;
};

class DamagedFile : public testing::TestWithParam<BadFile> {};

TEST_P(DamagedFile, IsRefused) {
    Bytes file = KnownFile();
    GetParam().damage(file);
    TournamentFileContent read;
    EXPECT_EQ(DecodeTournamentFile(file, read), GetParam().fault);
}

// Each entry damages its own copy of the known file. Result bytes carry K7 = 5, so 5 + 3 stands
// for 3 and 5 - 1 for -1. Results + 4 is row 1, column 1, where a participant meets himself. The
// entry names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, DamagedFile,
    testing::Values(BadFile{"Empty", [](Bytes& f) { f.clear(); }, TournamentFileFault::EndsEarly},
                    BadFile{"HalfAHeader", [](Bytes& f) { f.resize(30); },
                            TournamentFileFault::EndsEarly},
                    BadFile{"TwoParticipants", [](Bytes& f) { PatchField(f, 0, 2); },
                            TournamentFileFault::BadParticipantCount},
                    BadFile{"FourteenParticipants", [](Bytes& f) { PatchField(f, 0, 14); },
                            TournamentFileFault::BadParticipantCount},
                    BadFile{"NegativeCount", [](Bytes& f) { PatchField(f, 0, -3); },
                            TournamentFileFault::BadParticipantCount},
                    BadFile{"NegativeNameLength",
                            [](Bytes& f) {
                                // The bytes read as -3, and taking off the key -2 leaves a length
                                // of -1.
                                f[FirstName] = 0xFD;
                                f[FirstName + 1] = 0xFF;
                                f[FirstName + 2] = 0xFF;
                                f[FirstName + 3] = 0xFF;
                            },
                            TournamentFileFault::BadNameLength},
                    BadFile{"NameLongerThanTheFile",
                            [](Bytes& f) {
                                // 0x7FFFFFF0 less the key -2 is 2147483634, still a positive int.
                                // With one filler byte per character the name would need twice
                                // that, more than 32 bits can hold, so a size worked out in an int
                                // would overflow before it met the end of the file.
                                f[FirstName] = 0xF0;
                                f[FirstName + 1] = 0xFF;
                                f[FirstName + 2] = 0xFF;
                                f[FirstName + 3] = 0x7F;
                            },
                            TournamentFileFault::EndsEarly},
                    BadFile{"NegativeFillerCount",
                            [](Bytes& f) {
                                // Bytes 8 and 9 hold K4, so the filler count becomes -1. The fault
                                // is the one for name lengths, as both decide how many bytes a
                                // name takes.
                                f[8] = 0xFF;
                                f[9] = 0xFF;
                            },
                            TournamentFileFault::BadNameLength},
                    BadFile{"EndsInsideTheNames", [](Bytes& f) { f.resize(FirstName + 9); },
                            TournamentFileFault::EndsEarly},
                    BadFile{"EndsInsideTheResults", [](Bytes& f) { f.resize(Results + 8); },
                            TournamentFileFault::EndsEarly},
                    BadFile{"ResultThree", [](Bytes& f) { f[Results + 1] = 5 + 3; },
                            TournamentFileFault::BadResult},
                    BadFile{"ResultBelowZero", [](Bytes& f) { f[Results + 1] = 5 - 1; },
                            TournamentFileFault::BadResult},
                    BadFile{"WinAgainstOneself", [](Bytes& f) { f[Results + 4] = 5 + 2; },
                            TournamentFileFault::BadResult},
                    BadFile{"UnknownScheme", [](Bytes& f) { PatchField(f, 3, 1); },
                            TournamentFileFault::UnknownScheme},
                    BadFile{"NextGameOutsideTheSchedule", [](Bytes& f) { PatchField(f, 1, 2); },
                            TournamentFileFault::BadSchedule}),
    [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(TournamentFileFormat, AFinishedTournamentMayPointPastItsSchedule) {
    Bytes file = KnownFile();
    // All three changes are needed together. Distance 2 is past the last distance of three
    // participants and is accepted only with the finished flag in field 9, and field 8 must then
    // count all 3 games.
    PatchField(file, 1, 2);
    PatchField(file, 8, 3);
    PatchField(file, 9, 1);
    TournamentFileContent read;
    EXPECT_EQ(DecodeTournamentFile(file, read), TournamentFileFault::None);
}

// The count of games played must match the schedule position and the finished flag, or the
// next result writes a file the program refuses.
TEST(TournamentFileFormat, AGameCountThatDisagreesWithTheScheduleIsRefused) {
    struct Count {
        int played, distance, index, finished;
        TournamentFileFault fault;
    };
    // With three participants, distance 0 has two games and distance 1 has one. The next game at
    // distance 1, index 0 thus calls for 2 played, and a finished schedule calls for 3. A flag
    // other than 0 or 1 is reported as a bad game count too.
    const Count counts[] = {
        {2, 1, 0, 0, TournamentFileFault::None},
        {1, 1, 0, 0, TournamentFileFault::BadGameCount},
        {3, 1, 0, 0, TournamentFileFault::BadGameCount},
        {0, 0, 0, 0, TournamentFileFault::None},
        {3, 2, 0, 1, TournamentFileFault::None},
        {2, 2, 0, 1, TournamentFileFault::BadGameCount},
        {3, 1, 0, 2, TournamentFileFault::BadGameCount},
        {-1, 0, 0, 0, TournamentFileFault::BadGameCount},
    };
    for (const Count& c : counts) {
        TournamentFileContent content = KnownContent();
        content.Record.GamesPlayed = static_cast<int16_t>(c.played);
        content.Record.ScheduleDistance = static_cast<int16_t>(c.distance);
        content.Record.ScheduleIndex = static_cast<int16_t>(c.index);
        content.Record.TournamentFinished = static_cast<int16_t>(c.finished);
        TournamentFileContent read;
        // The encoder writes the contradictory counts as they are; it is the decoder that finds
        // the fault.
        EXPECT_EQ(DecodeTournamentFile(
                      EncodeTournamentFile(content, KnownKeys(), [] { return Filler; }), read),
                  c.fault)
            << c.played << " played, next " << c.distance << "/" << c.index;
    }
}

}  // namespace
