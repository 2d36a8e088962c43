// SPDX-License-Identifier: GPL-3.0-or-later
// Play from the keyboard on the real main window: the board's cursor, Enter and Space as the
// clicks, typed moves in both alphabets, and the names screen readers and tooltips give.
#include "tests/app/MainWindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include "app/BoardDrawing.h"
#include "game/BoardKeyboard.h"
#include "game/BoardOrientation.h"
#include "game/Review.h"
#include "platform/detail/ControlCore.h"
#include "platform/detail/ControlWidgets.h"
#include "platform/detail/DialogImpl.h"
#include "platform/detail/DrawContextImpl.h"
#include "res/resource.h"
#include "tests/support/Position.h"
#include "window/BoardGeometry.h"

namespace {

using tavlorex::test::SquareOf;

class BoardKeyboardTest : public MainWindowTest {
protected:
    QWidget* Board() { return dlg->impl().client; }
    // The board's table: the first child of the client area for screen readers.
    QAccessibleInterface* Grid() {
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(Board());
        return pane && pane->childCount() > 0 ? pane->child(0) : nullptr;
    }

    void StartWithFocus() {
        Start();
        dlg->SetClientFocus();
    }
    // Only the press is sent, without a release or modifiers. Keys such as the arrows and Return
    // come with empty text, which sets them apart from typed characters.
    void Press(int qtKey, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(Board(), &press);
    }
    // Types the characters as the desktop delivers them: the key of each and its text.
    void Type(const std::string& utf8) {
        // Qt's key codes for Latin letters are those of the capitals, so "e" is sent as Key_E with
        // the text "e"; digits stay as they are. A Cyrillic letter gets the code of its own
        // capital.
        for (QChar c : QString::fromStdString(utf8)) Press(c.toUpper().unicode(), c);
    }
    // Return plays the collected text here; with no text typed it acts as a click at the cursor.
    void TypeMove(const std::string& utf8) {
        Type(utf8);
        Press(Qt::Key_Return);
    }
    void Arrows(int qtKey, int times) {
        for (int i = 0; i < times; ++i) Press(qtKey);
    }
};

// ---- Typed moves -----------------------------------------------------------------------------

struct TypedCase {
    const char* name;
    const char* fen;
    const char* text;
    const char* to;       // the square that then holds `piece`; nullptr: no move is made
    // White's codes in these tests are 1 pawn, 5 knight, 7 rook, 9 queen and 11 king. Rows without
    // a move leave it 0, and it is not checked.
    int piece;            // the engine's code there
    const char* message;  // the message shown, nullptr for none
};

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
// The knights on b1 and f3 both reach d2, so a short knight move there names no single piece.
constexpr const char* kTwoKnights = "4k3/8/8/8/8/5N2/8/1N2K3 w - -";
// Nothing stands between the king and either rook, so one position serves both castlings.
constexpr const char* kCastlings = "4k3/8/8/8/8/8/8/R3K2R w KQ -";
// A black pawn keeps a knight promotion from a draw for want of material.
constexpr const char* kPromotion = "k7/4P2p/8/8/8/8/8/4K3 w - -";

// White is to move in each position, which the check of the side to move relies on. The castling
// rows look for the king, code 11, on g1 or c1. A row's name becomes part of the test's name, so
// it must be unique and made of letters and digits.
const TypedCase kTypedCases[] = {
    {"LongLatin", kStart, "e2e4", "e4", 1, nullptr},
    {"LongWithDash", kStart, "e2-e4", "e4", 1, nullptr},
    {"LongRussianKnight", kStart, "Кg1-f3", "f3", 5, nullptr},
    {"ShortLatinKnight", kStart, "Nf3", "f3", 5, nullptr},
    {"ShortRussianKnight", kStart, "Кc3", "c3", 5, nullptr},
    {"ShortCastling", kCastlings, "O-O", "g1", 11, nullptr},
    {"LongCastlingWithZeros", kCastlings, "0-0-0", "c1", 11, nullptr},
    {"RussianQueen", kPromotion, "e8Ф", "e8", 9, nullptr},
    {"LatinQueen", kPromotion, "e8Q", "e8", 9, nullptr},
    {"LatinKnight", kPromotion, "e8=N", "e8", 5, nullptr},
    {"RussianRook", kPromotion, "e7-e8Л", "e8", 7, nullptr},
    {"NoSuchMove", kStart, "e2e5", nullptr, 0, "Хода «e2e5» нет."},
    {"NoMoveAtAll", kStart, "привет", nullptr, 0, "Хода «привет» нет."},
    {"KingCannotCastle", kStart, "O-O", nullptr, 0, "Хода «O-O» нет."},
    {"TwoKnightsLatin", kTwoKnights, "Nd2", nullptr, 0,
     "Ход «Nd2» неоднозначен, могут пойти: Кb1, Кf3."},
    {"TwoKnightsRussian", kTwoKnights, "Кd2", nullptr, 0,
     "Ход «Кd2» неоднозначен, могут пойти: Кb1, Кf3."},
};

class TypedMove : public BoardKeyboardTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedMove, IsPlayedOrReported) {
    const TypedCase& c = GetParam();
    StartWithFocus();
    // The position is set after the start, since the started window has the opening position on
    // its board. A FEN that cannot be set up ends the test here.
    ASSERT_TRUE(tavlorex::test::SetUpPosition(c.fen));
    DrawBoard();
    const std::string before = tavlorex::test::PositionFen();
    // The answer must be waiting before the move is typed, as the message comes up while Return is
    // being handled.
    if (c.message) user->AnswerMessage(ui::AnswerOk, c.message);
    TypeMove(c.text);
    // The text is dropped whether the move was played or refused.
    EXPECT_TRUE(TypedMoveText().empty());
    if (c.to) {
        EXPECT_EQ(Chess_Board[SquareOf(c.to)], c.piece);
        EXPECT_EQ(How_Many_Steps, 1);
        // 0 means Black is to move, after White's single half-move.
        EXPECT_EQ(BlackOrWhite, 0);
    } else {
        // Comparing the whole position shows that a refused text moved nothing, not just that the
        // step count stayed 0.
        EXPECT_EQ(tavlorex::test::PositionFen(), before);
        EXPECT_EQ(How_Many_Steps, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedMove, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardKeyboardTest, TypedMoveReplacesAPieceSelectedByClick) {
    StartWithFocus();
    // Squares are 40 pixels wide and the first begins at 40, so 65 lies inside it. Column 3 and
    // row 6 give 185, 305, within d2.
    ui::test::ClickAt(*dlg, 65 + 40 * 3, 65 + 40 * 6);  // d2
    ASSERT_EQ(NumbHfStep, 1);
    TypeMove("e2e4");
    EXPECT_EQ(Chess_Board[SquareOf("e4")], 1);
    // The pawn picked by the click stays on d2: the typed move drops that selection and does not
    // complete it.
    EXPECT_EQ(Chess_Board[SquareOf("d2")], 1);
}

TEST_F(BoardKeyboardTest, BackspaceAndEscapeEditTheTypedText) {
    StartWithFocus();
    Type("e2e5");
    Press(Qt::Key_Backspace);
    Type("4");
    EXPECT_EQ(TypedMoveText(), "e2e4");
    Press(Qt::Key_Escape);  // drops the text, the window stays open
    EXPECT_TRUE(TypedMoveText().empty());
    EXPECT_TRUE(dlg->IsOpen());
    // Each of these letters takes two bytes in UTF-8, so Backspace has to remove a whole
    // character, not a byte.
    Type("Кр");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(TypedMoveText(), "К");
}

TEST_F(BoardKeyboardTest, TheTypedTextShowsBelowTheCursorUntilItIsPlayedOrDropped) {
    StartWithFocus();
    Board()->window()->activateWindow();  // the note, like the cursor's frame, needs the focus
    QApplication::processEvents();
    ASSERT_TRUE(Board()->hasFocus());
    const ui::Rect cell = CellRect(BoardCursorCell());  // e2; the note lies over e1 below it
    const ui::Colour note = ui::detail::FromQColor(Board()->palette().color(QPalette::ToolTipBase));
    auto noteShown = [&] {
        const ui::test::DevicePixels pixels = ui::test::GrabClientDevicePixels(*dlg);
        return pixels.At(cell.left + 4, cell.bottom + 3) == note;
    };
    EXPECT_FALSE(noteShown());
    Type("e2");
    EXPECT_TRUE(noteShown());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(noteShown());
    Type("e2e4");
    EXPECT_TRUE(noteShown());
    Press(Qt::Key_Return);
    EXPECT_EQ(Chess_Board[SquareOf("e4")], 1);
    EXPECT_FALSE(noteShown());
}

// Tab to the move list, which marks no entry, shows by its border in the highlight colour.
TEST_F(BoardKeyboardTest, TheMoveListShowsWhenItHasTheKeyboard) {
    StartWithFocus();
    Board()->window()->activateWindow();
    QApplication::processEvents();
    const ui::Rect list = dlg->GetControl(IDC_MOVE_LIST).WindowRect();
    const ui::Colour highlight =
        ui::detail::FromQColor(Board()->palette().color(QPalette::Highlight));
    auto topBorder = [&] {
        return ui::test::GrabClientDevicePixels(*dlg).At((list.left + list.right) / 2, list.top);
    };
    EXPECT_NE(topBorder(), highlight);
    dlg->GetControl(IDC_MOVE_LIST).SetFocus();
    EXPECT_EQ(topBorder(), highlight);
    dlg->SetClientFocus();
    EXPECT_NE(topBorder(), highlight);
}

// ---- The cursor ------------------------------------------------------------------------------

TEST_F(BoardKeyboardTest, EnterAndSpaceAtTheCursorAreTheTwoClicks) {
    StartWithFocus();
    EXPECT_TRUE(dlg->ClientHasFocus());
    // Cells count from the top left along the rows: row 6, column 4 is 6 * 8 + 4 = 52.
    EXPECT_EQ(BoardCursorCell(), 52);  // e2 on a board that is not turned
    Press(Qt::Key_Return);
    EXPECT_EQ(NumbHfStep, 1);
    EXPECT_EQ(START, SquareOf("e2"));
    // Two rows up is 52 - 16 = 36, the cell of e4.
    Arrows(Qt::Key_Up, 2);
    Press(Qt::Key_Space);
    EXPECT_EQ(Chess_Board[SquareOf("e4")], 1);
    EXPECT_EQ(How_Many_Steps, 1);
}

TEST_F(BoardKeyboardTest, CursorStopsAtTheEdgesAndFollowsTheScreen) {
    StartWithFocus();
    // Ten presses are more than the board is wide or high. From 52 the cursor stops at 48 and then
    // at 56, without wrapping to another row.
    Arrows(Qt::Key_Left, 10);
    Arrows(Qt::Key_Down, 10);
    EXPECT_EQ(BoardCursorCell(), 56);
    TurnBoard();
    // The arrows go by the screen, not by the squares: 56 + 4 - 6 * 8 = 12. On the turned board
    // cell 12 shows square 63 - 12 = 51, which is d2.
    Arrows(Qt::Key_Right, 4);
    Arrows(Qt::Key_Up, 6);  // cell 12: d2 on the turned board
    ASSERT_EQ(BoardCursorCell(), 12);
    Press(Qt::Key_Return);
    EXPECT_EQ(START, SquareOf("d2"));
}

TEST_F(BoardKeyboardTest, TabReachesTheBoardAndCtrlKeysStayAccelerators) {
    Start();
    // With TabFocus alone, a mouse click on the board does not take the keyboard focus from
    // another control.
    EXPECT_EQ(Board()->focusPolicy(), Qt::TabFocus);
    dlg->SetClientFocus();
    TypeMove("e2e4");
    ASSERT_EQ(How_Many_Steps, 1);
    // Ctrl+Z carries the control character 0x1A as its text. It has to take back the move and not
    // be added to the typed text.
    QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    QApplication::sendEvent(Board(), &undo);
    EXPECT_EQ(How_Many_Steps, 0);
}

// The board is the main control: the first Tab from the window as it opens reaches it (the
// keys are the window's until then, the arrows look through the game), the buttons, the move
// list and the side to move follow, and Tab comes round to it again.
TEST_F(BoardKeyboardTest, TheFirstTabReachesTheBoardAndTabComesRoundToIt) {
    Start();
    QWidget* window = Board()->window();
    window->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window);
    // The stops of Tab by control id (0: the board, -1: the window with no control focused),
    // until the board comes round again.
    auto stops = [this] {
        std::vector<int> ids;
        for (int i = 0; i < 12; ++i) {
            QWidget* focus = QApplication::focusWidget();
            const ui::detail::ControlCore* core = ui::detail::CoreOf(focus);
            ids.push_back(focus == Board() ? 0 : core ? core->id : -1);
            if (ids.size() > 2 && focus == Board()) break;
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(focus, &tab);
        }
        return ids;
    };
    EXPECT_EQ(stops(),
              (std::vector<int>{-1, 0, IDC_RESIGN, IDC_DRAW, IDC_MOVE_LIST, IDC_SIDE_TO_MOVE, 0}));
    TypeMove("e2e4");
    ASSERT_EQ(How_Many_Steps, 1);
    const std::vector<int> afterMove = stops();
    EXPECT_EQ(std::vector<int>(afterMove.begin(), afterMove.begin() + 3),
              (std::vector<int>{0, IDC_TAKE_BACK, IDC_RESIGN}));
}

// A short game from the keyboard alone, both sides, cursor and typed moves mixed, with a
// castling and a promotion.
TEST_F(BoardKeyboardTest, ShortGameFromTheKeyboardAlone) {
    StartWithFocus();
    Press(Qt::Key_Return);  // e2 under the cursor
    Arrows(Qt::Key_Up, 2);
    Press(Qt::Key_Return);  // e4
    // The moves mix Latin and Russian piece letters, and captures written with "x", with ":" or as
    // plain squares. Each must be legal after the ones before it, as a refused move would shift
    // the rest.
    for (const char* move : {"f7f5", "exf5", "g7-g6", "f5:g6", "Кf6", "Nf3", "d6", "Сc4", "Сe6",
                             "O-O", "Сxc4", "gxh7", "Лg8", "hxg8Ф"})
        TypeMove(move);
    // One move by the cursor and 14 typed ones.
    EXPECT_EQ(How_Many_Steps, 15);
    EXPECT_EQ(Chess_Board[SquareOf("g1")], 11);
    EXPECT_EQ(Chess_Board[SquareOf("f1")], 7);
    EXPECT_EQ(Chess_Board[SquareOf("g8")], 9);
    // 4 is a black bishop, the one that captured on c4.
    EXPECT_EQ(Chess_Board[SquareOf("c4")], 4);
    EXPECT_EQ(user->Messages().size(), 0u);
}

// ---- What screen readers and tooltips say ----------------------------------------------------

QString AccessibleText(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // Without an accessible interface the text is empty, so the expectations fail instead of
    // dereferencing null.
    return iface ? iface->text(which) : QString();
}

TEST_F(BoardKeyboardTest, ControlsAndBoardHaveRussianNames) {
    Start();
    struct Expected {
        int id;
        const char* name;
        bool tooltip;
    };
    for (const Expected& e : {Expected{IDC_PREV_LESSON, "Предыдущий урок", true},
                              Expected{IDC_NEXT_LESSON, "Следующий урок", true},
                              Expected{IDC_PREV_DIAGRAM, "Предыдущая диаграмма", true},
                              Expected{IDC_NEXT_DIAGRAM, "Следующая диаграмма", true},
                              Expected{IDC_LEAVE_TUTORIAL, "Выход из обучения", true},
                              Expected{IDC_LESSON_SLIDER, "Урок", false},
                              Expected{IDC_DIAGRAM_SLIDER, "Диаграмма", false},
                              Expected{IDC_MOVE_LIST, "Ходы партии", false},
                              Expected{IDC_LESSON_TEXT, "Текст урока", false},
                              Expected{IDC_DIAGRAM_TEXT, "Текст диаграммы", false}}) {
        QWidget* widget = dlg->impl().byId.at(e.id)->widget;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(AccessibleText(widget, QAccessible::Name).toStdString(), e.name);
        EXPECT_FALSE(AccessibleText(widget, QAccessible::Description).isEmpty());
        EXPECT_EQ(widget->toolTip().toStdString(), e.tooltip ? e.name : "");
    }
    QAccessibleInterface* board = Grid();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name).toStdString(), "Шахматная доска");
    EXPECT_FALSE(board->text(QAccessible::Description).isEmpty());
}

