// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: a tab control with the pages, each a child dialog that writes its
// settings at once. The caller keeps the snapshot that Cancel puts back (RunSettingsCommand).

#include <array>
#include <memory>

#include "platform/Dialog.h"

class SettingsPage;

// The tab selected last; the dialog opens on it. Kept for the program's run only.
extern int LastSettingsTab;

class CSettingsDlg : public ui::Dialog {
public:
    static constexpr int PageCount = 9;

    CSettingsDlg();
    ~CSettingsDlg() override;
    bool OnInitDialog() override;

    // The page of tab `index` (for tests).
    SettingsPage& Page(int index) { return *pages_[index]; }

private:
    // The page a tab's item data names; nullptr for no tab.
    SettingsPage* PageOfTab(int index);

    std::array<std::unique_ptr<SettingsPage>, PageCount> pages_;
};
