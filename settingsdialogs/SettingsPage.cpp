// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/SettingsPage.h"

#include "engine/kestrune.h"

void SettingsPage::BindCheckBox(int boxId, int index, std::vector<int> governed) {
    Bind(boxId, &Opt[index], std::move(governed));
}

void SettingsPage::BindProgramCheckBox(int boxId, ProgramNumberIndex index,
                                       std::vector<int> governed) {
    Bind(boxId, &ProgramOpt.numbers[index], std::move(governed));
}

void SettingsPage::Bind(int boxId, int* flag, std::vector<int> governed) {
    boxes_.push_back({boxId, flag, std::move(governed)});
    // The handler holds its own copy of the entry, since a later push_back may move the elements
    // of boxes_ and leave a reference dangling; the copied pointer still reaches the live setting.
    HandleCommand(boxId, [this, box = boxes_.back()] {
        *box.flag = *box.flag == 0 ? 1 : 0;
        ApplyGoverned(box);
    });
}

// Covers only the boxes bound so far, so the Bind calls must come first.
void SettingsPage::ShowCheckBoxes() {
    for (const BoundBox& box : boxes_) {
        GetButton(box.boxId).SetCheck(*box.flag != 0 ? 1 : 0);
        ApplyGoverned(box);
    }
}

void SettingsPage::ApplyGoverned(const BoundBox& box) {
    for (int id : box.governed) GetControl(id).Enable(*box.flag == 1);
}
