// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/InterfaceScaleChoice.h"

#include <algorithm>

#include "settings/ProgramOptions.h"
#include "settingsdialogs/SettingsProfiles.h"

std::string ScaleText(int percent) {
    return percent == 0 ? "Как в системе" : std::to_string(percent) + " %";
}

int OfferedScaleIndex(int percent) {
    const auto it = std::find(OfferedScales.begin(), OfferedScales.end(), percent);
    return it == OfferedScales.end() ? 0 : int(it - OfferedScales.begin());
}

int StartupInterfaceScale() {
    const int stored =
        StartupProfileNumber(ProgramNumberTable[InterfaceScale].valueName).value_or(0);
    return OfferedScales[OfferedScaleIndex(stored)];
}
