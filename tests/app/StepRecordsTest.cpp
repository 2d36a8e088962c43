// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/GameState.h"
#include "game/StepRecords.h"

namespace {

// Checks that resizing the global list keeps its leading entries and pads with empty strings;
// every first argument is the length the step before left.
TEST(ResizeStepRecords, KeepsTheFirstEntriesAndAddsEmptyOnes) {
    StepRecords = {"a", "b", "c", "d"};
    ResizeStepRecords(4, 2);
    EXPECT_EQ(StepRecords, (std::vector<std::string>{"a", "b"}));
    ResizeStepRecords(2, 5);
    EXPECT_EQ(StepRecords, (std::vector<std::string>{"a", "b", "", "", ""}));
    ResizeStepRecords(5, 0);
    EXPECT_TRUE(StepRecords.empty());
}

}  // namespace
