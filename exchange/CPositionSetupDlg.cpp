// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CPositionSetupDlg.h"

#include <algorithm>

#include "engine/kestrune.h"
#include "formats/EnginePosition.h"
#include "formats/EngineStateScope.h"
#include "formats/PositionProblem.h"
#include "formats/SquareName.h"
#include "game/PieceNames.h"
#include "platform/MessageBox.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "window/BoardColours.h"
#include "window/MainWindow.h"

namespace {

// The piece buttons in the order of the kinds they place: king, queen, rook, bishop, knight,
// pawn; their white codes.
struct PieceButton {
    // The black code of a kind is its white code plus one, which ChosenCode relies on: king 11 and
    // 12, rook 7 and 8.
    int id, whiteCode;
};
constexpr PieceButton kPieces[] = {
    {IDC_SETUP_KING, 11},  {IDC_SETUP_QUEEN, 9},  {IDC_SETUP_ROOK, 7},
    {IDC_SETUP_BISHOP, 3}, {IDC_SETUP_KNIGHT, 5}, {IDC_SETUP_PAWN, 1},
};

// The castling boxes by CastlingRight, with the squares king and rook stand on at home.
struct CastlingBox {
    // The king and rook members are square numbers, row * 8 + col with row 0 at the eighth rank,
    // so 60 is row 7, column 4: e1.
    int id, king, kingCode, rook, rookCode;
};
// The index is also the index into ChessPosition::castling, so SetBoard and Shown would mix up the
// rights if the rows were reordered.
constexpr CastlingBox kCastlings[4] = {
    {IDC_SETUP_WHITE_SHORT, 60, 11, 63, 7},
    {IDC_SETUP_WHITE_LONG, 60, 11, 56, 7},
    {IDC_SETUP_BLACK_SHORT, 4, 12, 7, 8},
    {IDC_SETUP_BLACK_LONG, 4, 12, 0, 8},
};

// The squares a pawn of the side to move could take on en passant: where the engine keeps the
// target after the other side's double step past it.
std::vector<int> EnPassantSquares(ChessPosition p) {
    std::vector<int> squares;
    const bool white = p.sideToMove == 1;
    const int row = white ? 2 : 5;
    for (int col = 0; col < 8; ++col) {
        const int square = row * 8 + col;
        // With White to move, square 20 (e6) needs a black pawn on 28 (e5), and both 20 and 12
        // (e7) empty, as a double step leaves them. For Black the directions turn round.
        const int pawn = square + (white ? 8 : -8), start = square + (white ? -8 : 8);
        if (p.board[pawn] != (white ? 2 : 1) || p.board[square] != 0 || p.board[start] != 0)
            continue;
        // The position came by value, so each candidate can be written into it without touching
        // the caller's copy.
        p.enPassant = square;
        // Constructed before PlaceInEngine and alive to the end of this pass, so it also covers
        // the reading of Taking1 below.
        EngineStateScope scope;
        PlaceInEngine(p);
        // The pawn pattern alone does not qualify a square; it is offered only when the engine
        // holds it as its target after the placing.
        if (Taking1 == square) squares.push_back(square);
    }
    return squares;
}

}  // namespace

CPositionSetupDlg::CPositionSetupDlg(const ChessPosition& start)
    : ui::Dialog(IDD_POSITION_SETUP), position_(start) {
    HandleCommand(IDC_SETUP_CLEAR, [this] {
        ChessPosition empty;
        // Clearing keeps the side to move that the buttons show; the rest falls back to a default
        // ChessPosition.
        empty.sideToMove = Shown().sideToMove;
        SetBoard(empty);
    });
    HandleCommand(IDC_SETUP_START, [this] { SetBoard(StandardStartPosition()); });
    // The side to move decides which row EnPassantSquares searches (2 for White, 5 for Black), so
    // the list is rebuilt on either button.
    HandleCommand(IDC_SETUP_WHITE_MOVES, [this] { UpdateOffers(); });
    HandleCommand(IDC_SETUP_BLACK_MOVES, [this] { UpdateOffers(); });
}

