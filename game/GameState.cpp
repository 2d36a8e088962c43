// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameState.h"

// Defines the shared game variables with their starting values; the record lines begin empty.
int GameMode = GameModeOrdinary;
int PlayComputer = 0;
int SavedSteps = 0;
int HolidayToday = 0;
std::vector<std::string> StepRecords;
std::array<std::string, 3> GameFileNames;
StartClocks GameStartClocks;
