// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small text files that keep what the chess clock and the end of a game need, beside the
// specified files and never inside them:
//
//   BASE.chx beside a game's three files (written in the same set):
//     Tavlorex game extras 1
//     checksum 9f3c0e1d2b4a5968     FNV-1a 64 of the .chp bytes, a zero byte, the .chr bytes
//     control 5 3                   base minutes (0: no clock) and increment seconds
//     white 287400                  milliseconds left to each side
//     black 300000
//     side 0                        whose clock: the side to move, 1 White, 0 Black
//     end 6                         how the game ended beyond its status (0: nothing more)
//     start 7 30                    only for a game begun from a FEN with other clocks than 0 1:
//                                   its half-move clock and move number there
//
//   NAME.ctc beside a tournament's file:
//     Tavlorex tournament clock 1
//     control 5 3
//
// Readers are strict: every line in this order, numbers in their ranges; anything else is not
// such a file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/TimeControl.h"

struct GameExtras {
    std::uint64_t checksum = 0;
    TimeControl control;
    std::int64_t whiteMs = 0, blackMs = 0;  // 0 .. kMaxClockMs
    int side = 1;
    int endCause = 0;  // 0 .. kMaxEndCause
    // The FEN clocks of the position the game began from: 0 .. kMaxFenCount, 1 .. kMaxFenCount.
    int startHalfMoveClock = 0, startMoveNumber = 1;
    bool operator==(const GameExtras&) const = default;
};

inline constexpr std::int64_t kMaxClockMs = std::int64_t{1000} * 60 * 60 * 24;
inline constexpr int kMaxEndCause = 99;
inline constexpr int kMaxFenCount = 99999;

// The checksum that ties the extras to the position and record files they were written with.
std::uint64_t GameSetChecksum(std::string_view positionBytes, std::string_view recordBytes);

std::string FormatGameExtras(const GameExtras& extras);
std::optional<GameExtras> ParseGameExtras(std::string_view bytes);

std::string FormatTournamentClock(const TimeControl& control);
std::optional<TimeControl> ParseTournamentClock(std::string_view bytes);
