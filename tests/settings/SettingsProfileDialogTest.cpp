// SPDX-License-Identifier: GPL-3.0-or-later
// The commands "Сохранить настройки" and "Загрузить настройки" with the profile dialog, and the
// exit save, as a user meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/ScriptedUserGTest.h"
#include "platform/SettingsStore.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settingsdialogs/SettingsCommands.h"
#include "settingsdialogs/SettingsProfiles.h"
#include "tests/settings/SettingsFixture.h"

namespace {

using ui::test::DialogDriver;

// Plays a user's answers to the profile dialog through the save and load commands, runs the exit
// save, and checks the options and the store afterwards. A script is queued with RunDialog first
// and runs when the command opens the dialog, so options set between the two are still the ones
// saved. Restart puts the options back to factory values but leaves the store alone, so changed
// values that return afterwards came from the default profile.
class ProfileDialog : public settings_test::SettingsTest {
protected:
    static std::vector<std::string> ListedNames(DialogDriver& d) {
        ui::ComboBox names = d.dialog().GetComboBox(IDC_SP_NAME);
        std::vector<std::string> listed;
        for (int i = 0; i < names.GetCount(); ++i) listed.push_back(names.GetItemText(i));
        return listed;
    }
    static int DefaultBoxCheck(DialogDriver& d) {
        return d.dialog().GetButton(IDC_SP_DEFAULT).GetCheck();
    }
    static bool DefaultBoxEnabled(DialogDriver& d) {
        return d.dialog().GetControl(IDC_SP_DEFAULT).IsEnabled();
    }

    // Saves the current settings under `name` through the command, as the default or not.
    static void SaveAs(const std::string& name, bool asDefault) {
        ui::test::ScriptedUser user;
        // The name goes in before the box is set, because the box is disabled while the name is
        // empty and takes its state from the name typed. The script can capture by reference, as
        // the command below runs it before this method returns.
        user.RunDialog(IDD_SETTINGS_PROFILE, [&](DialogDriver& d) {
            d.SetText(IDC_SP_NAME, name);
            d.SetCheck(IDC_SP_DEFAULT, asDefault);
            d.Click(IDOK);
        });
        SaveSettingsCommand();
    }

    // A new start of the program: factory settings, then the start-up load.
    static void Restart() {
        Reset();
        LoadDefaultSettings();
    }
};

TEST_F(ProfileDialog, SavedDefaultProfileIsInForceAfterARestartAndPreselected) {
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        EXPECT_EQ(d.dialog().Title(), "Сохранение настроек");
        EXPECT_EQ(d.dialog().GetEdit(IDC_SP_PROMPT_END).Text(), "сохранения:");
        EXPECT_FALSE(DefaultBoxEnabled(d)) << "no default profile yet";
        d.SetText(IDC_SP_NAME, "Турнирный");
        EXPECT_TRUE(DefaultBoxEnabled(d));
        EXPECT_EQ(DefaultBoxCheck(d), 0);
        d.Click(IDC_SP_DEFAULT);
        d.Click(IDOK);
    });
    Opt[ShowMoveList] = 0;
    // The option and the engine's own level are separate variables, so both are set here to keep
    // them equal.
    Opt[SearchDepth] = Deep_Look = 4;
    SaveSettingsCommand();
    EXPECT_EQ(StoredDefaultName(), "Турнирный");

    Restart();
    EXPECT_EQ(Opt[ShowMoveList], 0);
    EXPECT_EQ(Deep_Look, 4);

    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        EXPECT_EQ(d.dialog().Title(), "Загрузка настроек");
        EXPECT_EQ(d.dialog().GetEdit(IDC_SP_PROMPT_END).Text(), "загрузки:");
        EXPECT_EQ(ListedNames(d), std::vector<std::string>{"Турнирный"});
        EXPECT_EQ(d.dialog().GetComboBox(IDC_SP_NAME).GetCurSel(), 0);
        EXPECT_EQ(d.dialog().GetComboBox(IDC_SP_NAME).Text(), "Турнирный");
        EXPECT_EQ(DefaultBoxCheck(d), 1);
        d.Click(IDC_SP_CANCEL);
    });
    // The stored profile holds 0, so a load that happened in spite of Cancel would turn this 1
    // into 0.
    Opt[ShowMoveList] = 1;
    LoadSettingsCommand();
    EXPECT_EQ(Opt[ShowMoveList], 1) << "Cancel loads nothing";
    EXPECT_EQ(StoredDefaultName(), "Турнирный");
}

