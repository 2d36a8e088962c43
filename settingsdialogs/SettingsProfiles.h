// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named settings profiles in the settings store: the key below which every profile lives, the
// copy of the whole settings array to and from a profile, and the start-up load of the profile
// marked as the default.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/SettingsStore.h"

// The key holding "DefaultName" and one subkey per profile.
inline constexpr const char* SettingsKey = "Software\\Tavlorex\\Version 8.28";
// The profile the exit save writes.
inline constexpr const char* AutosaveProfileName = "Автосохранение";
// The value of SettingsKey naming the profile loaded at start-up.
inline constexpr const char* DefaultNameValue = "DefaultName";
// Longest profile name, in characters.
inline constexpr int MaxProfileNameLength = 25;

// What happens to "DefaultName" when a profile is saved or loaded.
enum DefaultAction { KeepDefault = 0, MakeDefault = 1, RemoveDefault = 2 };
enum class Direction { Save, Load };

struct SettingsKeyInfo {
    store::StoreKey key;           // the opened key (not open when it could not be made)
    int subkeyCount = 0;           // of SettingsKey
    int longestSubkeyName = 0;     // of SettingsKey, in characters
    bool defaultNameRead = false;  // "DefaultName" exists and fits MaxProfileNameLength
    std::string defaultName;
};

// Creates or opens SettingsKey\name (SettingsKey itself for an empty name) and tells about
// SettingsKey. A store file found damaged on the way is reported to the user here, once.
SettingsKeyInfo OpenSettingsKey(const std::string& name);

// Copies all 35 settings to or from profile `name` and applies `action` to "DefaultName".
// A loaded value outside its range keeps the current setting (the board appearance only as one
// of its two pairs); Opt[MaxHalfMoves] is kept at or above the half-moves made, with a message.
void TransferSettings(const std::string& name, Direction direction, DefaultAction action);

// The start-up load: the profile named by "DefaultName", if there is one.
void LoadDefaultSettings();

// The number `valueName` of the profile the start-up load would read, read without creating
// anything and without a message (before any window exists); nothing when there is none.
std::optional<std::int32_t> StartupProfileNumber(const char* valueName);
