// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes half-move n (already on the board, BlackOrWhite still the mover) to the move list and
// to StepRecords[n], and shifts the en-passant history TempCanP. status is the new Check,
// captured the code taken or -1.
void RecordMove(int from, int to, int n, int kind, int status, int captured);
