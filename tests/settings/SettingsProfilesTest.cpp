// SPDX-License-Identifier: GPL-3.0-or-later
// Copying the settings to and from named profiles, the default profile and the start-up load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/ScriptedUserGTest.h"
#include "platform/SettingsStore.h"
#include "settingsdialogs/SettingsProfiles.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/UnwritableFolder.h"

namespace {

using settings_test::FactorySettings;

// Calls TransferSettings and LoadDefaultSettings directly, without the profile dialog, to pin down
// what a save writes, what a load accepts and when the default name changes. Values go from Opt
// into a key named after the profile and back; on the way back a value out of range is refused
// with a message and the current setting stays. A load also keeps Deep_Look equal to the search
// depth and StepRecords as long as the half-move limit. Answers to expected messages are queued in
// a ScriptedUser before the call that brings them up.
class SettingsProfiles : public settings_test::SettingsTest {
protected:
    static store::KeyPath ProfilePath(const std::string& name) {
        return {"Software", "Tavlorex", "Version 8.28", name};
    }
    // Writes one value into a profile as a hand-edited store would hold it.
    static void StoreValue(const std::string& profile, int index, int value) {
        // Creating a key that already exists keeps its values, so several calls can build up one
        // profile. No range is checked here, which lets a test store what a load must refuse.
        store::CreateStoreKey(ProfilePath(profile))
            .WriteNumber(OptionTable[index].valueName, value);
    }
};

const char* const RaisedLimitMessage =
    "Число полуходов в загруженных настройках\nбыло меньше числа произведенных полуходов\n"
    "и увеличено до этого числа.";

TEST_F(SettingsProfiles, SavedSettingsComeBackUnderTheirValueNames) {
    // 160 goes with the 2 on the next line: a load accepts these two options only as 2 with 160 or
    // 0 with 138, so changing just one of them here would make the load below refuse both.
    Opt[PieceIconBase] = 160;
    Opt[DarkSquareColour] = 2;
    Opt[MaxHalfMoves] = 321;
    Opt[SearchDepth] = 5;
    Opt[StartSquareColour] = 11;
    Opt[AskOverwriteGame] = 0;
    TransferSettings("Вечерний", Direction::Save, KeepDefault);

    const store::StoreKey profile = store::OpenStoreKey(ProfilePath("Вечерний"));
    ASSERT_TRUE(profile.IsOpen());
    EXPECT_EQ(profile.ReadNumber("Режим прорисовки"), 160);
    EXPECT_EQ(profile.ReadNumber("Максимальное число полуходов"), 321);
    EXPECT_EQ(profile.ReadNumber("Запрос при сохранении под именем существующей партии"), 0);
    for (int n = 0; n < OptionCount; ++n)
        EXPECT_EQ(profile.ReadNumber(OptionTable[n].valueName), Opt[n]) << n;
    EXPECT_FALSE(StoredDefaultName().has_value());

    FactorySettings();
    TransferSettings("вечерний", Direction::Load, KeepDefault);  // names match without case
    EXPECT_EQ(Opt[PieceIconBase], 160);
    EXPECT_EQ(Opt[DarkSquareColour], 2);
    EXPECT_EQ(Opt[MaxHalfMoves], 321);
    EXPECT_EQ(StepRecords.size(), 321u);
    EXPECT_EQ(Opt[StartSquareColour], 11);
    EXPECT_EQ(Opt[AskOverwriteGame], 0);
    EXPECT_EQ(Opt[SearchDepth], 5);
    EXPECT_EQ(Deep_Look, 5) << "the engine's level follows the loaded one";
}

TEST_F(SettingsProfiles, DefaultActionsWriteAndRemoveTheDefaultName) {
    TransferSettings("Первый", Direction::Save, MakeDefault);
    EXPECT_EQ(StoredDefaultName(), "Первый");
    // "Второй" was never saved: the load creates it empty and still makes it the default.
    TransferSettings("Второй", Direction::Load, MakeDefault);
    EXPECT_EQ(StoredDefaultName(), "Второй");
    TransferSettings("Первый", Direction::Save, KeepDefault);
    EXPECT_EQ(StoredDefaultName(), "Второй");
    // The default at this point is "Второй", yet saving "Первый" with RemoveDefault removes it.
    // The action clears whatever default stands, not just one of the same name.
    TransferSettings("Первый", Direction::Save, RemoveDefault);
    EXPECT_FALSE(StoredDefaultName().has_value());
}

TEST_F(SettingsProfiles, LoadingANewNameCreatesAnEmptyProfileAndChangesNothing) {
    Opt[AutosaveInterval] = 7;
    TransferSettings("Пустой", Direction::Load, KeepDefault);
    EXPECT_EQ(Opt[AutosaveInterval], 7);
    const store::StoreKey profile = store::OpenStoreKey(ProfilePath("Пустой"));
    ASSERT_TRUE(profile.IsOpen());
    EXPECT_FALSE(profile.ReadNumber(OptionTable[AutosaveInterval].valueName).has_value());
}

TEST_F(SettingsProfiles, StartUpLoadsTheDefaultProfile) {
    Opt[ShowMoveList] = 0;
    Opt[SearchDepth] = Deep_Look = 3;
    TransferSettings("Мой профиль", Direction::Save, MakeDefault);
    Reset();  // a new start

    LoadDefaultSettings();
    EXPECT_EQ(Opt[ShowMoveList], 0);
    EXPECT_EQ(Opt[SearchDepth], 3);
    EXPECT_EQ(Deep_Look, 3);
    EXPECT_EQ(StoredDefaultName(), "Мой профиль");
}

TEST_F(SettingsProfiles, StartUpWithoutADefaultKeepsTheFactorySettings) {
    LoadDefaultSettings();  // the first start makes the key
    EXPECT_TRUE(store::OpenStoreKey({"Software", "Tavlorex", "Version 8.28"}).IsOpen());
    for (int n = 0; n < OptionCount; ++n) EXPECT_EQ(Opt[n], OptionTable[n].defaultValue) << n;
}

// A "DefaultName" the profile dialog could not have written is no default.
TEST_F(SettingsProfiles, StartUpIgnoresADefaultNameOfNoProfileName) {
    const std::string longest(25, 'x'), tooLong(26, 'y');
    for (const std::string& name : {longest, tooLong, std::string()}) {
        // Each profile stores 0 against a factory value of 1, so a 0 after the restart shows that
        // the default name was accepted. A name of 25 characters passes and one of 26 does not.
        StoreValue(name.empty() ? "z" : name, ShowMoveList, 0);
        store::CreateStoreKey({"Software", "Tavlorex", "Version 8.28"})
            .WriteString("DefaultName", name);
        Reset();
        LoadDefaultSettings();
        EXPECT_EQ(Opt[ShowMoveList], name == longest ? 0 : 1) << name.size() << " characters";
    }
}

TEST_F(SettingsProfiles, LoadingDuringALongerGameRaisesTheLimitWithAMessage) {
    StoreValue("Короткий", MaxHalfMoves, 250);
    Opt[MaxHalfMoves] = 400;
    ResizeStepRecords(250, 400);
    How_Many_Steps = 300;
    // Index 299 holds the last of the 300 played half-moves. Shrinking to the stored limit of 250
    // would lose it; 300 is the smallest limit that keeps it.
    StepRecords[299] = "last move";

    ui::test::ScriptedUser user;
    user.AnswerMessage(ui::AnswerOk, RaisedLimitMessage);
    TransferSettings("Короткий", Direction::Load, KeepDefault);
    EXPECT_EQ(Opt[MaxHalfMoves], 300);
    EXPECT_EQ(StepRecords.size(), 300u);
    EXPECT_EQ(StepRecords[299], "last move");
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Messages()[0].title, "Внимание!");
    EXPECT_EQ(user.Messages()[0].icon, ui::Icon::Warning);
}

