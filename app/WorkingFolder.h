// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working folder: the program reads its data files and writes games and tournaments by bare
// name in the folder it runs in. Started in a folder that holds the data files, it stays there;
// started anywhere else (from the desktop menu, say), it works in a folder of its own per user,
// which is created and given a copy of the shipped data files on first start.

#include <filesystem>
#include <system_error>

struct WorkingFolderPlaces {
    std::filesystem::path current;      // the folder the program was started in
    std::filesystem::path shippedData;  // the data files installed with the program
    std::filesystem::path personal;     // the user's own working folder
};

// True when folder holds every data file (every "*.chs" file) of shippedData.
bool HoldsDataFiles(const std::filesystem::path& folder, const std::filesystem::path& shippedData);

// Chooses the working folder for these places. When that is the personal folder, creates it if
// needed and copies in each shipped data file it lacks (with a new file's permissions, so that
// the user may edit them); files already there are left alone. On a failure ec is set, and the personal folder is
// still returned if it exists, else the current folder.
std::filesystem::path ChooseWorkingFolder(const WorkingFolderPlaces& places, std::error_code& ec);

// Where this program's shipped data files are: <exe>/../share/tavlorex/data when installed,
// <exe>/../data in the build tree.
std::filesystem::path ShippedDataFolder(const std::filesystem::path& exeFolder);

// The per-user working folder: ~/Tavlorex.
std::filesystem::path PersonalWorkingFolder();

// Chooses the working folder for this process and makes it the current folder. Returns false when
// something failed (the personal folder could not be made or entered, a data file not copied); the
// program then runs where it is, and a data file that is missing is reported when it is opened.
bool EnterWorkingFolder();
