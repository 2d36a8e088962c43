// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: it runs the main window modally; the program ends with it.

class CChessApp {
public:
    // Runs the program and returns its exit code.
    int Run(int& argc, char** argv);
};
