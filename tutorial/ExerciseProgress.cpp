// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/ExerciseProgress.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/SettingsStore.h"

namespace {

// Keeps the solved exercises as one text value that is read whole and rewritten whole. The set
// given to StoreSolvedExercise should therefore start from LoadSolvedExercises, or the ids stored
// earlier are lost.
const store::KeyPath ProgressKey = {"Software", "Tavlorex", "Tutorial"};
constexpr const char* SolvedValue = "Solved";

}  // namespace

std::set<std::uint32_t> LoadSolvedExercises() {
    std::set<std::uint32_t> solved;
    store::StoreKey key = store::OpenStoreKey(ProgressKey);
    if (!key.IsOpen()) return solved;
    const std::optional<std::string> text = key.ReadString(SolvedValue);
    if (!text) return solved;
    std::istringstream words(*text);
    // A word that is not an id (a hand-edited store) is skipped.
    for (std::string word; words >> word;) {
        // Eight hexadecimal digits at most fit 32 bits, so std::stoul cannot throw here and the
        // cast drops nothing.
        if (word.size() > 8 ||
            word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            continue;
        solved.insert(static_cast<std::uint32_t>(std::stoul(word, nullptr, 16)));
    }
    return solved;
}

bool StoreSolvedExercise(std::set<std::uint32_t>& solved, std::uint32_t id) {
    // Stays in the caller's set even when the write below fails.
    solved.insert(id);
    std::string text;
    for (std::uint32_t each : solved) {
        char word[12];
        std::snprintf(word, sizeof word, "%s%08x", text.empty() ? "" : " ", each);
        text += word;
    }
    store::StoreKey key = store::CreateStoreKey(ProgressKey);
    if (!key.IsOpen()) return false;
    const bool written = key.WriteString(SolvedValue, text);
    // Close comes first so that it runs even after a failed write.
    return key.Close() && written;
}
