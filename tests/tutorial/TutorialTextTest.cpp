// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a tutorial text into list box lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CourseBytes.h"
#include "formats/TutorialText.h"

namespace {

std::vector<std::string> Read(const std::string& stored, bool* terminated = nullptr) {
    std::vector<std::string> lines;
    const bool ended = ReadTutorialText(StreamOf(stored).get(), lines);
    if (terminated) *terminated = ended;
    return lines;
}

// `count` copies of a (Cyrillic) letter.
std::string Repeat(const std::string& letter, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += letter;
    return text;
}

const std::string Letters25 = Repeat("а", 25);
const std::string Letters24 = Repeat("а", 24);

TEST(TutorialText, BreaksOnlyAfterTwentyFiveCharactersAtBlankCommaFullStopOrParenthesis) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        // a comma as the 26th character ends the line; the blank after it starts the next
        {Letters25 + ", дальше", {Letters25 + ",", " дальше"}},
        {Letters25 + ". Дальше", {Letters25 + ".", " Дальше"}},
        {Letters25 + "(скобка)", {Letters25 + "(", "скобка)"}},
        {Letters25 + " дальше", {Letters25 + " ", "дальше"}},
        // other signs do not break
        {Letters25 + "-:;!?ббб", {Letters25 + "-:;!?ббб"}},
        // a break character inside the first 25 characters does not break
        {"Короткое, слово. Еще (да) ещеееееееее", {"Короткое, слово. Еще (да) ", "ещеееееееее"}},
        // a line without a break character grows without limit
        {Letters25 + Letters25 + Letters25, {Letters25 + Letters25 + Letters25}},
        // a blank as the 25th character does not break; the next one, after 27, does
        {Letters24 + " бв г", {Letters24 + " бв ", "г"}},
        // several lines, the position in the key running on across them
        {Letters25 + " " + Repeat("б", 25) + ", вввв.",
         {Letters25 + " ", Repeat("б", 25) + ",", " вввв."}},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(StoredText(c.text)), c.lines) << c.text;
}

TEST(TutorialText, TerminatorAtOnceGivesOneEmptyLine) {
    bool terminated = false;
    EXPECT_EQ(Read(StoredText(""), &terminated), std::vector<std::string>{""});
    EXPECT_TRUE(terminated);
}

TEST(TutorialText, ReaderStopsAtTheEndOfAFileWithoutTerminator) {
    bool terminated = true;
    EXPECT_EQ(Read(StoredText("Текст без конца", false), &terminated),
              std::vector<std::string>{"Текст без конца"});
    EXPECT_FALSE(terminated);
    EXPECT_EQ(Read("", &terminated), std::vector<std::string>{""});
    EXPECT_FALSE(terminated);
}

TEST(TutorialText, ReaderLeavesTheStreamAfterTheTerminator) {
    FilePtr stream = StreamOf(StoredText("Первый") + StoredText("Второй"));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTutorialText(stream.get(), lines));
    ASSERT_TRUE(ReadTutorialText(stream.get(), lines));
    EXPECT_EQ(lines, std::vector<std::string>{"Второй"});  // the second text starts again at k = 0
}

}  // namespace
