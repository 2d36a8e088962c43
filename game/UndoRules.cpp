// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/UndoRules.h"

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "settings/OptionIndex.h"

// HolidayToday matters only while the holiday option is set.
bool TakeBackPermitted() {
    return Opt[AllowUndo] != 0 && (Opt[UndoOnlyOnHolidays] == 0 || HolidayToday == 1);
}

// Refused while a start square is selected, so a half-move is not taken back under a pending
// selection.
bool TakeBackAllowed() { return How_Many_Steps > 0 && NumbHfStep == 0 && TakeBackPermitted(); }

bool CancelSelectionAllowed() {
    return NumbHfStep == 1 && Opt[AllowCancelSelection] != 0 &&
           (Opt[CancelOnlyOnHolidays] == 0 || HolidayToday == 1);
}
