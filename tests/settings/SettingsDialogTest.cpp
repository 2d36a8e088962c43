// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog and its seven pages, driven as a user drives them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/ScriptedUserGTest.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settingsdialogs/CSettingsDlg.h"
#include "settings/TimeControlFields.h"
#include "settings/ProgramOptions.h"
#include "settingsdialogs/SettingsCommands.h"
#include "settingsdialogs/SettingsPage.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/CurrentFolder.h"
#include "tutorial/TutorialIndex.h"
#include "window/BoardColours.h"

namespace {

using ui::test::DialogDriver;

// Drives the settings dialog through a scripted user and checks what its controls do to the global
// settings, the step records and the search level. A test sets the globals, hands its actions and
// the expected messages to RunSettings, and checks the globals once the dialog has closed. The
// enumerators serve both as tab positions and as page indexes, so their order must match the
// dialog's. Settings change while the dialog is still open; OK keeps them and Cancel has to put
// them back.
enum Tab { Effects, Moves, Promotion, Tutorial, Level, Tournaments, Misc, Board, Rules };

const char* const RangeMessage = "Введите корректное значение (от %d до %d)!";

// Builds the full text a refused number must produce, so that tests compare whole messages:
// RangeText(1, 50) ends in "(от 1 до 50)!". The format takes exactly two ints, low first.
std::string RangeText(int low, int high) {
    char text[128];
    std::snprintf(text, sizeof text, RangeMessage, low, high);
    return text;
}

class SettingsDialog : public settings_test::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        LastSettingsTab = 0;
        // A course of three lessons: lesson 1 has four diagrams, lesson 2 has one and lesson 3 has
        // six. Lesson n is entry n - 1, and the final 0 lies beyond the course. The tutorial tests
        // take their limits from these numbers.
        LessonCount = 3;
        LessonDiagramCounts = {4, 1, 6, 0};
    }
    // The course lives in globals, so it is emptied here, or it would still be there for tests
    // that run later in the same process. The base class tears down last, mirroring SetUp.
    void TearDown() override {
        LessonCount = 0;
        LessonDiagramCounts.clear();
        SettingsTest::TearDown();
    }

    // Opens the settings dialog through its command; `act` works on it through its pages and
    // meets the `messages` in this order, each answered with OK.
    void RunSettings(std::function<void(DialogDriver& dialog, CSettingsDlg& settings)> act,
                     const std::vector<std::string>& messages = {}) {
        // The script has to be queued before SettingsCommand runs, because the dialog is worked on
        // from inside that call. The action must close the dialog itself, with OK, Cancel or
        // another way out. It is copied into the inner lambda, so it does not depend on the
        // parameter's lifetime.
        user.RunDialog(IDD_SETTINGS,
                       [act](DialogDriver& d) { act(d, static_cast<CSettingsDlg&>(d.dialog())); });
        for (const std::string& text : messages) user.AnswerMessage(ui::AnswerOk, text);
        SettingsCommand();
    }
    // Brings tab `tab` to the front and gives a driver for its page.
    static DialogDriver OpenTab(DialogDriver& d, CSettingsDlg& settings, Tab tab) {
        // The tab is selected first, so the page is in front by the time its controls are used.
        // Driver `d` keeps working on the outer dialog, which owns OK and Cancel; the returned one
        // finds only the page's own controls.
        d.Select(IDC_SETTINGS_TABS, tab);
        return DialogDriver(settings.Page(tab));
    }
    static std::string Text(DialogDriver& page, int id) {
        return page.dialog().GetControl(id).Text();
    }
    static bool Enabled(DialogDriver& page, int id) {
        return page.dialog().GetControl(id).IsEnabled();
    }
    static int Check(DialogDriver& page, int id) { return page.dialog().GetButton(id).GetCheck(); }

    ui::test::ScriptedUser user;
};

// Every page lies inside the tab control's pane, clear of its border, so that no page paints
// over the frame the others show.
TEST_F(SettingsDialog, EveryPageFitsInsideThePanesBorder) {
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        const ui::Rect tabs = settings.GetControl(IDC_SETTINGS_TABS).WindowRect();
        const int border = 2;
        for (int tab = Effects; tab <= Rules; ++tab) {
            OpenTab(d, settings, static_cast<Tab>(tab));
            // The page's edges are compared with the tab control's size and not with its position,
            // so the page's rectangle counts from the control's top left corner. The right and
            // bottom edges must each stay 2 pixels short of it.
            const ui::Rect page = settings.Page(tab).WindowRect();
            EXPECT_LE(page.bottom, tabs.Height() - border) << "page " << tab;
            EXPECT_LE(page.right, tabs.Width() - border) << "page " << tab;
        }
        d.Click(IDCANCEL);
    });
}