TEST_F(ProfileDialog, UncheckingTheDefaultsBoxRemovesTheDefault) {
    Opt[ShowMoveList] = 0;
    SaveAs("Мой", true);
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        EXPECT_EQ(d.dialog().GetComboBox(IDC_SP_NAME).Text(), "Мой");
        EXPECT_EQ(DefaultBoxCheck(d), 1);
        // The box starts checked because the preselected name is the default's. Clicking clears
        // it, and OK then saves the profile and removes the default name from the store.
        d.Click(IDC_SP_DEFAULT);
        EXPECT_EQ(DefaultBoxCheck(d), 0);
        d.Click(IDOK);
    });
    SaveSettingsCommand();
    EXPECT_FALSE(StoredDefaultName().has_value());
    Restart();
    EXPECT_EQ(Opt[ShowMoveList], 1) << "no default profile: factory settings";
}

TEST_F(ProfileDialog, TheBoxFollowsTheNameTyped) {
    SaveAs("Альфа", true);
    SaveAs("Бета", false);
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        EXPECT_EQ(ListedNames(d), (std::vector<std::string>{"Альфа", "Бета"}));
        d.SetText(IDC_SP_NAME, "Бета");
        EXPECT_EQ(DefaultBoxCheck(d), 0);
        d.SetText(IDC_SP_NAME, "альфа");
        EXPECT_EQ(DefaultBoxCheck(d), 0) << "the default's name compares with case";
        d.SetText(IDC_SP_NAME, "Альфа");
        EXPECT_EQ(DefaultBoxCheck(d), 1);
        d.SetText(IDC_SP_NAME, "");
        EXPECT_FALSE(DefaultBoxEnabled(d));
        // Index 1 is "Бета", which is not the default: choosing from the list must enable and
        // clear the box just as typing does.
        d.Select(IDC_SP_NAME, 1);
        EXPECT_TRUE(DefaultBoxEnabled(d));
        EXPECT_EQ(DefaultBoxCheck(d), 0);
        d.Click(IDC_SP_DEFAULT);  // "Бета" becomes the default
        d.Click(IDOK);
    });
    // Both profiles were saved with the factory interval of 1, so 11 is a marker that only a real
    // load replaces.
    Opt[AutosaveInterval] = 11;
    LoadSettingsCommand();
    EXPECT_EQ(StoredDefaultName(), "Бета");
    EXPECT_EQ(Opt[AutosaveInterval], 1) << "the profile's value was loaded";
}

TEST_F(ProfileDialog, A25CharacterNameIsKeptWholeAndA26CharacterNameRefused) {
    const std::string name25 = "Профиль для долгих партий";  // 25 characters
    // The limit counts characters, not bytes: in UTF-8 this name takes 47 bytes, two for each of
    // its 22 Cyrillic letters and one for each of its three spaces.
    ASSERT_EQ(store::CharacterCount(name25), 25);
    Opt[AutosaveInterval] = 25;
    SaveAs(name25, true);
    Restart();
    EXPECT_EQ(Opt[AutosaveInterval], 25);
    EXPECT_EQ(StoredDefaultName(), name25);

    ui::test::ScriptedUser user;
    user.RunDialog(IDD_SETTINGS_PROFILE, [&](DialogDriver& d) {
        d.SetText(IDC_SP_NAME, name25 + "!");
        d.Click(IDOK);
        EXPECT_TRUE(d.dialog().IsOpen()) << "a 26-character name ends nothing";
        d.SetText(IDC_SP_NAME, name25);
        d.Click(IDOK);
    });
    // One answer is queued for the one refusal. The second OK passes with the 25-character name
    // and writes over the profile saved earlier, which is why a single subkey remains.
    user.AnswerMessage(ui::AnswerOk, "Введите не более 25 символов.");
    SaveSettingsCommand();
    EXPECT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(store::OpenStoreKey({"Software", "Tavlorex", "Version 8.28"}).SubkeyCount(), 1);
}

