// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether mate can still happen, judged from the pieces alone (board of piece codes 0..12).

// A dead position by the common cases: king against king, a king and one bishop or one knight
// against a king, or kings and bishops only with every bishop on squares of one colour.
bool IsDeadPosition(const int (&board)[64]);

// Side s (1 White, 0 Black) has more than a king alone or a king with one knight or one bishop:
// what a flag fall needs for the other side to lose rather than draw.
bool HasMatingMaterial(const int (&board)[64], int side);
