// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsPage.h"

#include "engine/kestrune.h"

// Ties check boxes to flags of Opt: BindCheckBox records a box with its click handler, and
// ShowCheckBoxes later brings box and governed controls in line with the flag.
void SettingsPage::BindCheckBox(int boxId, int index, std::vector<int> governed) {
    boxes_.push_back({boxId, index, std::move(governed)});
    // The handler holds its own copy, since a later push_back may move the elements of boxes_.
    HandleCommand(boxId, [this, box = boxes_.back()] {
        Opt[box.index] = Opt[box.index] == 0 ? 1 : 0;
        ApplyGoverned(box);
    });
}

void SettingsPage::ShowCheckBoxes() {
    for (const BoundBox& box : boxes_) {
        GetButton(box.boxId).SetCheck(Opt[box.index] != 0 ? 1 : 0);
        ApplyGoverned(box);
    }
}

void SettingsPage::ApplyGoverned(const BoundBox& box) {
    for (int id : box.governed) GetControl(id).Enable(Opt[box.index] == 1);
}
