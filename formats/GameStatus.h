// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the engine's Check: the status of the side that moves next, set after every
// half-move, and the two ends the players declare.

inline constexpr int StatusInPlay = 0;
inline constexpr int StatusCheck = 1;
inline constexpr int StatusStalemate = 2;
inline constexpr int StatusCheckmate = 3;
inline constexpr int StatusResigned = 4;
inline constexpr int StatusDrawAgreed = 5;
