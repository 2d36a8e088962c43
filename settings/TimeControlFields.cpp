// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TimeControlFields.h"

#include "res/resource.h"
#include "settings/EditValue.h"
#include "settings/ProgramOptions.h"

namespace {
// Keeps a preset list, two number edits and the stored clock settings in agreement. Choosing a
// preset writes both numbers and rewrites the edits; editing a number stores it and then selects
// the list entry that matches the stored pair. The settings in ProgramOpt are the only state the
// two directions share, and the ClockSettings value given at construction decides which pair of
// them is used.
constexpr int kPresetCount = static_cast<int>(kTimeControlPresets.size());
constexpr int kOtherIndex = kPresetCount + 1;  // "Другой"
}  // namespace

TimeControl NewGameSettingsTimeControl() {
    return ValidTimeControl(ProgramOpt.numbers[ClockMinutes], ProgramOpt.numbers[ClockIncrement])
        .value_or(TimeControl{});
}

TimeControl NewTournamentTimeControl() {
    return ValidTimeControl(ProgramOpt.numbers[TournamentClockMinutes],
                            ProgramOpt.numbers[TournamentClockIncrement])
        .value_or(TimeControl{});
}

// Entry 0 is no clock, so preset i stands at i + 1; TimeControlOfListIndex takes the 1 off again.
int TimeControlListIndex(const TimeControl& control) {
    if (!control.On()) return 0;
    for (int i = 0; i < kPresetCount; ++i)
        if (kTimeControlPresets[static_cast<std::size_t>(i)] == control) return i + 1;
    return -1;
}

TimeControl TimeControlOfListIndex(int index) {
    // The entry "Другой" lies past the presets and has no control of its own, so it gives the same
    // empty control as entry 0.
    if (index <= 0 || index > kPresetCount) return {};
    return kTimeControlPresets[static_cast<std::size_t>(index - 1)];
}

// The handlers capture this, so the object has to live as long as the dialog can call them.
TimeControlFields::TimeControlFields(ui::Dialog& dialog, ClockSettings clock)
    : dialog_(dialog), clock_(clock) {
    dialog.HandleSelChange(IDC_CLOCK_PRESET, [this] { PresetChosen(); });
    dialog.HandleEditChange(IDC_CLOCK_MINUTES, [this] {
        // The bounds are exclusive: -1 admits 0, and the maximum plus one admits the maximum
        // itself.
        ValidateEditValue(dialog_, IDC_CLOCK_MINUTES, Minutes(), -1, kMaxClockMinutes + 1);
        ShowPreset();
    });
    dialog.HandleEditChange(IDC_CLOCK_INCREMENT, [this] {
        ValidateEditValue(dialog_, IDC_CLOCK_INCREMENT, Increment(), -1, kMaxClockIncrement + 1);
        ShowPreset();
    });
    if (clock_ == ClockSettings::NewGame)
        dialog.HandleCommand(IDC_CLOCK_ASK, [this] {
            ProgramOpt.numbers[AskTimeControl] =
                dialog_.GetButton(IDC_CLOCK_ASK).GetCheck() == 1 ? 1 : 0;
        });
}

// Returns a reference into ProgramOpt, so an assignment through it changes the setting at once.
int& TimeControlFields::Minutes() const {
    return ProgramOpt
        .numbers[clock_ == ClockSettings::NewGame ? ClockMinutes : TournamentClockMinutes];
}

int& TimeControlFields::Increment() const {
    return ProgramOpt
        .numbers[clock_ == ClockSettings::NewGame ? ClockIncrement : TournamentClockIncrement];
}

void TimeControlFields::Show() {
    const bool newGame = clock_ == ClockSettings::NewGame;
    dialog_.NameControls({
        {IDC_CLOCK_PRESET, newGame ? "Часы новой партии" : "Часы в партиях нового турнира",
         "Без часов, обычный контроль или другой"},
        {IDC_CLOCK_MINUTES, "Минут на партию", "Время каждой стороны в начале партии"},
        {IDC_CLOCK_INCREMENT, "Секунд за ход", "Добавка к времени после каждого хода"},
    });
    ui::ComboBox list = dialog_.GetComboBox(IDC_CLOCK_PRESET);
    // Emptied first, so that a second Show does not double the entries.
    list.ResetContent();
    // Runs up to and including kPresetCount: with 3 presets it adds entries 0 to 3, and "Другой"
    // lands on 4, which is kOtherIndex.
    for (int i = 0; i <= kPresetCount; ++i)
        list.AddString(TimeControlText(TimeControlOfListIndex(i)));
    list.AddString("Другой");
    ShowEditValue(dialog_, IDC_CLOCK_MINUTES, Minutes());
    ShowEditValue(dialog_, IDC_CLOCK_INCREMENT, Increment());
    if (newGame)
        dialog_.GetButton(IDC_CLOCK_ASK).SetCheck(ProgramOpt.numbers[AskTimeControl] != 0 ? 1 : 0);
    ShowPreset();
}

void TimeControlFields::PresetChosen() {
    const int index = dialog_.GetComboBox(IDC_CLOCK_PRESET).GetCurSel();
    // Without a preset the stored numbers stay as they are, and the focus moves to the minutes for
    // typing.
    if (index < 0 || index == kOtherIndex) {
        dialog_.GetControl(IDC_CLOCK_MINUTES).SetFocus();
        return;
    }
    const TimeControl control = TimeControlOfListIndex(index);
    // Both numbers are stored before either edit is rewritten: the rewriting sets off the change
    // handlers, and their ShowPreset would otherwise compare the new minutes with the old
    // increment.
    Minutes() = control.minutes;
    Increment() = control.increment;
    ShowEditValue(dialog_, IDC_CLOCK_MINUTES, control.minutes);
    ShowEditValue(dialog_, IDC_CLOCK_INCREMENT, control.increment);
}

// The list names the control the fields hold: a usual one, none, or "Другой".
void TimeControlFields::ShowPreset() {
    const int index =
        TimeControlListIndex(clock_ == ClockSettings::NewGame ? NewGameSettingsTimeControl()
                                                              : NewTournamentTimeControl());
    dialog_.GetComboBox(IDC_CLOCK_PRESET).SetCurSel(index < 0 ? kOtherIndex : index);
}