bool CPositionSetupDlg::OnInitDialog() {
    // With king and white checked, ChosenCode gives 11 from the first click on.
    GetButton(IDC_SETUP_KING).SetCheck(1);
    GetButton(IDC_SETUP_WHITE).SetCheck(1);
    SetBoard(position_);
    SetClientFocusable(true);
    SetClientGrid(8, 8, "Доска расстановки",
                  "Стрелки выбирают поле, Enter или пробел ставят на него выбранную фигуру или "
                  "убирают ее");
    ShowCursor();
    return true;
}

// The order matters: UpdateOffers reads the side and the boxes back through Shown, so they are set
// before it, and the en-passant choice can only be made after it has refilled the list.
void CPositionSetupDlg::SetBoard(const ChessPosition& p) {
    position_ = p;
    GetButton(IDC_SETUP_WHITE_MOVES).SetCheck(p.sideToMove == 1 ? 1 : 0);
    GetButton(IDC_SETUP_BLACK_MOVES).SetCheck(p.sideToMove == 1 ? 0 : 1);
    for (int k = 0; k < 4; ++k) GetButton(kCastlings[k].id).SetCheck(p.castling[k] ? 1 : 0);
    UpdateOffers();
    ui::ComboBox enPassant = GetComboBox(IDC_SETUP_EN_PASSANT);
    for (int i = 0; i < enPassant.GetCount(); ++i)
        if (enPassant.GetItemData(i) == p.enPassant) enPassant.SetCurSel(i);
    RepaintNow();
}

int CPositionSetupDlg::ChosenCode() {
    const int black = GetButton(IDC_SETUP_BLACK).GetCheck() == 1 ? 1 : 0;
    // A black queen comes out as 9 + 1 = 10. When none of the six piece buttons is checked the
    // loop falls through to 0, the empty square.
    for (const PieceButton& piece : kPieces)
        if (GetButton(piece.id).GetCheck() == 1) return piece.whiteCode + black;
    return 0;
}

// Only the board is taken from position_; the side, castlings and en-passant square live in the
// controls and may have changed since SetBoard.
ChessPosition CPositionSetupDlg::Shown() {
    ChessPosition p = position_;
    p.sideToMove = GetButton(IDC_SETUP_BLACK_MOVES).GetCheck() == 1 ? 0 : 1;
    for (int k = 0; k < 4; ++k) {
        ui::Button box = GetButton(kCastlings[k].id);
        // A disabled box counts as no right even if it is ticked.
        p.castling[k] = box.IsEnabled() && box.GetCheck() == 1;
    }
    ui::ComboBox enPassant = GetComboBox(IDC_SETUP_EN_PASSANT);
    const int chosen = enPassant.GetCurSel();
    // Entry 0 is "нет", and an index below it means no selection; both give -1.
    p.enPassant = chosen > 0 ? static_cast<int>(enPassant.GetItemData(chosen)) : -1;
    p.halfMoveClock = 0;
    p.fullMoveNumber = 1;
    return p;
}

void CPositionSetupDlg::UpdateOffers() {
    // Taken before ResetContent below, because the earlier en-passant choice would be lost with
    // the old entries.
    const ChessPosition p = Shown();
    for (const CastlingBox& c : kCastlings) {
        const bool home = p.board[c.king] == c.kingCode && p.board[c.rook] == c.rookCode;
        ui::Button box = GetButton(c.id);
        box.Enable(home);
        // The tick goes too, so putting the king or rook back enables the box again but does not
        // bring the right back by itself.
        if (!home) box.SetCheck(0);
    }
    ui::ComboBox enPassant = GetComboBox(IDC_SETUP_EN_PASSANT);
    const int kept = p.enPassant;
    enPassant.ResetContent();
    enPassant.AddString("нет");
    enPassant.SetItemData(0, -1);
    enPassant.SetCurSel(0);
    for (int square : EnPassantSquares(p)) {
        const int index = enPassant.AddString(SquareName(square));
        enPassant.SetItemData(index, square);
        if (square == kept) enPassant.SetCurSel(index);
    }
    // A list holding nothing but "нет" leaves nothing to choose.
    enPassant.Enable(enPassant.GetCount() > 1);
}

