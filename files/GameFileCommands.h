// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBox.h"

// The command "Сохранить игру": a save dialog, the overwrite question when the settings ask for
// it, then the save. Returns whether the game was saved.
bool SaveGameCommand();

// The question of leaving an unsaved game (Yes, No and, outside a tournament, Cancel); No
// without asking when the game on the board is saved.
ui::Answer AskToSaveGame();

// Offers to save the game on the board when it is unsaved, as leaving it does; false when the
// user cancels.
bool OfferToSaveGame();

// The follow-up of leaving a game to load one: an open dialog, then the load.
void LoadGameDialog();
