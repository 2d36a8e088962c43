// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/TutorialLineBreaker.h"

#include "formats/Cp1251.h"

// Collects characters in line_ and moves each ended line to lines_ as UTF-8; Finish adds the
// remainder and hands the list over.
void TutorialLineBreaker::Add(unsigned char character) {
    // Measured before appending: with 25 characters held, a space arriving as the 26th ends the
    // line.
    const bool longEnough = line_.size() >= static_cast<std::size_t>(BreakAfter);
    line_ += static_cast<char>(character);
    if (longEnough &&
        (character == ' ' || character == ',' || character == '.' || character == '(')) {
        lines_.push_back(cp1251::ToUtf8(line_));
        line_.clear();
    }
}

std::vector<std::string> TutorialLineBreaker::Finish() {
    lines_.push_back(cp1251::ToUtf8(line_));
    line_.clear();
    return std::move(lines_);
}
