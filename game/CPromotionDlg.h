// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The promotion dialog: the player picks the piece a pawn becomes. Its outcome is the value it
// leaves in PromotionChoice.
#include "game/CPieceListBox.h"
#include "platform/Dialog.h"

class CPromotionDlg : public ui::Dialog {
public:
    // side: the mover, 1 White, 0 Black.
    explicit CPromotionDlg(int side);
    bool OnInitDialog() override;

private:
    void OnSelectionChange();
    // The setting that holds the mover's default piece.
    int DefaultPiece() const;

    int side_;
    CPieceListBox pieces_;
};

// Asks the player of `side` for the promotion piece; the answer is in PromotionChoice.
void RunPromotionDialog(int side);
