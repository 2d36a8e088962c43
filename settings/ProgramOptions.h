// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own settings, declared once in ProgramOptionList.def: the index constants, the
// table of defaults, ranges and value names, the current values, and their copy to and from a
// profile of the settings store.

#include <array>
#include <string>

#include "platform/SettingsStore.h"

// ---- Numbers ------------------------------------------------------------------------------
enum ProgramNumberIndex {
#define NUMBER(name, def, low, high, valueName) name,
#define TEXT(name, def, valueName)
#include "settings/ProgramOptionList.def"
#undef NUMBER
#undef TEXT
    ProgramNumberCount
};

struct ProgramNumberRow {
    int defaultValue;
    int low, high;
    const char* valueName;
};

inline constexpr std::array<ProgramNumberRow, ProgramNumberCount> ProgramNumberTable = {{
#define NUMBER(name, def, low, high, valueName) {def, low, high, valueName},
#define TEXT(name, def, valueName)
#include "settings/ProgramOptionList.def"
#undef NUMBER
#undef TEXT
}};

// ---- Texts --------------------------------------------------------------------------------
enum ProgramTextIndex {
#define NUMBER(name, def, low, high, valueName)
#define TEXT(name, def, valueName) name,
#include "settings/ProgramOptionList.def"
#undef NUMBER
#undef TEXT
    ProgramTextCount
};

struct ProgramTextRow {
    const char* defaultValue;
    const char* valueName;
};

inline constexpr std::array<ProgramTextRow, ProgramTextCount> ProgramTextTable = {{
#define NUMBER(name, def, low, high, valueName)
#define TEXT(name, def, valueName) {def, valueName},
#include "settings/ProgramOptionList.def"
#undef NUMBER
#undef TEXT
}};

// ---- Current values -----------------------------------------------------------------------
// Written by the settings dialog and by loading a profile; read by the features they govern.
struct ProgramOptions {
    std::array<int, ProgramNumberCount> numbers;
    std::array<std::string, ProgramTextCount> texts;
    bool operator==(const ProgramOptions&) const = default;
};
extern ProgramOptions ProgramOpt;

// The factory defaults of every row.
ProgramOptions DefaultProgramOptions();

// Writes every current value into `profile`.
void WriteProgramOptions(store::StoreKey& profile);

// Reads every value of `profile` into ProgramOpt: a missing value takes its default, a stored
// number outside its range keeps the current value. Returns how many stored values were refused.
int ReadProgramOptions(const store::StoreKey& profile);