TEST_F(SettingsDialog, CancelPutsBackEverySettingTheLevelAndTheRecords) {
    // Opt is a plain array, which can be neither copied nor compared by value, so std::to_array
    // makes a copy that supports ==.
    const std::array<int, OptionCount> before = std::to_array(Opt);
    // Each way of leaving runs the same changes from the same start, so a way that failed to
    // restore would also upset the next round.
    for (const char* way : {"button", "escape", "close box"}) {
        SCOPED_TRACE(way);
        RunSettings([way](DialogDriver& d, CSettingsDlg& settings) {
            OpenTab(d, settings, Effects).Click(IDC_BV_ELABORATE);
            DialogDriver moves = OpenTab(d, settings, Moves);
            // An arrow step of -1 raises the number: the limit goes from 250 to 251. The same sign
            // convention holds for the other arrows in these tests.
            moves.Arrow(IDC_MV_LIMIT_SPIN, -1);
            moves.Click(IDC_MV_ALLOW_UNDO);
            moves.Click(IDC_MV_AUTOSAVE);
            moves.SetText(IDC_MV_AUTOSAVE_INTERVAL, "7");
            OpenTab(d, settings, Promotion).Select(IDC_PR_PIECE_WHITE, 2);
            OpenTab(d, settings, Level).SlideTo(IDC_LV_SLIDER, 50);
            OpenTab(d, settings, Tournaments).Arrow(IDC_TP_COUNT_SPIN, -1);
            OpenTab(d, settings, Misc).Click(IDC_MI_SHOW_MOVES);
            // These checks run before the dialog closes and prove that the changes really took
            // effect. Without them the comparison after Cancel would also pass if the clicks had
            // done nothing.
            EXPECT_EQ(Opt[PieceIconBase], 160);
            EXPECT_EQ(Opt[MaxHalfMoves], 251);
            EXPECT_EQ(StepRecords.size(), 251u);
            EXPECT_EQ(Deep_Look, 4);
            if (std::string(way) == "button")
                d.Click(IDCANCEL);
            else if (std::string(way) == "escape")
                d.PressKey(res::KeyEscape);
            else
                ui::test::CloseWindow(d.dialog());
        });
        EXPECT_EQ(std::to_array(Opt), before);
        EXPECT_EQ(Deep_Look, 2);
        // The records were enlarged to 251 along with the limit, so putting back Opt alone would
        // leave their number out of step with it.
        EXPECT_EQ(StepRecords.size(), 250u);
    }
}

TEST_F(SettingsDialog, ApplyKeepsTheChangesAndTheLastTabOpensNext) {
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        EXPECT_EQ(d.dialog().GetTabControl(IDC_SETTINGS_TABS).GetCurSel(), Effects);
        OpenTab(d, settings, Level).SlideTo(IDC_LV_SLIDER, 100);
        OpenTab(d, settings, Misc).Click(IDC_MI_SAVE_POSITION);
        // Level is brought to the front again after the visit to Misc, so the tab remembered at OK
        // is neither the first one nor the last one changed.
        OpenTab(d, settings, Level);
        d.Click(IDOK);
    });
    // Position 100 on the slider stands for level 3. The option and Deep_Look must agree, since
    // both hold the level.
    EXPECT_EQ(Opt[SearchDepth], 3);
    EXPECT_EQ(Deep_Look, 3);
    EXPECT_EQ(Opt[SavePositionOnExit], 1);
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        ui::TabControl tabs = d.dialog().GetTabControl(IDC_SETTINGS_TABS);
        EXPECT_EQ(tabs.GetCurSel(), Level);
        const std::vector<std::string> labels = {"Эффекты",  "Ходы",    "Превращение",
                                                 "Обучение", "Уровень", "Турниры",
                                                 "Разное",   "Доска",   "Правила"};
        // Asserted, not merely expected, because the loop below indexes labels by the page count
        // and would run past its end if the two differed.
        ASSERT_EQ(labels.size(), static_cast<std::size_t>(CSettingsDlg::PageCount));
        for (int i = 0; i < CSettingsDlg::PageCount; ++i) {
            EXPECT_EQ(tabs.GetItemText(i), labels[i]);
            // Exactly one page may be visible after opening, the one whose tab is selected. Two
            // visible pages would overlap in the same pane.
            EXPECT_EQ(settings.Page(i).IsVisible(), i == Level) << i;
        }
        d.Click(IDOK);
    });
}

TEST_F(SettingsDialog, TheBoardPageSetsTheProgramsOwnSettingsAndCancelPutsThemBack) {
    // ProgramOpt is separate from Opt and this test replaces it, so the earlier value is kept here
    // and put back at the end.
    const ProgramOptions saved = ProgramOpt;
    ProgramOpt = DefaultProgramOptions();
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver board = OpenTab(d, settings, Board);
        EXPECT_EQ(Check(board, IDC_BD_OWN_SIDE), 1);
        EXPECT_EQ(Check(board, IDC_BD_TURN_EACH_MOVE), 0);
        EXPECT_EQ(Check(board, IDC_BD_SHOW_LAST_MOVE), 1);
        EXPECT_EQ(Check(board, IDC_BD_SHOW_CHECK), 1);
        board.Click(IDC_BD_TURN_EACH_MOVE);
        board.Click(IDC_BD_SHOW_CHECK);
        // The clicks reach ProgramOpt at once, before OK. That is why Cancel has something to
        // undo, which the comparison after this dialog checks.
        EXPECT_EQ(ProgramOpt.numbers[TurnAfterEachMove], 1);
        EXPECT_EQ(ProgramOpt.numbers[ShowCheck], 0);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(ProgramOpt, DefaultProgramOptions());
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        OpenTab(d, settings, Board).Click(IDC_BD_SHOW_LAST_MOVE);
        d.Click(IDOK);
    });
    EXPECT_EQ(ProgramOpt.numbers[ShowLastMove], 0);
    ProgramOpt = saved;
}

// One typed text and its outcome. A low of 0 marks an accepted value, which works because every
// refused case here has a lower limit of at least 1; a field whose range starts at 0 would need
// another marker.
struct TypedValue {
    int tab, editId, option;
    const char* typed;
    int expected;   // the setting afterwards
    int low, high;  // the message's numbers, 0 when none
};