struct OutOfRange {
    int index;
    int stored;
};

// Values only a hand-edited store can hold keep the current setting, with one message per load.
TEST_F(SettingsProfiles, StoredValuesOutOfRangeKeepTheCurrentSettings) {
    const OutOfRange cases[] = {
        {TargetSquareColour, 40},  {StartSquareColour, -1},  {PieceIconBase, 0},
        {SearchDepth, 30},         {SearchDepth, 1},         {SearchDepth, 6},
        {MaxHalfMoves, -5},        {MaxHalfMoves, 501},      {AutosaveInterval, 0},
        {DefaultParticipants, 14}, {PromotionPieceWhite, 4}, {ShowMoveList, 2},
        {StartLesson, 0},
    };
    for (const OutOfRange& c : cases) {
        SCOPED_TRACE(std::string(OptionTable[c.index].valueName) + " = " +
                     std::to_string(c.stored));
        // Each case gets a store of its own, because the profile name is the same every time and
        // the bad value of an earlier case would otherwise still be in it.
        settings_test::ConfigFolder own;
        Reset();
        StoreValue("Правленый", c.index, c.stored);
        StoreValue("Правленый", AskOverwriteGame, 0);
        const int before = Opt[c.index];
        ui::test::ScriptedUser user;
        user.AnswerMessage(ui::AnswerOk);
        TransferSettings("Правленый", Direction::Load, KeepDefault);
        EXPECT_EQ(Opt[c.index], before);
        // The engine's level and the record list must agree with the options even after a refusal:
        // a refused limit of 501, for instance, leaves both the option and the number of records
        // at 250.
        EXPECT_EQ(Deep_Look, Opt[SearchDepth]);
        EXPECT_EQ(StepRecords.size(), static_cast<std::size_t>(Opt[MaxHalfMoves]));
        EXPECT_EQ(Opt[AskOverwriteGame], 0) << "the sound value beside it is loaded";
        ASSERT_EQ(user.Messages().size(), 1u);
        EXPECT_NE(user.Messages()[0].text.find("\"Правленый\""), std::string::npos);
    }
}

