// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/EditValue.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "engine/kestrune.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "settings/OptionTable.h"

// Parses the text of an edit into a number and keeps that text and a setting in step. A change of
// the text goes through ReadEditNumber and is either stored or replaced by the setting's present
// value, while an arrow changes the setting first and then rewrites the text. The setting comes in
// by reference; the Option variants pick it and its range with the same index.
int ReadEditNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long long value = 0;
    // The cap is one above INT_MAX so that a minus sign can still reach INT_MIN: "-2147483648"
    // comes through exactly, while "2147483648" is clamped to 2147483647.
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = std::min<long long>(value * 10 + (text[pos] - '0'),
                                    static_cast<long long>(INT_MAX) + 1);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void ShowEditValue(ui::Dialog& page, int editId, int value) {
    page.GetEdit(editId).SetText(std::to_string(value));
}

void ValidateEditValue(ui::Dialog& page, int editId, int& setting, int low, int high) {
    // While the stored value is shown again its own change notification needs no second check;
    // so a stored value outside the bounds cannot start an endless series of messages.
    static bool showingStoredValue = false;
    if (showingStoredValue) return;
    const int value = ReadEditNumber(page.GetEdit(editId).Text());
    // A cleared field reads as 0, so it is refused when low is 0 or more.
    if (low < value && value < high) {
        setting = value;
        return;
    }
    char text[160];
    std::snprintf(text, sizeof text, "%s (от %d до %d)!", "Введите корректное значение", low + 1,
                  high - 1);
    ui::ShowMessage(text, "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, &page);
    showingStoredValue = true;
    ShowEditValue(page, editId, setting);
    showingStoredValue = false;
}

bool StepEditValue(ui::Dialog& page, int editId, int delta, int& setting, int low, int high) {
    if (delta < 0 && setting < high) ++setting;
    if (delta > 0 && setting > low) --setting;
    ShowEditValue(page, editId, setting);
    return true;
}

// Both bounds move out by one because the check excludes them: a row of 1 to 60 is passed as 0 and
// 61, and the message names 1 and 60 again.
void ValidateOptionValue(ui::Dialog& page, int editId, int index) {
    ValidateEditValue(page, editId, Opt[index], OptionTable[index].low - 1,
                      OptionTable[index].high + 1);
}

bool StepOptionValue(ui::Dialog& page, int editId, int delta, int index) {
    return StepEditValue(page, editId, delta, Opt[index], OptionTable[index].low,
                         OptionTable[index].high);
}