TEST_F(SettingsDialog, NumericFieldsTakeValuesInRangeAndRefuseOthers) {
    // "7x" is read as 7, its leading digits. The empty text is refused like 0, and the
    // fourteen-digit number, too large for a 32-bit int, must be refused and not wrap into the
    // range. The diagram limit of 4 comes from lesson 1, while the lesson limit of 3 is the length
    // of the course.
    const TypedValue cases[] = {
        {Moves, IDC_MV_AUTOSAVE_INTERVAL, AutosaveInterval, "12", 12, 0, 0},
        {Moves, IDC_MV_AUTOSAVE_INTERVAL, AutosaveInterval, "7x", 7, 0, 0},
        {Moves, IDC_MV_AUTOSAVE_INTERVAL, AutosaveInterval, "0", 1, 1, 50},
        {Moves, IDC_MV_AUTOSAVE_INTERVAL, AutosaveInterval, "", 1, 1, 50},
        {Moves, IDC_MV_AUTOSAVE_INTERVAL, AutosaveInterval, "51", 1, 1, 50},
        {Tournaments, IDC_TP_COUNT, DefaultParticipants, "13", 13, 0, 0},
        {Tournaments, IDC_TP_COUNT, DefaultParticipants, "2", 5, 3, 13},
        {Tournaments, IDC_TP_COUNT, DefaultParticipants, "14", 5, 3, 13},
        {Tournaments, IDC_TP_COUNT, DefaultParticipants, "-4", 5, 3, 13},
        {Tournaments, IDC_TP_COUNT, DefaultParticipants, "99999999999999", 5, 3, 13},
        {Tutorial, IDC_TU_LESSON, StartLesson, "3", 3, 0, 0},
        {Tutorial, IDC_TU_LESSON, StartLesson, "4", 1, 1, 3},
        {Tutorial, IDC_TU_DIAGRAM, StartDiagram, "4", 4, 0, 0},
        {Tutorial, IDC_TU_DIAGRAM, StartDiagram, "5", 1, 1, 4},
    };
    for (const TypedValue& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\" into " + std::to_string(c.editId));
        // The previous case was closed with OK and so kept its value. Starting afresh lets each
        // expected number hold whatever the order of the cases.
        Reset();
        Opt[AutosaveGame] = 1;  // so that the interval can be typed into
        // The one user serves all the cases and its messages pile up, so the case is judged by how
        // many were added since this point.
        const std::size_t shown = user.Messages().size();
        RunSettings(
            [&c](DialogDriver& d, CSettingsDlg& settings) {
                DialogDriver page = OpenTab(d, settings, static_cast<Tab>(c.tab));
                page.SetText(c.editId, c.typed);
                // A refused entry is replaced in the field by the value in force, while an
                // accepted one stays as typed: after "7x" the field still reads "7x" although the
                // setting is 7.
                EXPECT_EQ(Text(page, c.editId),
                          c.low ? std::to_string(c.expected) : std::string(c.typed));
                d.Click(IDOK);
            },
            c.low ? std::vector<std::string>{RangeText(c.low, c.high)}
                  : std::vector<std::string>{});
        EXPECT_EQ(Opt[c.option], c.expected);
        // An expected message that never came would leave its step in the script and could be
        // matched by a later case, so leftovers are checked here, inside the loop.
        EXPECT_TRUE(user.AllStepsTaken());
        ASSERT_EQ(user.Messages().size(), shown + (c.low ? 1 : 0));
        if (c.low != 0) {
            EXPECT_EQ(user.Messages().back().title, "Внимание!");
            EXPECT_EQ(user.Messages().back().icon, ui::Icon::Warning);
        }
    }
    // The refused rows add up to three for the interval, four for the participants, one for the
    // lesson and one for the diagram.
    EXPECT_EQ(user.Messages().size(), 9u) << "one message per refused value";
}

// A starting value at one end of its range, with the arrow step that would leave it. Because -1
// raises and +1 lowers, the upper ends go with -1 and the lower ends with +1.
struct ArrowAtEnd {
    int tab, spinId, option, start, delta;
};

TEST_F(SettingsDialog, ArrowsStopAtTheEndsOfTheirRanges) {
    const ArrowAtEnd cases[] = {
        {Moves, IDC_MV_AUTOSAVE_SPIN, AutosaveInterval, 50, -1},
        {Moves, IDC_MV_AUTOSAVE_SPIN, AutosaveInterval, 1, +1},
        {Moves, IDC_MV_LIMIT_SPIN, MaxHalfMoves, 500, -1},
        {Moves, IDC_MV_LIMIT_SPIN, MaxHalfMoves, 1, +1},
        {Tournaments, IDC_TP_COUNT_SPIN, DefaultParticipants, 13, -1},
        {Tournaments, IDC_TP_COUNT_SPIN, DefaultParticipants, 3, +1},
        {Tutorial, IDC_TU_LESSON_SPIN, StartLesson, 3, -1},
        {Tutorial, IDC_TU_LESSON_SPIN, StartLesson, 1, +1},
        {Tutorial, IDC_TU_DIAGRAM_SPIN, StartDiagram, 4, -1},
        {Tutorial, IDC_TU_DIAGRAM_SPIN, StartDiagram, 1, +1},
    };
    for (const ArrowAtEnd& c : cases) {
        SCOPED_TRACE(std::to_string(c.spinId) + " at " + std::to_string(c.start));
        Reset();
        // The records are resized while Opt still holds the old limit, which is the first
        // argument; only then is the new one stored. For the other options both arguments are
        // equal and the number of records stays as it is.
        ResizeStepRecords(Opt[MaxHalfMoves],
                          c.option == MaxHalfMoves ? c.start : Opt[MaxHalfMoves]);
        Opt[c.option] = c.start;
        RunSettings([&c](DialogDriver& d, CSettingsDlg& settings) {
            DialogDriver page = OpenTab(d, settings, static_cast<Tab>(c.tab));
            page.Arrow(c.spinId, c.delta);
            EXPECT_EQ(Opt[c.option], c.start);
            page.Arrow(c.spinId, -c.delta);  // the other way it moves
            // Stepping the opposite way moves the value by c.delta: from 50 with delta -1, the
            // arrow is stepped by +1 and the setting becomes 49. This shows the arrow was stopped
            // by the limit and not simply dead.
            EXPECT_EQ(Opt[c.option], c.start + c.delta);
            d.Click(IDOK);
        });
        // Arrows stop silently at the ends, unlike typed numbers, which bring up a message.
        EXPECT_TRUE(user.Messages().empty());
        EXPECT_EQ(StepRecords.size(), static_cast<std::size_t>(Opt[MaxHalfMoves]));
    }
}