// One stored pair and the board expected after loading it over the factory pair of 0 and 138. A
// missing half is not filled in to suit the other: 2 stored alone is refused with a message, and
// the board stays at 0 and 138. With both missing there is nothing to refuse.
struct Appearance {
    std::optional<int> darkSquares, pieceIcons;  // stored, or missing
    int expectedDark, expectedIcons;
    bool refused;
};

// The board appearance loads only as one of its two pairs; from the standard board.
TEST_F(SettingsProfiles, BoardAppearanceLoadsOnlyAsAValidPair) {
    const Appearance cases[] = {
        {2, 160, 2, 160, false},
        {0, 138, 0, 138, false},
        {std::nullopt, std::nullopt, 0, 138, false},
        {1, 138, 0, 138, true},  // white dark squares
        {2, 138, 0, 138, true},
        {0, 160, 0, 138, true},
        {2, std::nullopt, 0, 138, true},
        {std::nullopt, 160, 0, 138, true},
    };
    for (const Appearance& c : cases) {
        SCOPED_TRACE(std::to_string(c.darkSquares.value_or(-99)) + "/" +
                     std::to_string(c.pieceIcons.value_or(-99)));
        settings_test::ConfigFolder own;
        Reset();
        store::StoreKey profile = store::CreateStoreKey(ProfilePath("Вид"));
        if (c.darkSquares)
            profile.WriteNumber(OptionTable[DarkSquareColour].valueName, *c.darkSquares);
        if (c.pieceIcons) profile.WriteNumber(OptionTable[PieceIconBase].valueName, *c.pieceIcons);
        EXPECT_TRUE(profile.Close());
        ui::test::ScriptedUser user;
        if (c.refused) user.AnswerMessage(ui::AnswerOk);
        TransferSettings("Вид", Direction::Load, KeepDefault);
        EXPECT_EQ(Opt[DarkSquareColour], c.expectedDark);
        EXPECT_EQ(Opt[PieceIconBase], c.expectedIcons);
    }
}

TEST_F(SettingsProfiles, AValueOfTheWrongTypeKeepsTheSetting) {
    // As a number, 300 would be a valid limit. The setting stays at 250, which shows that text is
    // not converted.
    store::CreateStoreKey(ProfilePath("Текст"))
        .WriteString(OptionTable[MaxHalfMoves].valueName, "300");
    TransferSettings("Текст", Direction::Load, KeepDefault);
    EXPECT_EQ(Opt[MaxHalfMoves], 250);
}

