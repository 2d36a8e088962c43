// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte layout of a tournament file (".cht"): twelve keys, the twelve record fields masked
// with them in reverse order, the masked participant names with filler bytes, the masked
// results and the name of the tournament's saved game. Pure transformation, no file access.

#include "formats/TournamentRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// K0 .. K11. K4 is the number of filler bytes after each name character; K5, K6 and K7 mask
// the name lengths, the name characters and the results.
struct TournamentFileKeys {
    std::array<int16_t, TournamentRecord::FieldCount> K{};
};

// Everything a tournament file carries, as it is on disk: names in code page 1251.
struct TournamentFileContent {
    TournamentRecord Record;
    std::vector<std::string> Names;              // Record.ParticipantCount entries
    std::array<int8_t, ResultsCells> Results{};  // n x n used, row length n
    std::string GameFileName;                    // the saved game that belongs to the tournament
};

enum class TournamentFileFault {
    None,
    EndsEarly,  // shorter than its header, a name or the results need
    BadParticipantCount,
    BadNameLength,  // a negative name length, or filler keys that make no sense
    BadResult,      // a result outside 0 .. 2, or a result against oneself
    UnknownScheme,
    BadSchedule,   // an unfinished tournament whose next game is not in the schedule
    BadGameCount,  // games played that disagree with the schedule or the finished flag
};

inline constexpr int TournamentHeaderSize = 48;
inline constexpr int TournamentGameFileNameLimit = 254;

// Draws fresh keys, each from its own range.
TournamentFileKeys DrawTournamentFileKeys(std::mt19937& random);

// The bytes of a file with the given content and keys; filler() gives each filler byte.
std::vector<unsigned char> EncodeTournamentFile(const TournamentFileContent& content,
                                                const TournamentFileKeys& keys,
                                                const std::function<unsigned char()>& filler);

// The bytes of a file with the given content under fresh keys and filler, the random
// generator seeded from the current time.
std::vector<unsigned char> MaskTournamentFile(const TournamentFileContent& content);

// Reads bytes into content, checking that they form a sound tournament; content is only
// meaningful when the result is None.
TournamentFileFault DecodeTournamentFile(const std::vector<unsigned char>& bytes,
                                         TournamentFileContent& content);
