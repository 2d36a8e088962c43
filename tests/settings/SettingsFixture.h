// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test of the settings starts from the factory settings, an empty store in its own folder, a
// fresh game and an ordinary game mode, and leaves them so.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "game/StepRecords.h"
#include "platform/SettingsStore.h"
#include "settings/OptionTable.h"
#include "settings/ProgramOptions.h"
#include "tests/settings/ConfigFolder.h"

namespace settings_test {

inline void FactorySettings() {
    for (int n = 0; n < OptionCount; ++n) Opt[n] = OptionTable[n].defaultValue;
    Deep_Look = Opt[SearchDepth];
    ProgramOpt = DefaultProgramOptions();
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // What a new start of the program finds before it loads the default profile.
    static void Reset() {
        const int records = static_cast<int>(StepRecords.size());
        FactorySettings();
        How_Many_Steps = 0;
        GameMode = GameModeOrdinary;
        ResizeStepRecords(records, Opt[MaxHalfMoves]);
    }

    // The profile the store names as the one to load at start.
    static std::optional<std::string> StoredDefaultName() {
        return store::OpenStoreKey({"Software", "Tavlorex", "Version 8.28"})
            .ReadString("DefaultName");
    }

    ConfigFolder folder;
};

}  // namespace settings_test
