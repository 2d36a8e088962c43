// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another program run as a child and spoken to in lines of text over its standard input and
// output. It is started with an argument list, never through a shell. Its output is untrusted:
// lines come without their line end, a line longer than MaxLineBytes is dropped whole, and what
// it writes to its error output is thrown away. Everything is reported on the window thread
// while the event loop runs; nothing waits for the child.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class ChildProcess {
public:
    static constexpr std::size_t MaxLineBytes = 16384;

    enum class End { FailedToStart, Exited, Crashed };
    struct Events {
        std::function<void(std::string_view line)> line;
        // The child is gone (or never ran); no event follows until the next Start.
        std::function<void(End end, int exitCode)> ended;
    };

    ChildProcess();
    // Ends a running child at once.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program` (a path; a bare name is looked up in PATH) with `arguments`; a child
    // still running is ended first. The start's failure comes as `ended` with FailedToStart.
    void Start(const std::string& program, const std::vector<std::string>& arguments,
               Events events);
    // Whether a child was started and has not ended.
    bool Running() const;
    // Writes the line and a line end to the child; nothing when none runs.
    void WriteLine(std::string_view line);
    // Ends the child at once, without any further event.
    void Kill();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
