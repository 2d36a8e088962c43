// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings in the profiles: a round trip, an older profile without them, and
// stored values out of range.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/ScriptedUserGTest.h"
#include "platform/SettingsStore.h"
#include "settings/ProgramOptions.h"
#include "settingsdialogs/SettingsProfiles.h"
#include "tests/settings/SettingsFixture.h"

namespace {

// Round-trips the program's own numbers through named profiles and checks what a load does with
// absent or out-of-range values. The tests work on the global ProgramOpt: they fill it, call
// TransferSettings to save or load, then compare it. The helpers build the key under which a
// profile lies and a set of values that differs from the defaults, so a load that changed nothing
// would show. A profile must be written before it is loaded.
class ProgramOptionsInProfiles : public settings_test::SettingsTest {
protected:
    static store::StoreKey Profile(const std::string& name) {
        return store::CreateStoreKey({"Software", "Tavlorex", "Version 8.28", name});
    }
    // Every number at the other end of its range from its default.
    static ProgramOptions Unusual() {
        ProgramOptions options = DefaultProgramOptions();
        for (int n = 0; n < ProgramNumberCount; ++n) {
            const ProgramNumberRow& row = ProgramNumberTable[n];
            // A default at the top of its range gives the low end, any other default gives the
            // high end. With a range of 0 to 1, default 1 becomes 0 and default 0 becomes 1.
            options.numbers[n] = row.defaultValue == row.high ? row.low : row.high;
        }
        return options;
    }
};

TEST_F(ProgramOptionsInProfiles, SavedValuesComeBackUnderTheirValueNames) {
    // With an empty table the loops below would check nothing and the test would still pass.
    ASSERT_GT(ProgramNumberCount, 0);
    ProgramOpt = Unusual();
    TransferSettings("Блиц", Direction::Save, KeepDefault);
    const store::StoreKey profile = Profile("Блиц");
    for (int n = 0; n < ProgramNumberCount; ++n)
        EXPECT_EQ(profile.ReadNumber(ProgramNumberTable[n].valueName), ProgramOpt.numbers[n]);
    // The defaults overwrite the saved values first, so equality after the load can only come from
    // the profile.
    ProgramOpt = DefaultProgramOptions();
    TransferSettings("Блиц", Direction::Load, KeepDefault);
    EXPECT_EQ(ProgramOpt, Unusual());
}

TEST_F(ProgramOptionsInProfiles, AProfileWrittenBeforeThemLoadsThemAtTheirDefaults) {
    {
        // What an older program wrote: the 35 settings alone.
        store::StoreKey profile = Profile("Старый");
        for (int n = 0; n < OptionCount; ++n)
            profile.WriteNumber(OptionTable[n].valueName, OptionTable[n].defaultValue);
    }
    // Starting from values unlike the defaults shows that the load resets numbers the profile
    // lacks, instead of leaving the current ones.
    ProgramOpt = Unusual();
    ui::test::ScriptedUser user;  // no message
    TransferSettings("Старый", Direction::Load, KeepDefault);
    EXPECT_EQ(ProgramOpt, DefaultProgramOptions());
}

TEST_F(ProgramOptionsInProfiles, AStoredValueOutOfRangeKeepsTheCurrentOneWithTheMessage) {
    for (int n = 0; n < ProgramNumberCount; ++n) {
        const ProgramNumberRow& row = ProgramNumberTable[n];
        // Both nearest values outside the range are tried: a range of 0 to 1 is tested with -1 and
        // 2.
        for (const int stored : {row.low - 1, row.high + 1}) {
            SCOPED_TRACE(std::string(row.valueName) + " = " + std::to_string(stored));
            settings_test::ConfigFolder own;
            Profile("Правленый").WriteNumber(row.valueName, stored);
            // The current value is one end of the range and not the default, so the check below
            // tells "kept" apart from "reset to default".
            ProgramOpt = Unusual();
            ui::test::ScriptedUser user;
            user.AnswerMessage(ui::AnswerOk,
                               "Часть значений в профиле настроек \"Правленый\" вне допустимых "
                               "пределов.\nДля них оставлены текущие настройки.");
            TransferSettings("Правленый", Direction::Load, KeepDefault);
            EXPECT_EQ(ProgramOpt.numbers[n], Unusual().numbers[n]);
        }
    }
}

}  // namespace
