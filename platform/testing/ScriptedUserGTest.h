// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Include in a test file to turn the scripted user's failures into GoogleTest failures.

#include <gtest/gtest.h>

#include "platform/testing/ScriptedUser.h"

namespace ui::test::detail {
inline const bool gtestReporterInstalled = [] {
    ScriptedUser::SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
    return true;
}();
}  // namespace ui::test::detail