void CPositionSetupDlg::OnLButtonDown(int x, int y) {
    const int col = (x - kOrigin) / kSquare, row = (y - kOrigin) / kSquare;
    // The left and top edges need their own test, since integer division rounds toward zero: x = 5
    // gives (5 - 10) / 40 = 0, which would pass for column 0.
    if (x < kOrigin || y < kOrigin || col > 7 || row > 7) return;
    Place(row * 8 + col);
}

void CPositionSetupDlg::Place(int square) {
    int& code = position_.board[square];
    // When no piece is chosen this is 0, and the square ends up empty whatever stood on it.
    const int chosen = ChosenCode();
    // A second click with the same piece takes it off again.
    code = code == chosen ? 0 : chosen;
    // The changed square may have been a king's or rook's home or part of an en-passant pattern.
    UpdateOffers();
    RepaintNow();
    ClientCellsChanged();
}

bool CPositionSetupDlg::OnClientKey(const ui::KeyStroke& key) {
    // Combinations with Ctrl or Alt are reported as not handled, even with an arrow.
    if ((key.modifiers & (res::ModCtrl | res::ModAlt)) != 0) return false;
    int col = cursor_ % 8, row = cursor_ / 8;
    switch (key.key) {
    // The cursor stops at the edge instead of wrapping to the next row, and the key still counts
    // as handled.
    case res::KeyLeft: col = std::max(0, col - 1); break;
    case res::KeyRight: col = std::min(7, col + 1); break;
    case res::KeyUp: row = std::max(0, row - 1); break;
    case res::KeyDown: row = std::min(7, row + 1); break;
    case res::KeyEnter:
    case res::KeySpace: Place(cursor_); return true;
    default: return false;
    }
    cursor_ = row * 8 + col;
    ShowCursor();
    return true;
}

void CPositionSetupDlg::ShowCursor() {
    SetClientFocusFrame(ClientCellRect(cursor_));
    SetClientCurrentCell(cursor_);
}

std::string CPositionSetupDlg::ClientToolTip(int x, int y) {
    const int col = (x - kOrigin) / kSquare, row = (y - kOrigin) / kSquare;
    if (x < kOrigin || y < kOrigin || col > 7 || row > 7) return {};
    return ClientCellName(row * 8 + col);
}

std::string CPositionSetupDlg::ClientCellName(int cell) {
    return SquareWithPiece(cell, position_.board[cell]);
}

ui::Rect CPositionSetupDlg::ClientCellRect(int cell) {
    // The inverse of the division in OnLButtonDown: cell 52 is column 4, row 6, so its corner is
    // at 170, 250.
    const int x = kOrigin + cell % 8 * kSquare, y = kOrigin + cell / 8 * kSquare;
    return {x, y, x + kSquare, y + kSquare};
}

void CPositionSetupDlg::OnPaint(ui::DrawContext& dc) {
    for (int square = 0; square < 64; ++square) {
        const int row = square / 8, col = square % 8;
        const int x = kOrigin + col * kSquare, y = kOrigin + row * kSquare;
        dc.FillRect({x, y, x + kSquare, y + kSquare}, BoardBrush((row + col) % 2 == 0 ? 13 : 14));
        // The icon number is the base plus the piece code, so the icons must lie in the order of
        // the codes.
        if (position_.board[square] != 0)
            dc.DrawIcon(x + 4, y + 4, Opt[PieceIconBase] + position_.board[square]);
    }
    dc.FrameRect({kOrigin - 1, kOrigin - 1, kOrigin + 8 * kSquare + 1, kOrigin + 8 * kSquare + 1},
                 BoardBrush(12));
}

void CPositionSetupDlg::OnOK() {
    // The check and Result both use what the controls show; on a refusal the dialog stays open and
    // Result is left as it was.
    const ChessPosition p = Shown();
    if (const std::string problem = PositionProblem(p); !problem.empty()) {
        ui::ShowMessage(problem, "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, this);
        return;
    }
    Result = p;
    EndDialog(IDOK);
}
