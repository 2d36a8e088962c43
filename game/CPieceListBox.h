// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The owner-drawn list box of piece pictures in the promotion dialog: square items of 42
// pixels, the piece's icon as item data, a two-pixel frame in the highlight colour around the
// selected piece.
#include "platform/Dialog.h"

class CPieceListBox {
public:
    static constexpr int kItemSize = 42;

    // Sets up list box `id` of the dialog and paints its items from now on.
    CPieceListBox(ui::Dialog& dialog, int id);

    void AddPiece(int iconId);
    ui::ListBox List() const { return dialog_.GetListBox(id_); }

    static void DrawItem(const ui::DrawItem& item);

private:
    ui::Dialog& dialog_;
    int id_;
};
