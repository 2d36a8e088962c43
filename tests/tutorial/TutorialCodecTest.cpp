// SPDX-License-Identifier: GPL-3.0-or-later
// The text encoding of the course files and its inverse.

#include <gtest/gtest.h>

#include <vector>

#include "CourseBytes.h"
#include "formats/TutorialKey.h"
#include "formats/TutorialText.h"

namespace {

TEST(TutorialCodec, DecodingFollowsTheKeyAndTheCodePageShift) {
    struct Case {
        int shift;
        unsigned char expected;
    };
    const std::vector<Case> cases = {
        {64, 192},               // code page 866 "А" becomes 1251 "А"
        {111, 239},              // 866 "п" becomes 1251 "п"
        {160, 240},              // 866 "р" becomes 1251 "р"
        {175, 255},              // 866 "я" becomes 1251 "я"
        {0, 64},                 // "@", taken unchanged
        {224, 32},               // blank
        {63, 127},  {112, 176},  // 866 box drawing, taken unchanged as "°"
        {176, 240},              // 866 code 240 is "Ё" there, but is taken unchanged: 1251 "р"
    };
    for (int k : {0, 7, 21, 22, 45}) {
        for (const Case& c : cases) {
            const auto stored = static_cast<unsigned char>(c.shift + TutorialKey[k % 22]);
            EXPECT_EQ(DecodeTutorialByte(stored, k), c.expected)
                << "shift " << c.shift << " k " << k;
        }
    }
}

TEST(TutorialCodec, EveryCarriedCharacterComesBackAtEveryPosition) {
    for (int k = 0; k < 44; ++k) {
        for (int c = 0; c < 256; ++c) {
            const auto character = static_cast<unsigned char>(c);
            if (!TutorialCarries(character)) continue;
            EXPECT_EQ(DecodeTutorialByte(EncodeTutorialChar(character, k), k), character)
                << "character " << c << " at " << k;
        }
    }
}

TEST(TutorialCodec, NoStoredByteDecodesToACharacterThatIsNotCarried) {
    int carried = 0;
    for (int c = 0; c < 256; ++c) carried += TutorialCarries(static_cast<unsigned char>(c));
    EXPECT_EQ(carried, 256 - 48);  // all but 128..175
    for (int k = 0; k < 22; ++k)
        for (int stored = 0; stored < 256; ++stored)
            EXPECT_TRUE(TutorialCarries(DecodeTutorialByte(static_cast<unsigned char>(stored), k)))
                << "stored " << stored << " at " << k;
}

// Every carried character, written at every key position, read back through the text reader
// and the code page conversion. A character whose stored byte would be the terminator at its
// position is left out there; it comes at other positions in the other passes.
TEST(TutorialCodec, ReaderReturnsEveryCarriedCharacterAsUtf8) {
    for (int start = 0; start < 22; ++start) {
        std::string characters(start, 'x');
        for (int c = 0; c < 256; ++c)
            if (TutorialCarries(static_cast<unsigned char>(c))) characters += static_cast<char>(c);
        std::string kept, stored;
        for (char c : characters) {
            const unsigned char byte =
                EncodeTutorialChar(static_cast<unsigned char>(c), int(stored.size()));
            if (byte == TutorialTerminator) continue;
            kept += c;
            stored += static_cast<char>(byte);
        }
        stored += static_cast<char>(TutorialTerminator);
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadTutorialText(StreamOf(stored).get(), lines));
        std::string joined;
        for (const std::string& line : lines) joined += line;
        EXPECT_EQ(joined, cp1251::ToUtf8(kept)) << "start " << start;
    }
}

TEST(TutorialCodec, KeyAvoidsTerminatorForCyrillicLettersDigitsAndFileLetters) {
    std::string everyday = "abcdefgh0123456789 .,:;-+!?\"()";
    for (int c = 192; c < 256; ++c) everyday += static_cast<char>(c);
    everyday += static_cast<char>(184);  // "ё"
    for (int k = 0; k < 22; ++k)
        for (char c : everyday)
            EXPECT_NE(EncodeTutorialChar(static_cast<unsigned char>(c), k), TutorialTerminator)
                << "character " << int(static_cast<unsigned char>(c)) << " at " << k;
}

}  // namespace
