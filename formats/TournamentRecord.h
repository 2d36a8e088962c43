// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of a tournament as its file stores it, and the limits of its tables.

#include <cstdint>

// The twelve 16-bit fields, in the order the tournament file stores them.
struct TournamentRecord {
    int16_t ParticipantCount = 0;  // n, 3 .. 13
    int16_t ScheduleDistance = 0;  // d of the game the next pairing takes
    int16_t ScheduleIndex = 0;     // i of that game
    int16_t Scheme = 0;            // 0 = "Простая", the only scheme
    int16_t Reserved4 = 0;
    int16_t Reserved5 = 0;
    int16_t Reserved6 = 0;
    int16_t Reserved7 = 0;
    int16_t GamesPlayed = 0;         // results recorded so far
    int16_t TournamentFinished = 0;  // 1 once every game of the schedule is played
    int16_t AutoloadSetting = 0;     // copy of the autoload setting at creation; kept, not used
    int16_t LastGameRecorded = 0;    // 1 after a result; 0 when created or postponed

    static constexpr int FieldCount = 12;
    // Field number no (0 .. 11) in file order.
    int16_t& Field(int no);
    int16_t Field(int no) const { return const_cast<TournamentRecord*>(this)->Field(no); }
};

inline constexpr int MinParticipants = 3;
inline constexpr int MaxParticipants = 13;
inline constexpr int ParticipantNameSlots = 25;
inline constexpr int ResultsCells = MaxParticipants * MaxParticipants;

// Cell values of the results table.
inline constexpr int8_t ResultLoss = 0;  // also: not yet played
inline constexpr int8_t ResultDraw = 1;
inline constexpr int8_t ResultWin = 2;

// Number of games of an all-play-all tournament of n participants.
constexpr int TournamentGameCount(int n) { return n * (n - 1) / 2; }
