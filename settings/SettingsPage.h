// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the seven pages of the settings dialog share: a page is a child dialog whose controls
// write their settings of Opt at once, and whose check boxes each stand for one flag.

#include <vector>

#include "platform/Dialog.h"

class SettingsPage : public ui::Dialog {
public:
    using ui::Dialog::Dialog;

protected:
    // Check box `boxId` stands for flag Opt[index]: a click inverts the flag (the box's check
    // mark inverts by itself), and the `governed` controls are enabled exactly while it is 1.
    void BindCheckBox(int boxId, int index, std::vector<int> governed = {});
    // Shows every bound flag in its box and applies the enable rules (for OnInitDialog).
    void ShowCheckBoxes();

private:
    struct BoundBox {
        int boxId;
        int index;
        std::vector<int> governed;
    };
    void ApplyGoverned(const BoundBox& box);
    std::vector<BoundBox> boxes_;
};
