// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's timer does for the game's clock.

// The clock starts and stops as the game and the dialogs say, a fallen flag ends the game (the
// computer's thinking taken back first), and the running clock warns once as it runs low.
void TickGameClock();
