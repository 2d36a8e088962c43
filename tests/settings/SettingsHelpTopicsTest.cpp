// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the settings pages and of the profile dialog opens a topic the manual has.
#include <gtest/gtest.h>

#include <string>

#include "res/DialogTemplate.h"
#include "res/resource.h"
#include "settingsdialogs/CSettingsDlg.h"
#include "settingsdialogs/SettingsPage.h"
#include "settingsdialogs/CSettingsProfileDlg.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/FileBytes.h"

namespace {

// Asks the settings dialog, its pages and the profile dialog which help topic belongs to a control
// id, and compares the answers with the manual's text. Each test reads the whole manual once and
// searches it for the topics it meets; topic 0 means that a control has no help.
std::string Manual() { return tavlorex::test::ReadBytes(TAVLOREX_MANUAL); }

// The closing quote belongs to the search text: without it, topic 111 would be found in
// "topic-1110".
bool ManualHasTopic(const std::string& manual, int topic) {
    return manual.find("id=\"topic-" + std::to_string(topic) + "\"") != std::string::npos;
}

using SettingsHelpTopics = settings_test::SettingsTest;

TEST_F(SettingsHelpTopics, EveryNamedControlOfThePagesHasATopicInTheManual) {
    const std::string manual = Manual();
    ASSERT_FALSE(manual.empty());
    CSettingsDlg settings;
    settings.Create();
    for (int i = 0; i < CSettingsDlg::PageCount; ++i) {
        SettingsPage& page = settings.Page(i);
        // The ids come from the dialog template, so a control added there with an id of its own
        // fails here until the page gives it a topic. IDC_STATIC is the exception and must give 0.
        for (const res::ControlRow& control :
             res::FindDialogTemplate(page.TemplateId())->controls) {
            const int topic = page.HelpTopicFor(control.id);
            SCOPED_TRACE("control " + std::to_string(control.id) + " of page " +
                         std::to_string(page.TemplateId()));
            if (control.id == IDC_STATIC) {
                EXPECT_EQ(topic, 0);
            } else {
                EXPECT_NE(topic, 0);
                EXPECT_TRUE(ManualHasTopic(manual, topic)) << "topic " << topic;
            }
        }
    }
    for (int id : {IDOK, IDCANCEL, IDC_SETTINGS_TABS})
        EXPECT_EQ(settings.HelpTopicFor(id), 0) << id;
    // Labels and fields share the topic of what they belong to.
    EXPECT_EQ(settings.HelpTopicFor(IDC_MV_LIMIT), IDC_MV_LIMIT_LABEL);
    // In these two pairs the label takes the field's id as its topic, the reverse of the pair
    // above, where the field takes the label's.
    EXPECT_EQ(settings.HelpTopicFor(IDC_TP_COUNT_LABEL), IDC_TP_COUNT);
    EXPECT_EQ(settings.HelpTopicFor(IDC_MI_HOLIDAYS_LABEL), IDC_MI_HOLIDAYS);
    settings.EndDialog(IDOK);
}

TEST_F(SettingsHelpTopics, TheProfileDialogsControlsShareThreeTopics) {
    const std::string manual = Manual();
    CSettingsProfileDlg profile;
    const std::pair<int, int> expected[] = {
        {IDC_SP_PROMPT, 1110},  {IDC_SP_PROMPT_END, 1110}, {IDC_SP_NAME, 1110},
        {IDC_SP_DEFAULT, 1114}, {IDC_SP_CANCEL, 1113},     {IDOK, 0},
    };
    for (const auto& [id, topic] : expected) {
        EXPECT_EQ(profile.HelpTopicFor(id), topic) << id;
        if (topic) {
            EXPECT_TRUE(ManualHasTopic(manual, topic)) << topic;
        }
    }
}

}  // namespace
