// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round-robin schedule of the simple scheme: for d = 0 .. n-2, for i = 0 .. n-d-2,
// participant i (White) against participant i+d+1 (Black).

inline constexpr int SimpleScheme = 0;

// Whether the schedule of n participants has a game at distance d, index i.
bool ScheduleHasGame(int n, int distance, int index);

// How many games of the schedule of n participants come before the game at distance d, index i.
int GamesBefore(int n, int distance, int index);
