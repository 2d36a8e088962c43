// SPDX-License-Identifier: GPL-3.0-or-later
// kestrune-uci: Kestrune for chess programs that speak UCI, on standard input and output.
#include <cstdio>
#include <string>

#include "uci/UciSession.h"

namespace {

// Lines longer than this are dropped whole: no UCI command needs them.
constexpr std::size_t kLongestLine = 1 << 16;

// Reads one line without its end into `line`; false at the end of the input. `tooLong` tells
// that the line was longer than kLongestLine and is cut.
bool ReadLine(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') {
        if (line.size() < kLongestLine)
            line += static_cast<char>(c);
        else
            tooLong = true;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return c != EOF || !line.empty() || tooLong;
}

void Answer(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int main() {
    UciSession session;
    std::string line;
    bool tooLong = false;
    while (!session.Finished() && ReadLine(line, tooLong)) {
        if (tooLong) {
            Answer("info string строка длиннее 65536 знаков пропущена");
            continue;
        }
        for (const std::string& answer : session.Handle(line)) Answer(answer);
        std::fflush(stdout);
    }
    return 0;
}
