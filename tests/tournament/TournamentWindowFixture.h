// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window in a temporary working folder (the main window's own test fixture),
// with helpers for tournament files. Every test starts in ordinary games with the factory
// settings and no tournament in memory; `user` is the scripted user.

#include "tests/app/MainWindowFixture.h"
#include "formats/TournamentFileFormat.h"

#include <string>
#include <vector>

class TournamentWindowTest : public MainWindowTest {
protected:
    void SetUp() override;

    // Writes a tournament file into the working folder, exactly as the program writes it.
    void WriteTournament(const std::string& name, const TournamentFileContent& content);
    // Reads a tournament file of the working folder back.
    TournamentFileContent ReadBack(const std::string& name) const;

    // A move made with two clicks on the board, squares given as "e2".
    void Move(const char* from, const char* to);
    // The quickest mate: Black mates on its second move.
    void FoolsMate();
    // Loads a fresh tournament "Кубок" of three with the postponed game's autoload off, plays
    // e2-e4 in its first game and saves that game as `gameFile`.
    void SaveTheFirstMoveOfACup(const std::string& gameFile);

    // The window's caption and the enable state of a menu command.
    std::string Caption() const { return dlg->Title(); }
    bool MenuEnabled(int command) const { return dlg->IsMenuItemEnabled(command); }
};

// A tournament of n participants named "Игрок 1" .. in code page 1251, nothing played yet.
TournamentFileContent FreshTournament(int n);