TEST_F(SettingsDialog, TheHalfMoveLimitIsCheckedKeystrokeByKeystroke) {
    // Five half-moves are already made, so a limit of 5 is the smallest that can be accepted, and
    // the first entry below tests exactly that boundary.
    How_Many_Steps = 5;
    RunSettings(
        [](DialogDriver& d, CSettingsDlg& settings) {
            DialogDriver moves = OpenTab(d, settings, Moves);
            moves.SetText(IDC_MV_LIMIT, "5");
            EXPECT_EQ(Opt[MaxHalfMoves], 5);
            EXPECT_EQ(StepRecords.size(), 5u);
            moves.SetText(IDC_MV_LIMIT, "50");
            EXPECT_EQ(Opt[MaxHalfMoves], 50);
            // One above the maximum of 500. The message appears, and both the setting and the
            // field go back to the last accepted limit, 50.
            moves.SetText(IDC_MV_LIMIT, "501");
            EXPECT_EQ(Opt[MaxHalfMoves], 50);
            EXPECT_EQ(Text(moves, IDC_MV_LIMIT), "50");
            // The text is cut to "400", which is in range, so this step brings no second message
            // and 400 becomes the final limit.
            moves.SetText(IDC_MV_LIMIT, "4000");  // a fourth character does not fit
            EXPECT_EQ(Text(moves, IDC_MV_LIMIT), "400");
            d.Click(IDOK);
        },
        {"Число полуходов не может быть больше 500!"});
    EXPECT_EQ(Opt[MaxHalfMoves], 400);
    EXPECT_EQ(StepRecords.size(), 400u);
    ASSERT_EQ(user.Messages().size(), 1u);
    // This message carries no icon, in contrast to the warning icon of the range messages for the
    // other number fields.
    EXPECT_EQ(user.Messages()[0].icon, ui::Icon::None);
}

TEST_F(SettingsDialog, TheLimitCannotFallBelowTheHalfMovesMade) {
    const char* const longer = "Произведено большее число полуходов.\n\tОтмотайте партию назад...";
    Opt[MaxHalfMoves] = 10;
    // The arguments are the old and the new number of records, 250 being the limit the fixture
    // starts with. The records must match the limit of 10 set above before the dialog opens.
    ResizeStepRecords(250, 10);
    How_Many_Steps = 10;
    RunSettings(
        [](DialogDriver& d, CSettingsDlg& settings) {
            DialogDriver moves = OpenTab(d, settings, Moves);
            // The step would make the limit 9, one less than the ten half-moves played. The arrow
            // and the typed 9 must each be refused with the same message, which is why the script
            // expects it twice.
            moves.Arrow(IDC_MV_LIMIT_SPIN, +1);
            EXPECT_EQ(Opt[MaxHalfMoves], 10);
            EXPECT_EQ(Text(moves, IDC_MV_LIMIT), "10");
            moves.SetText(IDC_MV_LIMIT, "9");
            EXPECT_EQ(Opt[MaxHalfMoves], 10);
            EXPECT_EQ(Text(moves, IDC_MV_LIMIT), "10");
            d.Click(IDOK);
        },
        {longer, longer});
    EXPECT_EQ(StepRecords.size(), 10u);
    EXPECT_EQ(user.Messages().size(), 2u);
}

TEST_F(SettingsDialog, TheLevelChangesWhenTheSliderIsLetGo) {
    // Stops lie 50 apart and the level falls as the position grows. A release goes down to the
    // stop at or below it: 99 goes to 50, and 5 - 50 / 50 is level 4. Only 150 itself reaches
    // level 2, as 149 still goes to 100. A position below the slider's range, -20, counts as 0.
    const std::array<std::array<int, 3>, 8> cases = {{
        {49, 5, 0},
        {99, 4, 50},
        {149, 3, 100},
        {150, 2, 150},
        {0, 5, 0},
        {50, 4, 50},
        {100, 3, 100},
        {-20, 5, 0},
    }};  // released at, level, where the slider jumps
    for (const auto& [released, level, jumped] : cases) {
        SCOPED_TRACE(released);
        Reset();
        RunSettings([&](DialogDriver& d, CSettingsDlg& settings) {
            DialogDriver page = OpenTab(d, settings, Level);
            // Checked before the slider moves, so it also shows that the page places the slider
            // from the stored level: (5 - 2) * 50 is 150.
            EXPECT_EQ(page.dialog().GetSlider(IDC_LV_SLIDER).GetPos(), 150)
                << "level 2 sits at the bottom";
            page.SlideTo(IDC_LV_SLIDER, released);
            EXPECT_EQ(page.dialog().GetSlider(IDC_LV_SLIDER).GetPos(), jumped);
            d.Click(IDOK);
        });
        EXPECT_EQ(Opt[SearchDepth], level);
        EXPECT_EQ(Deep_Look, level);
    }
}

// A profile's master level shows at the top stop.
TEST_F(SettingsDialog, TheMasterLevelSitsAtTheTop) {
    // The level is held in two places, and both are set so that the dialog opens on a consistent
    // state.
    Opt[SearchDepth] = Deep_Look = 5;
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver page = OpenTab(d, settings, Level);
        EXPECT_EQ(page.dialog().GetSlider(IDC_LV_SLIDER).GetPos(), 0);
        // rfind with a start of 0 can match only at the beginning, so a result of 0 means the
        // label starts with the word; whatever follows it is left open.
        EXPECT_EQ(page.dialog().GetControl(IDC_LV_MASTER).Text().rfind("Мастер", 0), 0u);
        d.Click(IDOK);
    });
    // Opening the page and pressing OK without touching the slider must not change the level.
    EXPECT_EQ(Opt[SearchDepth], 5);
}

