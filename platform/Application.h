// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object of the platform: the desktop connection, the dialog font (Liberation
// Sans 8 pt) and the program's icon. main() makes one; tests get one made on first use of any
// window function.

#include <functional>
#include <string>

namespace ui {

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

// Makes the application object if there is none yet (tests; main() makes its own first).
void EnsureApplication();
// Whether the application object has been made.
bool ApplicationExists();

// Ends the program at once with `code`, without any shut-down steps.
[[noreturn]] void ExitProgramNow(int code);

// Runs `work` once the event loop is idle: after the window being opened is on the screen.
void RunWhenIdle(std::function<void()> work);

// The folder of the running program (for the help files).
std::string ProgramFolder();

}  // namespace ui
