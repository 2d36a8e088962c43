// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BoardKeyboard.h"

#include <algorithm>

#include "engine/kestrune.h"
#include "formats/EnginePosition.h"
#include "formats/MoveTextParser.h"
#include "formats/Notation.h"
#include "formats/SquareName.h"
#include "game/BoardClick.h"
#include "game/BoardOrientation.h"
#include "game/GameState.h"
#include "game/PieceNames.h"
#include "game/PromotionChoice.h"
#include "game/Review.h"
#include "game/TakeBackMove.h"
#include "game/UndoRules.h"
#include "platform/MessageBox.h"
#include "res/Accelerators.h"
#include "window/BoardGeometry.h"
#include "window/MainWindow.h"

namespace {

constexpr int kStartCell = 52;         // the fifth file, the bottom row but one
constexpr std::size_t kMaxTyped = 16;  // longer than any move text, "O - O - O" included

int cursorCell = kStartCell;
std::string typed;

void ShowCursor() {
    if (!MainWnd) return;
    MainWnd->SetClientFocusFrame(CellRect(cursorCell));
    MainWnd->SetClientCurrentCell(cursorCell);
}

// The text typed so far shows beside the cursor, so that a typing mistake can be seen and mended.
void SetTyped(std::string text) {
    typed = std::move(text);
    if (MainWnd) MainWnd->SetClientNote(typed.empty() ? "" : "Ход: " + typed);
}

// A click at the middle of the cell that shows `square`, as the mouse gives it.
void ClickSquare(int square, const BoardInput& input) {
    const int cell = CellOfSquare(square);
    input.click(kBoardOrigin + kIconInset + kSquareSize * (cell % 8) + kSquareSize / 2,
                kBoardOrigin + kIconInset + kSquareSize * (cell / 8) + kSquareSize / 2);
}

void Tell(const std::string& text) {
    ui::ShowMessage(text, "Ход с клавиатуры", ui::Buttons::Ok, ui::Icon::Information, MainWnd);
}

// "Кb1, Кf3": the pieces that could make one of the moves, each once.
std::string PiecesThatFit(const std::vector<ChessMove>& moves) {
    std::vector<int> starts;
    for (const ChessMove& m : moves)
        if (std::find(starts.begin(), starts.end(), m.from) == starts.end())
            starts.push_back(m.from);
    // In the order of their names, as a person reads a board: files first.
    std::sort(starts.begin(), starts.end(),
              [](int a, int b) { return SquareName(a) < SquareName(b); });
    std::string list;
    for (int from : starts) {
        if (!list.empty()) list += ", ";
        list += PieceLetter(Chess_Board[from]) + SquareName(from);
    }
    return list;
}

std::string WithoutLastCharacter(std::string text) {
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) break;  // the first byte of a UTF-8 sequence
    }
    return text;
}

}  // namespace

BoardInput GameBoardInput() { return {BoardClick, true}; }

int BoardCursorCell() { return cursorCell; }

void ResetBoardCursor() {
    cursorCell = kStartCell;
    SetTyped("");
    ShowCursor();
}

const std::string& TypedMoveText() { return typed; }

bool BoardKey(int key, const std::string& text, const BoardInput& input) {
    switch (key) {
    case res::KeyLeft:
    case res::KeyRight:
    case res::KeyUp:
    case res::KeyDown: {
        int col = cursorCell % 8, row = cursorCell / 8;
        col = std::clamp(col + (key == res::KeyRight) - (key == res::KeyLeft), 0, 7);
        row = std::clamp(row + (key == res::KeyDown) - (key == res::KeyUp), 0, 7);
        cursorCell = row * 8 + col;
        ShowCursor();
        return true;
    }
    case res::KeyEnter:
        if (!typed.empty()) {
            const std::string move = typed;
            SetTyped("");
            PlayTypedMove(move, input);
        } else {
            ClickSquare(SquareOfCell(cursorCell), input);
        }
        return true;
    case res::KeySpace:
        if (typed.empty()) {
            ClickSquare(SquareOfCell(cursorCell), input);
            return true;
        }
        break;  // a blank inside a typed move: "O - O"
    case res::KeyBackspace:
        if (typed.empty()) return false;
        SetTyped(WithoutLastCharacter(typed));
        return true;
    case res::KeyEscape:
        // The first Escape drops the typed text; with none it leaves as always.
        if (typed.empty()) return false;
        SetTyped("");
        return true;
    default: break;
    }
    if (text.empty() || typed.size() + text.size() > kMaxTyped) return !text.empty();
    SetTyped(typed + text);
    return true;
}

void PlayTypedMove(const std::string& text, const BoardInput& input) {
    const MoveTextMatch match = ParseMoveText(PositionFromEngine(), text);
    const auto sameSquares = [&](const ChessMove& m) {
        return m.from == match.moves.front().from && m.to == match.moves.front().to;
    };
    if (match.outcome == MoveTextMatch::NoSuchMove) {
        Tell("Хода «" + text + "» нет.");
        return;
    }
    // Several moves of one pawn to one square differ in the piece alone: the promotion's own
    // choice decides, as after two clicks.
    const bool onePromotion = std::all_of(match.moves.begin(), match.moves.end(), sameSquares);
    if (match.outcome == MoveTextMatch::Ambiguous && !onePromotion) {
        Tell("Ход «" + text + "» неоднозначен, могут пойти: " + PiecesThatFit(match.moves) + ".");
        return;
    }
    const ChessMove move = match.moves.front();
    const int promotion = match.outcome == MoveTextMatch::Found ? move.promotion : kNoPromotion;
    if (!input.gameSelection) {
        // The exercise board: a click on the piece selects it whatever was selected before.
        TypedPromotion = promotion;
        ClickSquare(move.from, input);
        ClickSquare(move.to, input);
        TypedPromotion = kNoPromotion;
        return;
    }
    // Another piece selected gives way to the typed one, where the selection may be cancelled.
    if (NumbHfStep == 1 && START != move.from) {
        if (!CancelSelectionAllowed()) {
            Tell("Выбрана другая фигура, а отмена выбора запрещена настройками.");
            return;
        }
        CancelSelection();
    }
    if (NumbHfStep == 0) ClickSquare(move.from, input);
    if (NumbHfStep != 1 || START != move.from) return;  // the click was refused or asked away
    TypedPromotion = promotion;
    ClickSquare(move.to, input);
    TypedPromotion = kNoPromotion;
}

std::string SquareDescription(int square) {
    // What is drawn there: a past position while one is looked at.
    return SquareWithPiece(square, CurrentShownPosition().board[square]);
}
