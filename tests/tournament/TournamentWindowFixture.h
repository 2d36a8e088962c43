#pragma once
// The real main window in a temporary working folder that holds the data files, for tests of
// tournament mode. Every test starts in ordinary games with the factory settings.

#include "app/ChessDlg.h"
#include "tournament/TournamentFileFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TournamentWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a tournament file into the working folder, exactly as the program writes it.
    void WriteTournament(const std::string& name, const TournamentFileContent& content);
    std::vector<unsigned char> FileBytes(const std::string& fileName) const;
    bool FileExists(const std::string& fileName) const;
    // Reads a tournament file of the working folder back.
    TournamentFileContent ReadBack(const std::string& name) const;

    // The window's caption and the enable state of a menu command.
    std::string Caption() const;
    bool MenuEnabled(int command) const;

    std::filesystem::path folder_;
    std::unique_ptr<CChessDlg> window_;

private:
    std::filesystem::path previousFolder_;
};

// A tournament of n participants named "Игрок 1" .. in code page 1251, nothing played yet.
TournamentFileContent FreshTournament(int n);
