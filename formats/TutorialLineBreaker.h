// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Breaks a decoded tutorial text into the lines of a list box. A line ends after a space, a
// comma, a full stop or an opening parenthesis once it holds 26 or more characters; the break
// character stays at the end of its line. A line without a break character grows without limit.

#include <string>
#include <vector>

class TutorialLineBreaker {
public:
    // Appends one code page 1251 character.
    void Add(unsigned char character);
    // The lines so far plus the current one (also when it is empty), in UTF-8.
    std::vector<std::string> Finish();

    static constexpr int BreakAfter = 25;  // characters a line holds before it may end

private:
    std::string line_;                // code page 1251
    std::vector<std::string> lines_;  // UTF-8
};
