// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time-control fields of a dialog, shared by the settings pages "Правила" and "Турниры" and
// the question at a new game: a list of "Без часов", the usual controls and "Другой", the base
// minutes and the increment (edited as the other numeric settings are), and for a new game "ask
// at every new game". They write the settings of the clock they edit at once: ClockMinutes,
// ClockIncrement and AskTimeControl, or TournamentClockMinutes and TournamentClockIncrement.

#include "formats/TimeControl.h"
#include "platform/Dialog.h"

// The clock the fields edit: a new game's (its dialog has the "ask" box) or a new tournament's.
enum class ClockSettings { NewGame, NewTournament };

class TimeControlFields {
public:
    // Registers the fields' handlers with `dialog` (its constructor calls this).
    explicit TimeControlFields(ui::Dialog& dialog, ClockSettings clock = ClockSettings::NewGame);
    // Fills the list and shows the settings (for OnInitDialog).
    void Show();

private:
    void PresetChosen();
    void ShowPreset();
    int& Minutes() const;
    int& Increment() const;

    ui::Dialog& dialog_;
    ClockSettings clock_;
};

// The controls the settings give a new game and the games of a new tournament (none when the
// stored numbers are not a control).
TimeControl NewGameSettingsTimeControl();
TimeControl NewTournamentTimeControl();

// The list entries: "Без часов", then the usual controls ("3+2" ...).
int TimeControlListIndex(const TimeControl& control);  // -1 for another control
TimeControl TimeControlOfListIndex(int index);         // index 0 .. kTimeControlPresets.size()
