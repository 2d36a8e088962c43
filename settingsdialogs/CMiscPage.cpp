// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CMiscPage.h"

#include "engine/kestrune.h"
#include "res/resource.h"
#include "settingsdialogs/HolidayList.h"
#include "settings/OptionIndex.h"

// Binds four check boxes to flags of Opt and shows the lines of a holiday file in a list. The list
// gets no handler, so a selection there is not stored; the file is read during OnInitDialog.
CMiscPage::CMiscPage() : SettingsPage(IDD_PAGE_MISC) {
    BindCheckBox(IDC_MI_SHOW_MOVES, ShowMoveList);
    BindCheckBox(IDC_MI_SAVE_SETTINGS, SaveSettingsOnExit);
    BindCheckBox(IDC_MI_SAVE_POSITION, SavePositionOnExit);
    BindCheckBox(IDC_MI_ASK_OVERWRITE, AskOverwriteGame);
}

bool CMiscPage::OnInitDialog() {
    ui::ComboBox holidays = GetComboBox(IDC_MI_HOLIDAYS);
    for (const std::string& line : ReadHolidayLines("holidays.chs")) holidays.AddString(line);
    holidays.SetCurSel(0);
    ShowCheckBoxes();
    return true;
}
