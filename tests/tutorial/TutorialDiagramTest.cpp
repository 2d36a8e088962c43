// SPDX-License-Identifier: GPL-3.0-or-later
// Reading diagram records, sound and damaged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CourseBytes.h"
#include "formats/TutorialDiagram.h"
#include "tests/support/FileBytes.h"

namespace {

using tavlorex::test::BytesOf;

// The record reads as flag 1 for a commentary, the text with its terminator, 2 highlights (27,
// 63), then 3 pieces as square and code pairs: (60, 11), (4, 12), (35, 0). An empty returned
// string means the record was sound.
TEST(TutorialDiagram, ReadsCommentaryHighlightsAndPieces) {
    const std::string record = BytesOf({1}) + StoredText("Конь ходит буквой Г, через фигуры.") +
                               BytesOf({2, 27, 63, 3, 60, 11, 4, 12, 35, 0});
    TutorialDiagram diagram;
    EXPECT_EQ(ReadTutorialDiagram(StreamOf(record).get(), diagram), "");
    EXPECT_TRUE(diagram.hasCommentary);
    // The text comes back broken at a blank, and that blank stays at the end of the first line.
    EXPECT_EQ(diagram.commentary,
              (std::vector<std::string>{"Конь ходит буквой Г, через ", "фигуры."}));
    EXPECT_EQ(diagram.highlights, (std::vector<int>{27, 63}));
    ASSERT_EQ(diagram.pieces.size(), 3u);
    EXPECT_EQ(diagram.pieces[0].square, 60);
    EXPECT_EQ(diagram.pieces[0].code, 11);
    EXPECT_EQ(diagram.pieces[2].square, 35);
    EXPECT_EQ(diagram.pieces[2].code, 0);  // an empty square is a valid code
}

TEST(TutorialDiagram, WithoutCommentaryAndHighlightsReadsOnlyPieces) {
    TutorialDiagram diagram;
    // The bytes are no commentary, 0 highlights, then 1 piece: code 9 on square 63, the highest
    // square accepted.
    EXPECT_EQ(ReadTutorialDiagram(StreamOf(BytesOf({0, 0, 1, 63, 9})).get(), diagram), "");
    EXPECT_FALSE(diagram.hasCommentary);
    EXPECT_TRUE(diagram.commentary.empty());
    EXPECT_TRUE(diagram.highlights.empty());
    ASSERT_EQ(diagram.pieces.size(), 1u);
    EXPECT_EQ(diagram.pieces[0].code, 9);
}

// Both counts stand at their maximum here, one step below the "M above 29" and "P above 64" cases
// of the damaged records.
TEST(TutorialDiagram, LimitsOfTheRecordAreAccepted) {
    std::string record = BytesOf({0, 29});
    for (int i = 0; i < 29; ++i) record += static_cast<char>(i);
    record += static_cast<char>(64);
    // The codes run down from 12 to 0 and start again, so square 0 gets 12, square 12 gets 0 and
    // square 13 gets 12. Each valid code thus occurs on some square.
    for (int s = 0; s < 64; ++s) record += BytesOf({s, 12 - s % 13});
    TutorialDiagram diagram;
    EXPECT_EQ(ReadTutorialDiagram(StreamOf(record).get(), diagram), "");
    EXPECT_EQ(diagram.highlights.size(), 29u);
    EXPECT_EQ(diagram.pieces.size(), 64u);
}

TEST(TutorialDiagram, DamagedRecordsAreRefusedWithTheReason) {
    struct Case {
        std::string name;
        std::string record;
        std::string fault;
    };
    std::string thirty = BytesOf({0, 30});
    for (int i = 0; i < 30; ++i) thirty += static_cast<char>(i);
    // A piece count of 0 completes the record, which leaves the 30 highlights as its one fault.
    thirty += BytesOf({0});
    // A count may promise more than follows: "ends inside a piece" states 2 pieces, but the second
    // has square 60 and no code. Passing false to StoredText leaves the terminator out.
    const std::vector<Case> cases = {
        {"empty file", "", "запись диаграммы обрывается"},
        {"commentary without terminator", BytesOf({1}) + StoredText("Без конца", false),
         "комментарий к диаграмме не завершен"},
        {"M above 29", thirty, "выделенных полей больше 29"},
        {"highlight above 63", BytesOf({0, 2, 10, 64, 0}), "номер выделенного поля больше 63"},
        {"piece square above 63", BytesOf({0, 0, 1, 64, 1}), "номер поля фигуры больше 63"},
        {"piece code 13", BytesOf({0, 0, 2, 4, 12, 5, 13}), "код фигуры вне пределов от 0 до 12"},
        {"piece code 255", BytesOf({0, 0, 1, 4, 255}), "код фигуры вне пределов от 0 до 12"},
        {"P above 64", BytesOf({0, 0, 65}), "фигур больше 64"},
        {"ends before M", BytesOf({0}), "запись диаграммы обрывается"},
        {"ends in the highlights", BytesOf({0, 3, 1, 2}), "запись диаграммы обрывается"},
        {"ends before P", BytesOf({0, 1, 1}), "запись диаграммы обрывается"},
        {"ends inside a piece", BytesOf({0, 0, 2, 4, 12, 60}), "запись диаграммы обрывается"},
    };
    for (const Case& c : cases) {
        TutorialDiagram diagram;
        EXPECT_EQ(ReadTutorialDiagram(StreamOf(c.record).get(), diagram), c.fault) << c.name;
    }
}

}  // namespace