TEST_F(ProfileDialog, LoadingNeedsTheBeginningOfAnExistingName) {
    SaveAs("Вечерний", false);
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        d.Click(IDOK);
        EXPECT_TRUE(d.dialog().IsOpen()) << "an empty name ends nothing";
        d.SetText(IDC_SP_NAME, "Утренний");
        d.Click(IDOK);
        EXPECT_TRUE(d.dialog().IsOpen()) << "no listed name begins so";
        // The dialog accepts this as the beginning of "Вечерний", but the command then loads the
        // profile named exactly "ВЕЧ". None exists, so an empty one is created beside the first,
        // and the interval stays at 5 instead of becoming the stored 1.
        d.SetText(IDC_SP_NAME, "ВЕЧ");  // the beginning, in any case, passes
        d.Click(IDOK);
    });
    Opt[AutosaveInterval] = 5;
    LoadSettingsCommand();
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(Opt[AutosaveInterval], 5) << "the profile of exactly the typed name holds nothing";
    const store::StoreKey settings = store::OpenStoreKey({"Software", "Tavlorex", "Version 8.28"});
    EXPECT_EQ(settings.SubkeyCount(), 2) << "it was created, empty";
    EXPECT_EQ(settings.SubkeyName(0), "ВЕЧ");
}

TEST_F(ProfileDialog, SavingTakesAnyNewName) {
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        d.Click(IDOK);
        EXPECT_TRUE(d.dialog().IsOpen()) << "an empty name ends nothing";
        d.SetText(IDC_SP_NAME, "Совсем новый");
        d.Click(IDOK);
    });
    SaveSettingsCommand();
    EXPECT_EQ(store::OpenStoreKey({"Software", "Tavlorex", "Version 8.28", "Совсем новый"})
                  .ReadNumber(OptionTable[MaxHalfMoves].valueName),
              250);
}

TEST_F(ProfileDialog, LoadingDuringALongerGameRaisesTheLimit) {
    SaveAs("Короткий", false);  // 250 half-moves
    Opt[MaxHalfMoves] = 400;
    // Sets up a game in progress: room for 400 half-moves, 300 of them played. The profile's limit
    // of 250 would drop the records of 50 played half-moves, so the load settles on 300, the
    // number played, and not on 250 or the earlier 400.
    ResizeStepRecords(250, 400);
    How_Many_Steps = 300;
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        d.Select(IDC_SP_NAME, 0);
        d.Click(IDOK);
    });
    user.AnswerMessage(
        ui::AnswerOk,
        "Число полуходов в загруженных настройках\nбыло меньше числа произведенных полуходов\n"
        "и увеличено до этого числа.");
    LoadSettingsCommand();
    EXPECT_EQ(Opt[MaxHalfMoves], 300);
    EXPECT_EQ(StepRecords.size(), 300u);
}

TEST_F(ProfileDialog, ExitSaveWritesTheAutomaticProfileAndMakesItTheDefault) {
    SaveSettingsAtExit();  // switched off: nothing is written
    EXPECT_FALSE(std::filesystem::exists(folder.StoreFile()));

    // Another default is set first, to show that the exit save takes its place even when the user
    // has chosen one.
    SaveAs("Другой", true);
    Opt[SaveSettingsOnExit] = 1;
    Opt[TargetSquareColour] = 7;
    SaveSettingsAtExit();
    EXPECT_EQ(StoredDefaultName(), "Автосохранение");
    Restart();
    EXPECT_EQ(Opt[TargetSquareColour], 7);
    // The switch is itself a saved option, so the exit save stays on after the next start.
    EXPECT_EQ(Opt[SaveSettingsOnExit], 1);
}

TEST_F(ProfileDialog, ContextHelpShowsTheControlsTopic) {
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_SETTINGS_PROFILE, [](DialogDriver& d) {
        // With an empty name the default box is disabled, so a name is typed before the box is
        // given the focus.
        d.SetText(IDC_SP_NAME, "x");
        for (int id : {IDC_SP_NAME, IDC_SP_DEFAULT, IDC_SP_CANCEL, IDOK}) {
            d.Focus(id);
            d.PressKey(res::KeyF1);
        }
        d.Click(IDC_SP_CANCEL);
    });
    SaveSettingsCommand();
    EXPECT_EQ(user.HelpShown(), (std::vector<int>{1110, 1114, 1113})) << "OK has no topic";
}

}  // namespace
