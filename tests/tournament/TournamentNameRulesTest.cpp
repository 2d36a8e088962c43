// SPDX-License-Identifier: GPL-3.0-or-later
// Tournament names stay plain file names in the working folder.

#include "tournament/TournamentNameRules.h"

#include <gtest/gtest.h>

namespace {

// Checks by tables of examples which names may become tournament files and how a name is cut from
// a chosen path. A dot inside a name is accepted, but a leading dot, two dots in a row, separators
// and control characters are not.
TEST(TournamentNameRules, RefusesNamesThatLeaveTheWorkingFolder) {
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"Турнир", true},     {"Кубок 2024", true},
        {"Финал.1", true},    {".скрытый", false},
        {".", false},         {"", false},
        {"..", false},        {"a..b", false},
        {"../Турнир", false}, {"дом/Турнир", false},
        {"/tmp", false},      {"C:\\Турнир", false},
        {"a\tb", false},      {std::string("a\0b", 3), false},
        {"a\x7F", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainTournamentName(c.name), c.plain) << c.name;
}

// Both slash and backslash end the folder part. Only the .cht ending is dropped: "Финал.1.cht"
// keeps its inner dot.
TEST(TournamentNameRules, TakesOnlyTheFileNameOfAChosenPath) {
    const struct {
        std::string path;
        std::string name;
    } cases[] = {
        {"/home/user/Кубок.cht", "Кубок"},         {"Кубок.cht", "Кубок"},
        {"../../etc/Кубок.cht", "Кубок"},          {"C:\\Игры\\Финал.1.cht", "Финал.1"},
        {"/tmp/без расширения", "без расширения"},
    };
    for (const auto& c : cases) EXPECT_EQ(TournamentNameOfFile(c.path), c.name) << c.path;
}

}  // namespace
