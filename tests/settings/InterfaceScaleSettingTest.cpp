// SPDX-License-Identifier: GPL-3.0-or-later
// The interface scale: chosen on the page "Эффекты", kept in the profiles, and read at start-up
// from the default profile before any window exists.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/SettingsStore.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/resource.h"
#include "settingsdialogs/CSettingsDlg.h"
#include "settingsdialogs/InterfaceScaleChoice.h"
#include "settings/ProgramOptions.h"
#include "settingsdialogs/SettingsCommands.h"
#include "settingsdialogs/SettingsPage.h"
#include "settingsdialogs/SettingsProfiles.h"
#include "tests/settings/SettingsFixture.h"

namespace {

using ui::test::DialogDriver;

class InterfaceScaleSetting : public settings_test::SettingsTest {
protected:
    // A scale of nullopt makes a profile without the value, which is not the same as a stored 0.
    // The function returns void because ASSERT_TRUE needs that; when it fails it leaves only this
    // helper, and the calling test goes on.
    static void StoreProfile(const std::string& name, std::optional<int> scale) {
        store::StoreKey profile =
            store::CreateStoreKey({"Software", "Tavlorex", "Version 8.28", name});
        if (scale) profile.WriteNumber("Масштаб", *scale);
        ASSERT_TRUE(profile.Close());
    }
    // The name goes into the key above the profiles and is not checked against them, so a test can
    // name a profile that does not exist.
    static void StoreDefaultName(const std::string& name) {
        store::StoreKey settings = store::CreateStoreKey({"Software", "Tavlorex", "Version 8.28"});
        settings.WriteString("DefaultName", name);
        ASSERT_TRUE(settings.Close());
    }
};

// 0 means the desktop's scale, and whatever is not an offered scale ends there: 150 comes back as
// 150, but 137 and -125 as 0.
TEST_F(InterfaceScaleSetting, StartUpTakesTheDefaultProfilesScaleWhenItIsOffered) {
    struct Case {
        const char* what;
        const char* defaultName;  // nullptr: no "DefaultName"
        std::optional<int> stored;
        int expected;
    } const cases[] = {
        {"a stored scale", "Крупно", 150, 150},
        {"the desktop's", "Крупно", 0, 0},
        {"a scale not offered", "Крупно", 137, 0},
        {"a negative number", "Крупно", -125, 0},
        {"a profile without the value", "Крупно", std::nullopt, 0},
        {"no default profile", nullptr, 200, 0},
        {"a default naming no profile", "Другой", 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case hides the fixture's and keeps cases apart. In a shared one,
        // "no default profile" would still find the name "Крупно" stored by the cases before it,
        // and would give 200.
        settings_test::ConfigFolder folder;
        StoreProfile("Крупно", c.stored);
        if (c.defaultName) StoreDefaultName(c.defaultName);
        EXPECT_EQ(StartupInterfaceScale(), c.expected);
    }
    settings_test::ConfigFolder empty;
    EXPECT_EQ(StartupInterfaceScale(), 0) << "no store at all";
    EXPECT_FALSE(std::filesystem::exists(empty.StoreFile())) << "the read writes nothing";
}

TEST_F(InterfaceScaleSetting, ADamagedStoreGivesTheDesktopsScaleAndIsStillReportedOnce) {
    // Here `folder` is the fixture's own, not a local one as in the test above.
    folder.WriteStoreFile("this is no settings store\n");
    EXPECT_EQ(StartupInterfaceScale(), 0);
    // The start-up load that follows tells the user, as without the early read.
    ui::test::ScriptedUser user;
    // The user is made after the early read, so the one message it records can come only from
    // LoadDefaultSettings.
    user.AnswerMessage(ui::AnswerOk);
    LoadDefaultSettings();
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_NE(user.Messages()[0].text.find("поврежден"), std::string::npos);
}

TEST_F(InterfaceScaleSetting, ThePageOffersTheScalesAndAProfileKeepsTheChoice) {
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_SETTINGS, [](DialogDriver& d) {
        // The cast holds because SettingsCommand opens this template as a CSettingsDlg. Each page
        // is a dialog of its own, so its controls need a second driver made from the page.
        auto& settings = static_cast<CSettingsDlg&>(d.dialog());
        d.Select(IDC_SETTINGS_TABS, 0);
        DialogDriver page(settings.Page(0));
        ui::ComboBox scales = page.dialog().GetComboBox(IDC_BV_SCALE);
        ASSERT_EQ(scales.GetCount(), 5);
        const char* const texts[] = {"Как в системе", "100 %", "125 %", "150 %", "200 %"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(scales.GetItemText(i), texts[i]);
        EXPECT_EQ(scales.GetCurSel(), 0);
        EXPECT_EQ(page.dialog().GetControl(IDC_BV_SCALE_LABEL).Text(),
                  "Масштаб (после перезапуска):");
        // Entry 3 is "150 %". The choice reaches ProgramOpt at once, before OK, which is why
        // Cancel has to restore the old value.
        page.Select(IDC_BV_SCALE, 3);
        EXPECT_EQ(ProgramOpt.numbers[InterfaceScale], 150);
        d.Click(IDCANCEL);
    });
    // The command runs the dialog to its end, so its script has to be queued beforehand.
    SettingsCommand();
    EXPECT_EQ(ProgramOpt.numbers[InterfaceScale], 0) << "Отмена puts the scale back";

    user.RunDialog(IDD_SETTINGS, [](DialogDriver& d) {
        auto& settings = static_cast<CSettingsDlg&>(d.dialog());
        d.Select(IDC_SETTINGS_TABS, 0);
        DialogDriver(settings.Page(0)).Select(IDC_BV_SCALE, 4);
        d.Click(IDOK);
    });
    SettingsCommand();
    EXPECT_EQ(ProgramOpt.numbers[InterfaceScale], 200);
    // MakeDefault also stores the name as the default one. Both are needed, as
    // StartupInterfaceScale reads the stored default profile and not ProgramOpt.
    TransferSettings("Крупно", Direction::Save, MakeDefault);
    EXPECT_EQ(StartupInterfaceScale(), 200) << "the next start takes it";

    // The page shows the loaded scale; one not offered shows as the desktop's.
    for (const auto& [stored, shown] : {std::pair{125, 2}, std::pair{137, 0}}) {
        // The value is set directly, past the list, so that one the page does not offer can be
        // tried: 125 is entry 2, while 137 has no entry and shows as entry 0.
        ProgramOpt.numbers[InterfaceScale] = stored;
        user.RunDialog(IDD_SETTINGS, [shown = shown](DialogDriver& d) {
            auto& settings = static_cast<CSettingsDlg&>(d.dialog());
            d.Select(IDC_SETTINGS_TABS, 0);
            EXPECT_EQ(settings.Page(0).GetComboBox(IDC_BV_SCALE).GetCurSel(), shown);
            d.Click(IDCANCEL);
        });
        SettingsCommand();
    }
}

}  // namespace