TEST_F(SettingsDialog, PromotionListsRunFromTheQueenToTheBishop) {
    Opt[PromotionPieceBlack] = 1;  // knight
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver page = OpenTab(d, settings, Promotion);
        ui::ComboBox white = page.dialog().GetComboBox(IDC_PR_PIECE_WHITE);
        EXPECT_EQ(white.GetCurSel(), 0);
        EXPECT_EQ(white.GetItemText(0), "Ферзь");
        // List positions and stored numbers run in opposite directions: the knight is stored as 1
        // and sits at position 2, the bishop is stored as 0 and sits at position 3. Storing the
        // list position directly would pick the wrong piece.
        EXPECT_EQ(page.dialog().GetComboBox(IDC_PR_PIECE_BLACK).GetCurSel(), 2);
        page.Select(IDC_PR_PIECE_WHITE, 2);  // "Конь"
        page.Select(IDC_PR_PIECE_BLACK, 3);  // "Слон"
        page.Click(IDC_PR_ASK_BLACK);
        page.Click(IDC_PR_REMEMBER_WHITE);
        d.Click(IDOK);
    });
    EXPECT_EQ(Opt[PromotionPieceWhite], 1);
    EXPECT_EQ(Opt[PromotionPieceBlack], 0);
    EXPECT_EQ(Opt[AskPromotionBlack], 0);
    EXPECT_EQ(Opt[RememberPromotionWhite], 1);
}

TEST_F(SettingsDialog, BoxesEnableTheControlsTheyGovern) {
    // Set so that the test can tell whether switching undo off merely disables the holiday box or
    // also wipes its value.
    Opt[UndoOnlyOnHolidays] = 1;
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver moves = OpenTab(d, settings, Moves);
        EXPECT_FALSE(Enabled(moves, IDC_MV_AUTOSAVE_INTERVAL)) << "automatic saving is off";
        moves.Arrow(IDC_MV_AUTOSAVE_SPIN, -1);  // its arrows work all the same
        EXPECT_EQ(Opt[AutosaveInterval], 2);
        moves.Click(IDC_MV_ALLOW_UNDO);
        EXPECT_EQ(Opt[AllowUndo], 0);
        // The dependent box is disabled but its setting stays 1, so it comes back checked when
        // undo is allowed again.
        EXPECT_FALSE(Enabled(moves, IDC_MV_UNDO_HOLIDAYS));
        EXPECT_EQ(Opt[UndoOnlyOnHolidays], 1);
        moves.Click(IDC_MV_ALLOW_UNDO);
        EXPECT_TRUE(Enabled(moves, IDC_MV_UNDO_HOLIDAYS));
        EXPECT_EQ(Check(moves, IDC_MV_UNDO_HOLIDAYS), 1);
        moves.Click(IDC_MV_ALLOW_CANCEL);
        EXPECT_FALSE(Enabled(moves, IDC_MV_CANCEL_HOLIDAYS));
        moves.Click(IDC_MV_AUTOSAVE);
        // Switching automatic saving on must enable the interval field at once, without the page
        // being reopened.
        EXPECT_EQ(Opt[AutosaveGame], 1);
        EXPECT_TRUE(Enabled(moves, IDC_MV_AUTOSAVE_INTERVAL));

        DialogDriver tournaments = OpenTab(d, settings, Tournaments);
        EXPECT_TRUE(Enabled(tournaments, IDC_TP_AUTOLOAD_ASK));
        tournaments.Click(IDC_TP_AUTOLOAD);
        EXPECT_EQ(Opt[AutoloadPostponedGame], 0);
        EXPECT_FALSE(Enabled(tournaments, IDC_TP_AUTOLOAD_ASK));

        DialogDriver effects = OpenTab(d, settings, Effects);
        effects.Click(IDC_BV_SHOW_TARGETS);
        EXPECT_EQ(Opt[ShowTargetSquares], 0);
        // The two colour lists depend on separate boxes: hiding the target squares leaves the
        // start square's list enabled until its own box is cleared.
        EXPECT_FALSE(Enabled(effects, IDC_BV_TARGET_COLOUR));
        EXPECT_TRUE(Enabled(effects, IDC_BV_START_COLOUR));
        effects.Click(IDC_BV_SHOW_START);
        EXPECT_FALSE(Enabled(effects, IDC_BV_START_COLOUR));
        d.Click(IDOK);
    });
    EXPECT_EQ(Opt[AllowCancelSelection], 0);
    EXPECT_EQ(Opt[ShowStartSquare], 0);
}

TEST_F(SettingsDialog, BoardAppearanceSetsBothValuesOfItsPair) {
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver effects = OpenTab(d, settings, Effects);
        EXPECT_EQ(Check(effects, IDC_BV_STANDARD), 1);
        EXPECT_EQ(Check(effects, IDC_BV_ELABORATE), 0);
        effects.Click(IDC_BV_ELABORATE);
        // One choice writes two settings, 2 and 160 for the elaborate look, 0 and 138 for the
        // standard one. The pair has to change together, and each of the two boxes must clear the
        // other.
        EXPECT_EQ(Opt[DarkSquareColour], 2);
        EXPECT_EQ(Opt[PieceIconBase], 160);
        EXPECT_EQ(Check(effects, IDC_BV_STANDARD), 0);
        effects.Click(IDC_BV_STANDARD);
        EXPECT_EQ(Opt[DarkSquareColour], 0);
        EXPECT_EQ(Opt[PieceIconBase], 138);
        EXPECT_EQ(Check(effects, IDC_BV_ELABORATE), 0);
        d.Click(IDOK);
    });
}

