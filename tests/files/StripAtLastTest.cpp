// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/StripAtLast.h"

#include <gtest/gtest.h>

namespace {

// Checks that StripAtLast cuts a string at the last mark, drops the mark and keeps the chosen
// side, and that a text without the mark stays whole for either side.
struct StripCase {
    const char* text;
    char mark;
    KeepSide keep;
    const char* result;
};

TEST(StripAtLastTest, CutsAtTheLastMark) {
    const StripCase cases[] = {
        {"position.chp", '.', KeepSide::Left, "position"},
        {"game.old.chp", '.', KeepSide::Left, "game.old"},
        {"noextension", '.', KeepSide::Left, "noextension"},
        {"/home/me/games/game.chp", '/', KeepSide::Right, "game.chp"},
        {"game.chp", '/', KeepSide::Right, "game.chp"},
        {"ends.", '.', KeepSide::Left, "ends"},
        {"", '.', KeepSide::Right, ""},
    };
    for (const StripCase& c : cases) {
        // StripAtLast changes its argument, so each case works on a copy.
        std::string text = c.text;
        StripAtLast(text, c.mark, c.keep);
        EXPECT_EQ(text, c.result) << c.text;
    }
}

}  // namespace
