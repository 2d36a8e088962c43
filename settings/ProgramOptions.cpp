// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProgramOptions.h"

ProgramOptions DefaultProgramOptions() {
    ProgramOptions options;
    for (int n = 0; n < ProgramNumberCount; ++n)
        options.numbers[n] = ProgramNumberTable[n].defaultValue;
    for (int n = 0; n < ProgramTextCount; ++n) options.texts[n] = ProgramTextTable[n].defaultValue;
    return options;
}

// Holding strings, it is filled by code that runs during static initialisation, so initialisers in
// other files must not count on the defaults being there yet.
ProgramOptions ProgramOpt = DefaultProgramOptions();

void WriteProgramOptions(store::StoreKey& profile) {
    for (int n = 0; n < ProgramNumberCount; ++n)
        profile.WriteNumber(ProgramNumberTable[n].valueName, ProgramOpt.numbers[n]);
    for (int n = 0; n < ProgramTextCount; ++n)
        profile.WriteString(ProgramTextTable[n].valueName, ProgramOpt.texts[n]);
}

int ReadProgramOptions(const store::StoreKey& profile) {
    const ProgramOptions defaults = DefaultProgramOptions();
    int refused = 0;
    for (int n = 0; n < ProgramNumberCount; ++n) {
        const ProgramNumberRow& row = ProgramNumberTable[n];
        const std::optional<std::int32_t> stored = profile.ReadNumber(row.valueName);
        // A missing number goes back to its default and does not keep what an earlier profile
        // left. With a range of 0 to 1, a stored 5 leaves the current number alone and adds one to
        // the result.
        if (!stored)
            ProgramOpt.numbers[n] = defaults.numbers[n];
        else if (*stored >= row.low && *stored <= row.high)
            ProgramOpt.numbers[n] = *stored;
        else
            ++refused;
    }
    // Texts have no range, so a stored one is taken as it is and cannot add to `refused`.
    for (int n = 0; n < ProgramTextCount; ++n)
        ProgramOpt.texts[n] =
            profile.ReadString(ProgramTextTable[n].valueName).value_or(defaults.texts[n]);
    return refused;
}