TEST_F(SettingsDialog, ColourListsOfferTheTwelveFrameColoursInTableOrder) {
    Opt[StartSquareColour] = 9;
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver effects = OpenTab(d, settings, Effects);
        for (int id : {IDC_BV_TARGET_COLOUR, IDC_BV_START_COLOUR}) {
            ui::ComboBox colours = effects.dialog().GetComboBox(id);
            // Asserted because the loop reads twelve entries by position, and a shorter list would
            // be asked for items it does not have.
            ASSERT_EQ(colours.GetCount(), 12);
            for (int i = 0; i < 12; ++i) {
                // The colour travels as the item's data and the item text is empty. The position
                // in the list equals the index in BoardColours, which is also the number stored in
                // Opt, so reordering the table would change what stored settings mean.
                EXPECT_EQ(colours.GetItemData(i), static_cast<std::intptr_t>(BoardColours[i]));
                EXPECT_EQ(colours.GetItemText(i), "");
            }
        }
        EXPECT_EQ(effects.dialog().GetComboBox(IDC_BV_TARGET_COLOUR).GetCurSel(), 0);
        EXPECT_EQ(effects.dialog().GetComboBox(IDC_BV_START_COLOUR).GetCurSel(), 9);
        effects.Select(IDC_BV_TARGET_COLOUR, 5);
        d.Click(IDOK);
    });
    EXPECT_EQ(Opt[TargetSquareColour], 5);
}

TEST_F(SettingsDialog, TheSelectedColourIsShownAsASwatch) {
    Opt[TargetSquareColour] = 2;  // blue
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver effects = OpenTab(d, settings, Effects);
        // The field's rectangle is used directly as client coordinates of the page. The sample is
        // taken 8 pixels from the left edge at mid-height, inside the swatch and away from the
        // field's frame.
        const ui::Rect field = effects.dialog().GetControl(IDC_BV_TARGET_COLOUR).WindowRect();
        const ui::Colour shown =
            ui::test::ClientPixel(effects.dialog(), field.left + 8, (field.top + field.bottom) / 2);
        // The desktop's style shades the field a little.
        EXPECT_NEAR(ui::RedOf(shown), ui::RedOf(BoardColours[2]), 8);
        EXPECT_NEAR(ui::GreenOf(shown), ui::GreenOf(BoardColours[2]), 8);
        EXPECT_NEAR(ui::BlueOf(shown), ui::BlueOf(BoardColours[2]), 8);
        d.Click(IDOK);
    });
}

TEST_F(SettingsDialog, ALessonWithOneDiagramFixesTheDiagramAtOne) {
    // Diagram 3 exists in lesson 1, which has four, but not in lesson 2, so choosing lesson 2 has
    // to change it.
    Opt[StartDiagram] = 3;
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver tutorial = OpenTab(d, settings, Tutorial);
        EXPECT_TRUE(Enabled(tutorial, IDC_TU_DIAGRAM));
        tutorial.SetText(IDC_TU_LESSON, "2");
        EXPECT_EQ(Opt[StartLesson], 2);
        EXPECT_EQ(Opt[StartDiagram], 1);
        EXPECT_EQ(Text(tutorial, IDC_TU_DIAGRAM), "1");
        // With a single diagram there is nothing to choose, so the field and its arrows are both
        // disabled.
        EXPECT_FALSE(Enabled(tutorial, IDC_TU_DIAGRAM));
        EXPECT_FALSE(Enabled(tutorial, IDC_TU_DIAGRAM_SPIN));
        // Stepping from lesson 2 to lesson 3, which has six diagrams, enables the field again. The
        // diagram stays at 1; the earlier 3 is not brought back.
        tutorial.Arrow(IDC_TU_LESSON_SPIN, -1);
        EXPECT_EQ(Opt[StartLesson], 3);
        EXPECT_TRUE(Enabled(tutorial, IDC_TU_DIAGRAM));
        EXPECT_EQ(Text(tutorial, IDC_TU_DIAGRAM), "1");
        d.Click(IDOK);
    });
    EXPECT_TRUE(user.Messages().empty());
}

// A start diagram beyond its lesson (the lesson was not remembered, the diagram was) goes back to
// the lesson's first diagram, without a message; so does one beyond a newly chosen lesson.
TEST_F(SettingsDialog, AStartDiagramBeyondItsLessonBecomesOneSilently) {
    Opt[StartLesson] = 1;
    Opt[StartDiagram] = 6;
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver tutorial = OpenTab(d, settings, Tutorial);
        // Already corrected when the page is first looked at, before anything is typed: lesson 1
        // has four diagrams and 6 is beyond them.
        EXPECT_EQ(Opt[StartDiagram], 1);
        EXPECT_EQ(Text(tutorial, IDC_TU_DIAGRAM), "1");
        // Lesson 3 must be entered first, because its six diagrams make 6 a valid entry; under
        // lesson 1 it would be refused with a message. Returning to lesson 1 then makes the
        // accepted 6 too large again.
        tutorial.SetText(IDC_TU_LESSON, "3");
        tutorial.SetText(IDC_TU_DIAGRAM, "6");
        tutorial.SetText(IDC_TU_LESSON, "1");
        EXPECT_EQ(Opt[StartDiagram], 1);
        d.Click(IDOK);
    });
    EXPECT_TRUE(user.Messages().empty());
}