// The board is a table of 64 cells, each named by what is drawn on it: a past position while
// one is looked at, and the squares as they lie on a turned board.
TEST_F(BoardKeyboardTest, BoardIsATableOfCellsNamedAfterWhatIsDrawn) {
    StartWithFocus();
    QAccessibleInterface* board = Grid();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    ASSERT_EQ(board->childCount(), 64);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->columnCount(), 8);
    const auto name = [&](int row, int column) {
        return table->cellAt(row, column)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(name(0, 0), "a8, чёрная ладья");
    EXPECT_EQ(name(7, 4), "e1, белый король");
    EXPECT_EQ(name(3, 3), "d5, пусто");
    QAccessibleInterface* e2 = table->cellAt(6, 4);
    EXPECT_EQ(e2->role(), QAccessible::Cell);
    EXPECT_EQ(board->indexOfChild(e2), 52);
    EXPECT_EQ(e2->tableCellInterface()->rowIndex(), 6);
    EXPECT_EQ(e2->tableCellInterface()->columnIndex(), 4);
    // The cell covers its square on the screen.
    const QRect e2Rect = e2->rect();
    EXPECT_EQ(e2Rect.size(), QSize(40, 40));
    EXPECT_EQ(e2Rect.topLeft(), Board()->mapToGlobal(QPoint(40 + 40 * 4, 40 + 40 * 6)));
    EXPECT_EQ(board->childAt(e2Rect.center().x(), e2Rect.center().y()), e2);

    Press(Qt::Key_Return);  // the cursor's e2 chosen: its cell says so
    EXPECT_EQ(name(6, 4), "e2, белая пешка, фигура выбрана");
    EXPECT_EQ(dlg->ClientToolTip(65 + 40 * 4, 65 + 40 * 6), "e2, белая пешка");
    TypeMove("e2e4");
    EXPECT_EQ(name(4, 4), "e4, белая пешка");
    EXPECT_EQ(name(6, 4), "e2, пусто");
    ReviewBack();
    EXPECT_EQ(name(4, 4), "e4, пусто");
    EXPECT_EQ(name(6, 4), "e2, белая пешка");
    EXPECT_EQ(dlg->ClientToolTip(65 + 40 * 4, 65 + 40 * 6), "e2, белая пешка");
    ReviewLast();
    TurnBoard();
    EXPECT_EQ(name(0, 0), "h1, белая ладья");
    EXPECT_EQ(name(3, 3), "e4, белая пешка");
}

TEST_F(BoardKeyboardTest, SquareTooltipsNameTheSquareAndItsPiece) {
    Start();
    EXPECT_EQ(dlg->ClientToolTip(65 + 40 * 6, 65 + 40 * 7), "g1, белый конь");
    EXPECT_EQ(dlg->ClientToolTip(65 + 40 * 3, 65), "d8, чёрный ферзь");
    EXPECT_EQ(dlg->ClientToolTip(65 + 40 * 4, 65 + 40 * 6), "e2, белая пешка");
    EXPECT_EQ(dlg->ClientToolTip(65 + 40 * 3, 65 + 40 * 3), "d5, пусто");
    // 10, 10 lies outside the board, whose first square begins at 40.
    EXPECT_EQ(dlg->ClientToolTip(10, 10), "");
    TurnBoard();
    // Turning the board brings h1 to the top left corner, where a8 was, so the tooltip must follow
    // the orientation.
    EXPECT_EQ(dlg->ClientToolTip(65, 65), "h1, белая ладья");
}

}  // namespace
