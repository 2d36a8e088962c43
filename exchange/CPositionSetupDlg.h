// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position set-up: a board to place and remove pieces of both colours on with the mouse or
// the keyboard (the arrows move a cursor, Enter or Space is a click on its square), the side to
// move, the castlings (offered only where king and rook stand at home) and the
// en-passant square (offered only where a capture is possible). OK refuses, saying why, a
// position no game can reach.
#include "formats/ChessPosition.h"
#include "platform/Dialog.h"

class CPositionSetupDlg : public ui::Dialog {
public:
    explicit CPositionSetupDlg(const ChessPosition& start);
    bool OnInitDialog() override;
    void OnOK() override;
    void OnPaint(ui::DrawContext& dc) override;
    void OnLButtonDown(int x, int y) override;
    bool OnClientKey(const ui::KeyStroke& key) override;
    std::string ClientToolTip(int x, int y) override;
    std::string ClientCellName(int cell) override;
    ui::Rect ClientCellRect(int cell) override;

    // The position set up, valid after the dialog ended with OK.
    ChessPosition Result;

    // Board geometry in client pixels.
    static constexpr int kOrigin = 10;
    static constexpr int kSquare = 40;

private:
    // The piece code the chosen piece and colour stand for, 0 for "Убрать".
    int ChosenCode();
    // The position the controls show now (board, side, castlings, en passant).
    ChessPosition Shown();
    // Brings the castling boxes and the en-passant list in line with the board.
    void UpdateOffers();
    void SetBoard(const ChessPosition& position);
    // Places the chosen piece on the square, or takes it off when it stands there already.
    void Place(int square);
    void ShowCursor();

    ChessPosition position_;
    int cursor_ = 52;  // the square of the keyboard's cursor: e2 to begin with
};
