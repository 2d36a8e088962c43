// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One conversation of the UCI protocol with a chess program: each input line in, the lines to
// answer out. The search is the program's own, at the depth the Depth option or "go depth"
// asks for. A line that is malformed or asks for something impossible changes nothing and is
// answered with an "info string" that says why.
#include <string>
#include <string_view>
#include <vector>

#include "formats/ChessPosition.h"

class UciSession {
public:
    UciSession();

    // The answer to one line, without line ends; empty when there is none.
    std::vector<std::string> Handle(std::string_view line);
    // True once "quit" came.
    bool Finished() const { return finished_; }

private:
    void SetPosition(const std::vector<std::string>& words, std::vector<std::string>& out);
    void SetOption(const std::vector<std::string>& words, std::vector<std::string>& out);
    void Go(const std::vector<std::string>& words, std::vector<std::string>& out) const;

    ChessPosition position_;
    int halfMovesMade_ = 0;  // before the position, as the program counts them in a game
    int depth_;
    bool finished_ = false;
};
