// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "formats/Cp1251.h"

namespace {

// Checks the conversion between code page 1251 and UTF-8: known texts go both ways, then every
// byte from 1 to 255 goes there and back, and at last come characters and broken sequences that
// have no code.
struct Pair {
    std::string cp1251, utf8;
};

class Cp1251Both : public ::testing::TestWithParam<Pair> {};

TEST_P(Cp1251Both, ConvertsBothWays) {
    EXPECT_EQ(cp1251::ToUtf8(GetParam().cp1251), GetParam().utf8);
    EXPECT_EQ(cp1251::FromUtf8(GetParam().utf8), GetParam().cp1251);
    EXPECT_TRUE(cp1251::Representable(GetParam().utf8));
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp1251Both,
                         ::testing::Values(Pair{"", ""}, Pair{"Chess 1.34\r\n", "Chess 1.34\r\n"},
                                           Pair{"\xC0\xC1\xC2\xDF", "АБВЯ"}, Pair{"\xE0\xFF", "ая"},
                                           Pair{"\xA8\xB8", "Ёё"}, Pair{"\xB9", "№"},
                                           Pair{"\xAB\xBB\x96\x97", "«»–—"},
                                           Pair{"\xD2\xF3\xF0\xED\xE8\xF0", "Турнир"}));

TEST(Cp1251, EveryByteHasACharacterAndComesBack) {
    for (int b = 1; b < 256; ++b) {
        // Parentheses, not braces: braces would make a string of two characters, the first with
        // code 1.
        const std::string byte(1, char(b));
        const std::string utf8 = cp1251::ToUtf8(byte);
        ASSERT_FALSE(utf8.empty()) << b;
        // Coming back unchanged also proves that no two bytes share a character.
        EXPECT_EQ(cp1251::FromUtf8(utf8), byte) << b;
    }
    EXPECT_EQ(cp1251::ToUtf8("\x98"), "\xC2\x98");  // unassigned: the control character U+0098
    EXPECT_EQ(cp1251::FromUtf8("\xEF\xBF\xBD"), "?");
}

TEST(Cp1251, CharactersWithoutACodeBecomeQuestionMarks) {
    // The literal is split because a hex escape takes all hex digits that follow, and b is one.
    EXPECT_EQ(cp1251::FromUtf8("a€b"), "a\x88"
                                       "b");
    EXPECT_EQ(cp1251::FromUtf8("中x"), "?x");
    EXPECT_EQ(cp1251::FromUtf8("x\xC3"), "x?");     // cut-off sequence
    // Each stray byte gives its own mark, while a whole character without a code, such as the
    // four-byte one below, gives just one.
    EXPECT_EQ(cp1251::FromUtf8("\xFF\xFE"), "??");  // not UTF-8 at all
    EXPECT_EQ(cp1251::FromUtf8("😀"), "?");
    EXPECT_FALSE(cp1251::Representable("ü"));
    EXPECT_FALSE(cp1251::Representable("x\xC3"));
}

}  // namespace
