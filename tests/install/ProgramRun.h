// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs another program for a test, without a shell: in a given folder, with some environment
// variables set or replaced, a text on its standard input, its output collected.

#include <filesystem>
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;   // the exit status, or -1 when it could not be started or did not exit
    std::string output;  // standard output and standard error together
};

// argv[0] is looked up in PATH unless it holds a slash. Each entry of environment is NAME=value
// (set or replaced) or a bare NAME (removed). The program reads `input`, then the end of input.
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                      const std::vector<std::string>& environment = {},
                      const std::string& input = {});