// A course shorter than the stored start lesson (a changed course file) opens at its first lesson.
TEST_F(SettingsDialog, AStartLessonBeyondTheCourseBecomesOneSilently) {
    // Lesson 9 lies beyond the course of three, while diagram 3 fits lesson 1. Only the lesson may
    // change, so the diagram has to be judged against the corrected lesson.
    Opt[StartLesson] = 9;
    Opt[StartDiagram] = 3;
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver tutorial = OpenTab(d, settings, Tutorial);
        EXPECT_EQ(Text(tutorial, IDC_TU_LESSON), "1");
        EXPECT_EQ(Text(tutorial, IDC_TU_DIAGRAM), "3");
        d.Click(IDOK);
    });
    EXPECT_EQ(Opt[StartLesson], 1);
    EXPECT_EQ(Opt[StartDiagram], 3) << "lesson 1 has four diagrams";
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(SettingsDialog, WhileTheTutorialRunsItsPageOnlyShowsItsValues) {
    GameMode = GameModeTutorial;
    // Lesson 3 and diagram 5 are a valid pair that differs from the first lesson and diagram, so
    // the page can show them only by reading the settings. The cleared box serves the same purpose
    // beside the one that stays checked.
    Opt[StartLesson] = 3;
    Opt[StartDiagram] = 5;
    Opt[RememberLesson] = 0;
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver tutorial = OpenTab(d, settings, Tutorial);
        EXPECT_EQ(Text(tutorial, IDC_TU_LESSON), "3");
        EXPECT_EQ(Text(tutorial, IDC_TU_DIAGRAM), "5");
        EXPECT_EQ(Check(tutorial, IDC_TU_REMEMBER_LESSON), 0);
        EXPECT_EQ(Check(tutorial, IDC_TU_REMEMBER_DIAGRAM), 1);
        for (int id : {IDC_TU_AUTOSAVE, IDC_TU_FAST_LESSONS, IDC_TU_REMEMBER_LESSON, IDC_TU_LESSON,
                       IDC_TU_REMEMBER_DIAGRAM, IDC_TU_FAST_DIAGRAMS, IDC_TU_LESSON_SPIN,
                       IDC_TU_DIAGRAM, IDC_TU_DIAGRAM_SPIN})
            EXPECT_FALSE(Enabled(tutorial, id)) << id;
        d.Click(IDOK);
    });
}

TEST_F(SettingsDialog, TheMiscPageListsTheHolidaysAndItsBoxes) {
    // The holiday file is written and removed by its bare name, so the current folder must be the
    // test's own while this object lives.
    const tavlorex::test::CurrentFolder inFolder(folder.Path());
    // Code page 1251: "Новый год", "Рождество"; the count promises one line more than there is.
    std::ofstream("holidays.chs", std::ios::binary)
        << "3\r\n01/01 \xCD\xEE\xE2\xFB\xE9 \xE3\xEE\xE4\r\n07/01 "
           "\xD0\xEE\xE6\xE4\xE5\xF1\xF2\xE2\xEE\r\n";
    Opt[SaveSettingsOnExit] = 1;
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver misc = OpenTab(d, settings, Misc);
        ui::ComboBox holidays = misc.dialog().GetComboBox(IDC_MI_HOLIDAYS);
        // The list is filled from the lines actually present, so a count of 3 with two lines gives
        // two entries and no blank third one.
        ASSERT_EQ(holidays.GetCount(), 2);
        EXPECT_EQ(holidays.GetItemText(0), "01/01 Новый год");
        EXPECT_EQ(holidays.GetItemText(1), "07/01 Рождество");
        EXPECT_EQ(holidays.GetCurSel(), 0);
        EXPECT_EQ(Check(misc, IDC_MI_SAVE_SETTINGS), 1);
        EXPECT_EQ(Check(misc, IDC_MI_SHOW_MOVES), 1);
        EXPECT_EQ(Check(misc, IDC_MI_SAVE_POSITION), 0);
        misc.Select(IDC_MI_HOLIDAYS, 1);
        misc.Click(IDC_MI_SAVE_SETTINGS);
        misc.Click(IDC_MI_ASK_OVERWRITE);
        d.Click(IDOK);
    });
    // Without the file the next opening must show an empty list. It also shows that the holidays
    // are read anew for each dialog and not kept from the last one.
    std::filesystem::remove("holidays.chs");
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        EXPECT_EQ(OpenTab(d, settings, Misc).dialog().GetComboBox(IDC_MI_HOLIDAYS).GetCount(), 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(Opt[SaveSettingsOnExit], 0);
    EXPECT_EQ(Opt[AskOverwriteGame], 0);
}

TEST_F(SettingsDialog, EnterMovesTheFocusAndLeavesTheDialogOpen) {
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver moves = OpenTab(d, settings, Moves);
        moves.Focus(IDC_MV_LIMIT);
        ASSERT_EQ(moves.dialog().FocusedControlId(), IDC_MV_LIMIT);
        // The key goes to the outer dialog while the focus is in a field of the page. It must
        // neither press OK nor be lost, but move the focus on to another control.
        d.PressKey(res::KeyEnter);
        EXPECT_TRUE(d.dialog().IsOpen());
        EXPECT_NE(moves.dialog().FocusedControlId(), IDC_MV_LIMIT);
        EXPECT_NE(moves.dialog().FocusedControlId(), 0) << "the focus stays on the page";
        d.Click(IDOK);
    });
}

TEST_F(SettingsDialog, ContextHelpOfThePagesControls) {
    // With automatic saving off the interval field is disabled and could not take the focus for
    // its help request.
    Opt[AutosaveGame] = 1;
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver moves = OpenTab(d, settings, Moves);
        for (int id : {IDC_MV_LIMIT, IDC_MV_AUTOSAVE_INTERVAL, IDC_MV_ALLOW_UNDO}) {
            moves.Focus(id);
            d.PressKey(res::KeyF1);
        }
        DialogDriver level = OpenTab(d, settings, Level);
        level.Focus(IDC_LV_SLIDER);
        d.PressKey(res::KeyF1);
        d.Focus(IDOK);
        d.PressKey(res::KeyF1);  // no topic: nothing happens
        d.Click(IDOK);
    });
    // Four topics for five presses of F1, in the order of the presses: three from Moves, one from
    // the level slider and none from OK.
    EXPECT_EQ(user.HelpShown(), (std::vector<int>{1058, 1007, 1053, 1022}));
}

}  // namespace

