// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A UCI engine under test with a timer the test fires itself, and the engine's answers awaited
// while the event loop runs (bounded, so that a fault fails the test instead of hanging it).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "external/UciEngine.h"
#include "tests/external/ScriptedEngineFiles.h"
#include "tests/support/ManualTimer.h"
#include "tests/support/TemporaryFolder.h"

namespace tavlorex::test {

// The request for the move of a game from `fen` (the initial position when empty) after nothing.
UciMoveRequest RequestAt(const std::string& fen = "", int moveTimeMs = 50);

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();

    // The scripted engine in the test's folder, with these script lines; its path.
    std::string InstallScriptedEngine(const std::vector<std::string>& script,
                                      const std::string& name = "engine");
    // The lines the scripted engine received so far.
    std::vector<std::string> ReceivedLines(const std::string& name = "engine") const;
    // Waits until the scripted engine received a line starting with `start` (`count` of them).
    bool Received(const std::string& start, int count = 1) const;

    // Asks for a move; the answer, when it comes, is kept in answer_.
    void Request(const UciMoveRequest& request);
    // Waits for the answer to the last request.
    std::optional<UciMoveAnswer> Answer();
    // Both.
    std::optional<UciMoveAnswer> Ask(const UciMoveRequest& request);

    const TemporaryFolder folder_{"tavlorex-engine"};
    ManualTimer* timer_;
    UciEngine engine_;
    std::optional<UciMoveAnswer> answer_;
    int answers_ = 0;
};

}  // namespace tavlorex::test
