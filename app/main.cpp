// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "app/CChessApp.h"
#include "exchange/CommandLine.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The conversions need no window and no working folder.
    if (IsCommandLineConversion(args)) return RunCommandLineConversion(args);
    CChessApp app;
    return app.Run(argc, argv);
}
