// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "formats/DecimalInt.h"

namespace {

// Runs a table of words through ReadDecimalInt, each with the expected verdict and, if it is
// accepted, the number.
struct Word {
    const char* text;
    bool read;
    int value;
};

class DecimalIntWords : public ::testing::TestWithParam<Word> {};

// The files and protocols that read numbers this way refuse whatever is not the number alone.
TEST_P(DecimalIntWords, ReadsOnlyAWholeNumber) {
    // No accepted word stands for 7, so a reader that reports success without storing the number
    // is caught.
    int value = 7;
    EXPECT_EQ(ReadDecimalInt(GetParam().text, value), GetParam().read) << GetParam().text;
    // After a refusal the value is not checked; the 0 in those rows only fills the field.
    if (GetParam().read) {
        EXPECT_EQ(value, GetParam().value) << GetParam().text;
    }
}

// 2147483647 is the largest 32-bit int; one more must be refused, not wrapped to a negative
// number.
INSTANTIATE_TEST_SUITE_P(Words, DecimalIntWords,
                         ::testing::Values(Word{"0", true, 0}, Word{"42", true, 42},
                                           Word{"-17", true, -17},
                                           Word{"2147483647", true, 2147483647}, Word{"", false, 0},
                                           Word{"+12", false, 0}, Word{" 12", false, 0},
                                           Word{"12 ", false, 0}, Word{"12x", false, 0},
                                           Word{"0x10", false, 0}, Word{"-", false, 0},
                                           Word{"2147483648", false, 0}, Word{"1.5", false, 0}));

}  // namespace
