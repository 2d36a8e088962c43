// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the seven pages of the settings dialog share: a page is a child dialog whose controls
// write their settings (of Opt or the program's own) at once, and whose check boxes each stand for one flag.

#include <vector>

#include "platform/Dialog.h"
#include "settings/ProgramOptions.h"

class SettingsPage : public ui::Dialog {
public:
    using ui::Dialog::Dialog;

protected:
    // Check box `boxId` stands for flag Opt[index]: a click inverts the flag (the box's check
    // mark inverts by itself), and the `governed` controls are enabled exactly while it is 1.
    void BindCheckBox(int boxId, int index, std::vector<int> governed = {});
    // The same for a number of the program's own settings (0 or 1).
    void BindProgramCheckBox(int boxId, ProgramNumberIndex index, std::vector<int> governed = {});
    // Shows every bound flag in its box and applies the enable rules (for OnInitDialog).
    void ShowCheckBoxes();

private:
    struct BoundBox {
        int boxId;
        int* flag;
        std::vector<int> governed;
    };
    void Bind(int boxId, int* flag, std::vector<int> governed);
    void ApplyGoverned(const BoundBox& box);
    std::vector<BoundBox> boxes_;
};
