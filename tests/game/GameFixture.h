// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each test runs the real main window in a working folder of its own that holds the data
// files, with a scripted user answering every message and dialog. The engine state and the
// settings are put back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CChessDlg.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "tests/support/CurrentFolder.h"
#include "tests/support/EngineSnapshot.h"
#include "tests/support/TemporaryFolder.h"

namespace tavlorex::test {

// Clicks the middle of a square's piece picture on the board (White at the bottom), as a player
// does.
void ClickSquare(CChessDlg& window, int square);
void ClickSquare(CChessDlg& window, const char* name);

class GameFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets up the position (see SetUpPosition) with the status it has, an empty move list, for
    // two people.
    static void StartFrom(const char* fen);
    // A new game as "Новая игра" starts it, under the time control the settings give.
    static void NewGameWith(int minutes, int increment);
    // Clicks the two squares of a half-move on the board, as a player does.
    void ClickHalfMove(const char* from, const char* to);
    // A path in the test's working folder.
    std::string InFolder(const std::string& name) const { return (*folder_ / name).string(); }
    // Writes a file of the test's working folder; its path.
    std::string WriteInFolder(const std::string& name, const std::string& bytes) const;

    ui::test::ScriptedUser user;
    std::unique_ptr<CChessDlg> window;

private:
    EngineSnapshot saved_;
    std::optional<TemporaryFolder> folder_;
    std::optional<CurrentFolder> inFolder_;
};

// As a click does: select the piece on `from` (which is when the engine offers en passant and
// castling), make the half-move, hand the turn over.
void PlayHalfMove(int from, int to);
// The same with square names: PlayHalfMove("e2", "e4").
void PlayHalfMove(const char* from, const char* to);

std::vector<std::string> MoveListEntries();

// What taking a half-move back must restore: position, side, counters, flags, en-passant state,
// status and move list. Castle, Taking2 and the target list are the generators' scratch.
struct GameView {
    EngineSnapshot engine;
    std::vector<std::string> moveList;

    static GameView Take();
    // The names of what differs, empty when nothing does.
    std::string DifferencesTo(const GameView& other) const;
};

}  // namespace tavlorex::test
