// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric fields of the settings pages: an edit shows a setting, every change of its text is
// checked against exclusive bounds, and its up-down control steps the setting within inclusive
// bounds.

#include <string_view>

namespace ui {
class Dialog;
}

// The number a field's text stands for: leading blanks skipped, an optional sign, then the digits
// up to the first other character; 0 without digits. Far too long numbers saturate.
int ReadEditNumber(std::string_view text);

// Sets the text of edit `editId` of `page` to `value` in decimal.
void ShowEditValue(ui::Dialog& page, int editId, int value);

// For the change notification of edit `editId`: a number with low < number < high becomes the
// setting; any other is refused with a message and the setting is shown again.
void ValidateEditValue(ui::Dialog& page, int editId, int& setting, int low, int high);

// For the arrows of the edit's up-down control (delta -1 the upper arrow, +1 the lower one):
// steps the setting within low..high and shows it. Returns true: the control may go on.
bool StepEditValue(ui::Dialog& page, int editId, int delta, int& setting, int low, int high);

// The two above for Opt[index], within the range the settings table gives it.
void ValidateOptionValue(ui::Dialog& page, int editId, int index);
bool StepOptionValue(ui::Dialog& page, int editId, int delta, int index);