TEST_F(SettingsProfiles, ADamagedStoreIsSetAsideWithOneMessageAndTheDefaultsApply) {
    // The text breaks off with three braces still open, so it cannot be read as a store. The
    // default name inside it is not used either, and the options stay at their factory values.
    folder.WriteStoreFile(
        "\"Software\" { \"Tavlorex\" { \"Version 8.28\" { \"DefaultName\" = string \"X\" ");
    ui::test::ScriptedUser user;
    user.AnswerMessage(ui::AnswerOk);
    LoadDefaultSettings();
    for (int n = 0; n < OptionCount; ++n) EXPECT_EQ(Opt[n], OptionTable[n].defaultValue) << n;
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_NE(user.Messages()[0].text.find("settings.conf.damaged"), std::string::npos)
        << user.Messages()[0].text;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "settings.conf.damaged"));

    // The one queued answer is used up by now. The damaged file has been moved away, so this save
    // starts a new store at the usual path.
    TransferSettings("Новый", Direction::Save, MakeDefault);  // the store works again, silently
    EXPECT_EQ(StoredDefaultName(), "Новый");
}

TEST_F(SettingsProfiles, ASaveIntoAnUnwritableFolderSaysSoAndKeepsThePreviousStore) {
    TransferSettings("Прежний", Direction::Save, MakeDefault);
    const std::string previous = folder.ReadStoreFile();
    ASSERT_FALSE(previous.empty());
    Opt[MaxHalfMoves] = 321;
    ui::test::ScriptedUser user;
    // The automatic profile must report a failed save just as a named one does, hence two
    // messages, each with its own queued answer.
    for (const char* profile : {"Вечерний", AutosaveProfileName}) {
        user.AnswerMessage(ui::AnswerOk);
        tavlorex::test::UnwritableFolder unwritable(folder.Path());
        TransferSettings(profile, Direction::Save, KeepDefault);
    }
    ASSERT_EQ(user.Messages().size(), 2u);
    for (const auto& message : user.Messages()) {
        EXPECT_EQ(message.text, "Настройки не сохранены: файл настроек\n" +
                                    folder.StoreFile().string() +
                                    "\nне удается записать (нет прав на запись).\n"
                                    "Прежний файл настроек остался без изменений.");
        EXPECT_EQ(message.icon, ui::Icon::Error);
    }
    EXPECT_EQ(folder.ReadStoreFile(), previous);
    // Only the store file may remain in the folder: a temporary file left behind by a failed save
    // would raise the count above 1.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SettingsProfiles, AnUnreadableStoreIsAFailedSave) {
    std::filesystem::create_directory(folder.StoreFile());  // where the file should be
    ui::test::ScriptedUser user;
    user.AnswerMessage(ui::AnswerOk);
    TransferSettings("Вечерний", Direction::Save, KeepDefault);
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_NE(user.Messages()[0].text.find(folder.StoreFile().string()), std::string::npos);
}

// A damaged store that cannot be moved aside is reported once, not at every access.
TEST_F(SettingsProfiles, ADamagedStoreInAnUnwritableFolderIsReportedOnce) {
    folder.WriteStoreFile("\"Software\" {");
    ui::test::ScriptedUser user;
    user.AnswerMessage(ui::AnswerOk);
    // Comes after the damaged file is written, since that write needs a folder that still accepts
    // it. From here on the file cannot be moved aside, so the later accesses meet the same damage.
    tavlorex::test::UnwritableFolder unwritable(folder.Path());
    LoadDefaultSettings();
    TransferSettings("Вечерний", Direction::Load, KeepDefault);
    // The third access to the same damaged store, after the start-up load and the load of
    // "Вечерний". Only the first may bring up a message, so the count below stays at 1.
    static_cast<void>(OpenSettingsKey("").key.Close());
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_NE(user.Messages()[0].text.find("в этом сеансе не будут записаны"), std::string::npos)
        << user.Messages()[0].text;
}

}  // namespace
