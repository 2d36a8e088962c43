// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CSettingsDlg.h"

#include "res/resource.h"
#include "settingsdialogs/CBoardPage.h"
#include "settingsdialogs/CBoardViewPage.h"
#include "settingsdialogs/CLevelPage.h"
#include "settingsdialogs/CMiscPage.h"
#include "settingsdialogs/CMovesPage.h"
#include "settingsdialogs/CPromotionPage.h"
#include "settingsdialogs/CRulesPage.h"
#include "settingsdialogs/SettingsAccessibleNames.h"
#include "settings/SettingsHelpTopics.h"
#include "settingsdialogs/CTournamentPage.h"
#include "settingsdialogs/CTutorialPage.h"

int LastSettingsTab = 0;

namespace {
const char* const TabLabels[CSettingsDlg::PageCount] = {
    "Эффекты", "Ходы",   "Превращение", "Обучение", "Уровень",
    "Турниры", "Разное", "Доска",       "Правила",
};
// Where a page sits inside the tab control, in pixels.
constexpr int PageLeft = 10, PageTop = 45;
}  // namespace

CSettingsDlg::CSettingsDlg() : ui::Dialog(IDD_SETTINGS) {
    HandleTabChanging(IDC_SETTINGS_TABS, [this] {
        if (SettingsPage* page = PageOfTab(GetTabControl(IDC_SETTINGS_TABS).GetCurSel()))
            page->Show(false);
        return true;
    });
    HandleTabChange(IDC_SETTINGS_TABS, [this] {
        LastSettingsTab = GetTabControl(IDC_SETTINGS_TABS).GetCurSel();
        if (SettingsPage* page = PageOfTab(LastSettingsTab)) page->Show(true);
    });
    // The pages' controls find their topics here, in their parent.
    SetSettingsHelpTopics(*this);
}

CSettingsDlg::~CSettingsDlg() = default;

bool CSettingsDlg::OnInitDialog() {
    pages_ = {std::make_unique<CBoardViewPage>(), std::make_unique<CMovesPage>(),
              std::make_unique<CPromotionPage>(), std::make_unique<CTutorialPage>(),
              std::make_unique<CLevelPage>(),     std::make_unique<CTournamentPage>(),
              std::make_unique<CMiscPage>(),      std::make_unique<CBoardPage>(),
              std::make_unique<CRulesPage>()};
    ui::TabControl tabs = GetTabControl(IDC_SETTINGS_TABS);
    for (int i = 0; i < PageCount; ++i) {
        tabs.InsertItem(i, TabLabels[i], reinterpret_cast<std::intptr_t>(pages_[i].get()));
        pages_[i]->CreateChild(*this, IDC_SETTINGS_TABS, PageLeft, PageTop);
        NameSettingsControls(*pages_[i]);
    }
    NameSettingsControls(*this);
    if (LastSettingsTab < 0 || LastSettingsTab >= PageCount) LastSettingsTab = 0;
    tabs.SetCurSel(LastSettingsTab);
    pages_[LastSettingsTab]->Show(true);
    return true;
}

SettingsPage* CSettingsDlg::PageOfTab(int index) {
    if (index < 0 || index >= PageCount) return nullptr;
    return reinterpret_cast<SettingsPage*>(GetTabControl(IDC_SETTINGS_TABS).GetItemData(index));
}
