// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged course files: a message naming the file, and the tutorial is not entered, or is left
// with the game brought back as on a normal leave.

#include <cstdint>
#include <functional>

#include "CourseBytes.h"
#include "TutorialModeFixture.h"
#include "game/GameState.h"
#include "res/Accelerators.h"
#include "tests/support/FileBytes.h"

namespace {

using tavlorex::test::BytesOf;

// Overwrites four existing bytes, lowest first, so 300 becomes 44, 1, 0, 0. The string is not
// extended: at + 3 must already lie inside it.
void PutInt32(std::string& bytes, std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
// The same for the two bytes of a lesson's diagram count.
void PutInt16(std::string& bytes, std::size_t at, std::int16_t value) {
    for (int i = 0; i < 2; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Offsets in the fixture's index files: lesson k's record at 2 + 6k, diagram g's at 6g.
constexpr std::size_t kLesson2Offset = 8, kLesson2Count = 12, kDiagram3Offset = 12;

// Points lesson 2's only diagram at a record appended to the texts file.
void AppendDiagram(CourseFiles& files, const std::string& record) {
    // The size is taken before the record is appended, so it is the offset of the record's first
    // byte. In the other order the index would point past the record.
    PutInt32(files.diagramIndex, kDiagram3Offset, static_cast<std::int32_t>(files.texts.size()));
    // The record becomes the tail of the texts file, so one that is too short runs into the end of
    // the file and not into other data.
    files.texts += record;
}

// The damage is applied to a fresh copy of the compiled course; file and detail are the two parts
// of the message that differ from case to case.
struct FaultCase {
    const char* name;
    std::function<void(CourseFiles&)> damage;  // always to lesson 2
    std::string file, detail;
};

// The list is shared by the two page tests below and built on the first call. Lesson 1 stays
// readable in each case, which lets the later-page test enter the tutorial there before it meets
// the damage.
const std::vector<FaultCase>& PageFaults() {
    // Cutting the diagram index to 2 * 6 bytes keeps both records of lesson 1 and drops the third,
    // which belongs to lesson 2.
    static const std::vector<FaultCase> cases = {
        {"lesson text beyond the end",
         [](CourseFiles& f) {
             // Valid offsets end at size - 1, so the size itself is the smallest offset beyond the
             // end.
             PutInt32(f.lessonIndex, kLesson2Offset, static_cast<std::int32_t>(f.texts.size()));
         },
         "learinht.chs", "текст урока 2 указан за концом файла learexmt.chs"},
        {"lesson text without terminator",
         [](CourseFiles& f) {
             // The offset again has to be set before the text is appended. With no terminator,
             // reading goes on to the end of the file.
             PutInt32(f.lessonIndex, kLesson2Offset, static_cast<std::int32_t>(f.texts.size()));
             f.texts += StoredText("Текст обрывается", false);
         },
         "learexmt.chs", "текст урока 2 не завершен"},
        {"diagram index too short", [](CourseFiles& f) { f.diagramIndex.resize(2 * 6); },
         "learinlt.chs", "в оглавлении меньше диаграмм, чем в курсе"},
        {"diagram beyond the end",
         [](CourseFiles& f) {
             PutInt32(f.diagramIndex, kDiagram3Offset,
                      static_cast<std::int32_t>(f.texts.size() + 9));
         },
         "learinlt.chs", "запись диаграммы 1 урока 2 указана за концом файла learexmt.chs"},
        {"30 highlighted squares",
         [](CourseFiles& f) {
             // 30 highlights are stated and all 30 follow, with a piece count of 0 after them, so
             // the count is at fault and not the length.
             std::string record = BytesOf({0, 30});
             for (int i = 0; i < 30; ++i) record += static_cast<char>(i);
             AppendDiagram(f, record + BytesOf({0}));
         },
         "learexmt.chs", "выделенных полей больше 29 (диаграммы 1 урока 2)"},
        {"highlighted square 64",
         [](CourseFiles& f) {
             AppendDiagram(f, BytesOf({0, 1, 64, 0}));
         },
         "learexmt.chs", "номер выделенного поля больше 63 (диаграммы 1 урока 2)"},
        {"piece on square 64",
         [](CourseFiles& f) {
             AppendDiagram(f, BytesOf({0, 0, 1, 64, 1}));
         },
         "learexmt.chs", "номер поля фигуры больше 63 (диаграммы 1 урока 2)"},
        {"piece code 13",
         [](CourseFiles& f) {
             AppendDiagram(f, BytesOf({0, 0, 1, 10, 13}));
         },
         "learexmt.chs", "код фигуры вне пределов от 0 до 12 (диаграммы 1 урока 2)"},
        {"commentary without terminator",
         [](CourseFiles& f) { AppendDiagram(f, BytesOf({1}) + StoredText("Без конца", false)); },
         "learexmt.chs", "комментарий к диаграмме не завершен (диаграммы 1 урока 2)"},
        {"diagram record cut short",
         [](CourseFiles& f) {
             // Two highlights are stated, but the file ends after the first.
             AppendDiagram(f, BytesOf({0, 2, 10}));
         },
         "learexmt.chs", "запись диаграммы обрывается (диаграммы 1 урока 2)"},
    };
    return cases;
}

// Holds the two checks shared by the tests below: what the user was told, and that the main window
// is back in its game state.
class TutorialFaultTest : public TutorialModeTest {
protected:
    void ExpectFaultMessage(const FaultCase& c) {
        // Exactly one message is expected, so each case needs a window whose user has seen none.
        // The assertion also guards the access to element 0; on failure it leaves this helper, not
        // the calling test.
        ASSERT_EQ(user->Messages().size(), 1u) << c.name;
        const ui::test::ShownMessage& message = user->Messages()[0];
        EXPECT_EQ(message.text,
                  "Файл " + c.file + " поврежден: " + c.detail + ".\nОбучающий режим недоступен.")
            << c.name;
        EXPECT_EQ(message.title, "Внимание!");
        EXPECT_EQ(message.icon, ui::Icon::Error);
    }
    // The game layout, the normal window, a game of the initial position.
    void ExpectGameLayout(const char* name) {
        EXPECT_EQ(GameMode, GameModeOrdinary) << name;
        // The tutorial window is 540 high, so 450 shows that the window was not left enlarged.
        EXPECT_EQ(dlg->WindowRect().Height(), 450) << name;
        EXPECT_TRUE(dlg->GetControl(IDC_TAKE_BACK).IsVisible()) << name;
        EXPECT_FALSE(dlg->GetControl(IDC_LEAVE_TUTORIAL).IsVisible()) << name;
        EXPECT_TRUE(dlg->IsMenuItemEnabled(ID_TUTORIAL)) << name;
        EXPECT_EQ(AutosavedBeforeTutorial, 0) << name;
    }
};

// These faults lie in the lesson index itself, so no lesson can be opened, whichever page the
// settings name.
TEST_F(TutorialFaultTest, AnUnusableLessonIndexKeepsTheTutorialClosed) {
    const std::vector<FaultCase> cases = {
        {"no lessons",
         [](CourseFiles& f) {
             // The two bytes are the lesson count, here 0.
             f.lessonIndex = BytesOf({0, 0});
         },
         "learinht.chs", "в курсе нет ни одного урока"},
        {"lesson without diagrams",
         [](CourseFiles& f) { PutInt16(f.lessonIndex, kLesson2Count, 0); }, "learinht.chs",
         "у урока 2 нет ни одной диаграммы"},
        {"index cut short", [](CourseFiles& f) { f.lessonIndex.resize(10); }, "learinht.chs",
         "файл обрывается на записи урока 2"},
    };
    for (const FaultCase& c : cases) {
        CourseFiles files = FixtureCourse();
        c.damage(files);
        StartWithFixture(files);
        // The answer is queued before the key press that brings up the message.
        user->AnswerMessage(ui::AnswerOk);
        ui::test::PressKey(*dlg, res::KeyF7);
        ExpectFaultMessage(c);
        ExpectGameLayout(c.name);
        // Each case gets a new window. The test framework has already called SetUp once and will
        // call TearDown once more after the body, so the pair runs in this order and the loop ends
        // with a window set up.
        TearDown();
        SetUp();
    }
}

TEST_F(TutorialFaultTest, ADamagedFirstPageKeepsTheTutorialClosedAndTheGameAsItWas) {
    for (const FaultCase& c : PageFaults()) {
        CourseFiles files = FixtureCourse();
        c.damage(files);
        StartWithFixture(files);
        Opt[9] = 0;  // even a game that would be given up on entering stays
        // Lessons count from 1 here, so the tutorial would open on the damaged lesson 2. This has
        // to follow StartWithFixture, which sets the option back to 1.
        Opt[11] = 2;
        // Squares count from the top left, row by row: 52 is 6 * 8 + 4 (e2) and 36 is 4 * 8 + 4
        // (e4). A board reset by the failed entry would show on these two squares.
        CommonRemove(52, 36);
        How_Many_Steps = SavedSteps = 1;
        user->AnswerMessage(ui::AnswerOk);
        Command(ID_TUTORIAL);
        ExpectFaultMessage(c);
        ExpectGameLayout(c.name);
        EXPECT_EQ(How_Many_Steps, 1) << c.name;
        EXPECT_EQ(Chess_Board[36], 1) << c.name;
        EXPECT_EQ(Chess_Board[52], 0) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(TutorialFaultTest, ADamagedPageReachedLaterLeavesTheTutorialAndBringsTheGameBack) {
    for (const FaultCase& c : PageFaults()) {
        // Two cases are left out: the lesson text beyond the end and the short diagram index.
        // Comparing rfind from position 0 with 0 tests for a prefix, so the other learinlt.chs
        // fault, a single offset beyond the end, is still run.
        if (c.file == "learinht.chs" || c.detail.rfind("в оглавлении", 0) == 0)
            continue;  // found on entering
        CourseFiles files = FixtureCourse();
        c.damage(files);
        StartWithFixture(files);
        // The board begins at 40, 40 and a square is 40 wide; the added 20 hits its middle. Column
        // 4 is e, and row 6 from the top is rank 2.
        ui::test::ClickAt(*dlg, 40 + 40 * 4 + 20, 40 + 40 * 6 + 20);  // e2-e4
        ui::test::ClickAt(*dlg, 40 + 40 * 4 + 20, 40 + 40 * 4 + 20);
        Command(ID_TUTORIAL);
        // The start lesson is still 1, which is undamaged, so entering must succeed; the button
        // below then leads to lesson 2.
        ASSERT_EQ(GameMode, GameModeTutorial) << c.name;
        user->AnswerMessage(ui::AnswerOk);
        ui::test::DialogDriver(*dlg).Click(IDC_NEXT_LESSON);
        ExpectFaultMessage(c);
        ExpectGameLayout(c.name);
        EXPECT_EQ(How_Many_Steps, 1) << c.name;  // the game saved on entering, as on a normal leave
        EXPECT_EQ(Chess_Board[36], 1) << c.name;
        EXPECT_EQ(Opt[11], 1) << c.name;  // the damaged page is not remembered
        TearDown();
        SetUp();
    }
}

}  // namespace