namespace {

TEST_F(SettingsDialog, TheRulesPageChoosesTheClockOfANewGameFromTheListOrByNumbers) {
    const ProgramOptions saved = ProgramOpt;
    ProgramOpt = DefaultProgramOptions();
    RunSettings([](DialogDriver& d, CSettingsDlg& settings) {
        DialogDriver rules = OpenTab(d, settings, Rules);
        ui::ComboBox list = rules.dialog().GetComboBox(IDC_CLOCK_PRESET);
        // Asserted before items up to position 7 are read. The last entry stands for any pair of
        // numbers that none of the others matches.
        ASSERT_EQ(list.GetCount(), 8);
        EXPECT_EQ(list.GetItemText(0), "Без часов");
        EXPECT_EQ(list.GetItemText(3), "10+5");
        EXPECT_EQ(list.GetItemText(7), "Другой");
        EXPECT_EQ(list.GetCurSel(), 0);
        // Choosing an entry fills both fields and stores both numbers at once, without waiting for
        // OK.
        rules.Select(IDC_CLOCK_PRESET, 4);  // 15+10
        EXPECT_EQ(Text(rules, IDC_CLOCK_MINUTES), "15");
        EXPECT_EQ(Text(rules, IDC_CLOCK_INCREMENT), "10");
        EXPECT_EQ(ProgramOpt.numbers[ClockMinutes], 15);
        EXPECT_EQ(ProgramOpt.numbers[ClockIncrement], 10);
        rules.SetText(IDC_CLOCK_MINUTES, "7");
        EXPECT_EQ(list.GetCurSel(), 7) << "7+10 is none of the usual ones";
        // The increment goes first, giving 7+2, and only the next line completes a listed pair.
        // The list has to follow edits in either field, and must return from the last entry to
        // position 1 when 3+2 is reached.
        rules.SetText(IDC_CLOCK_INCREMENT, "2");
        rules.SetText(IDC_CLOCK_MINUTES, "3");
        EXPECT_EQ(list.GetCurSel(), 1) << "3+2 is";
        rules.Click(IDC_CLOCK_ASK);
        d.Click(IDOK);
    });
    EXPECT_EQ(ProgramOpt.numbers[ClockMinutes], 3);
    EXPECT_EQ(ProgramOpt.numbers[ClockIncrement], 2);
    EXPECT_EQ(ProgramOpt.numbers[AskTimeControl], 1);
    // Out of range is refused as in the other numeric fields; Cancel puts everything back.
    RunSettings(
        [](DialogDriver& d, CSettingsDlg& settings) {
            DialogDriver rules = OpenTab(d, settings, Rules);
            // One above the limit of 180. The field goes back to 3, the value kept by the first
            // dialog, and the increment's 61 is likewise one above its limit of 60.
            rules.SetText(IDC_CLOCK_MINUTES, "181");
            EXPECT_EQ(Text(rules, IDC_CLOCK_MINUTES), "3");
            rules.SetText(IDC_CLOCK_INCREMENT, "61");
            rules.Select(IDC_CLOCK_PRESET, 0);
            // The first entry is the one without a clock and stores 0 minutes. This real change
            // gives the Cancel that follows something to undo, back to 3+2.
            EXPECT_EQ(ProgramOpt.numbers[ClockMinutes], 0);
            d.Click(IDCANCEL);
        },
        {RangeText(0, 180), RangeText(0, 60)});
    EXPECT_EQ(ProgramOpt.numbers[ClockMinutes], 3);
    EXPECT_EQ(ProgramOpt.numbers[ClockIncrement], 2);
    ProgramOpt = saved;
}

TEST_F(SettingsDialog, TheTournamentsPageChoosesTheClockOfANewTournamentFromTheListOrByNumbers) {
    const ProgramOptions saved = ProgramOpt;
    ProgramOpt = DefaultProgramOptions();
    RunSettings(
        [](DialogDriver& d, CSettingsDlg& settings) {
            DialogDriver page = OpenTab(d, settings, Tournaments);
            // The Rules page uses the same control numbers, so the list must be looked up through
            // this page's own dialog.
            ui::ComboBox list = page.dialog().GetComboBox(IDC_CLOCK_PRESET);
            ASSERT_EQ(list.GetCount(), 8);
            EXPECT_EQ(list.GetItemText(7), "Другой");
            EXPECT_EQ(list.GetCurSel(), 0);
            page.Select(IDC_CLOCK_PRESET, 6);
            EXPECT_EQ(Text(page, IDC_CLOCK_MINUTES), "60");
            // The same limits and messages as the clock of a new game.
            page.SetText(IDC_CLOCK_MINUTES, "181");
            // The refused 181 falls back to the 60 that the list entry put there and not to a
            // default, so the field's last accepted value is what counts.
            EXPECT_EQ(Text(page, IDC_CLOCK_MINUTES), "60");
            page.SetText(IDC_CLOCK_INCREMENT, "61");
            EXPECT_EQ(Text(page, IDC_CLOCK_INCREMENT), "0");
            page.SetText(IDC_CLOCK_MINUTES, "45");
            page.SetText(IDC_CLOCK_INCREMENT, "15");
            EXPECT_EQ(list.GetCurSel(), 7) << "45+15 is none of the usual ones";
            d.Click(IDOK);
        },
        {RangeText(0, 180), RangeText(0, 60)});
    EXPECT_EQ(ProgramOpt.numbers[TournamentClockMinutes], 45);
    EXPECT_EQ(ProgramOpt.numbers[TournamentClockIncrement], 15);
    // Goes through the function that gives a new tournament its clock, so the test covers the
    // reading of the two stored numbers as well as their writing.
    EXPECT_EQ(NewTournamentTimeControl(), (TimeControl{45, 15}));
    // The two clocks have the same fields on two pages but separate settings. Still 0 here means
    // that nothing typed on this page leaked into the other pair.
    EXPECT_EQ(ProgramOpt.numbers[ClockMinutes], 0) << "the clock of a new game stays";
    EXPECT_EQ(ProgramOpt.numbers[ClockIncrement], 0);
    ProgramOpt = saved;
}

}  // namespace
