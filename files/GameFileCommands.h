// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command "Сохранить игру": a save dialog, the overwrite question when the settings ask for
// it, then the save. Returns whether the game was saved.
bool SaveGameCommand();

// The follow-up of leaving a game to load one: an open dialog, then the load.
void LoadGameDialog();
