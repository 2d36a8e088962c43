// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CPromotionDlg.h"

#include "engine/kestrune.h"
#include "game/PromotionChoice.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"

CPromotionDlg::CPromotionDlg(int side)
    : Dialog(IDD_PROMOTION), side_(side), pieces_(*this, IDC_PIECE_LIST) {
    // OK and Escape only close the dialog: the piece is the one selected last.
    HandleSelChange(IDC_PIECE_LIST, [this] { OnSelectionChange(); });
}

bool CPromotionDlg::OnInitDialog() {
    // Bishop, knight, rook and queen of the mover's colour from the second piece set.
    for (int i = 0; i < 4; ++i) pieces_.AddPiece(IDI_FANCY_BLACK_BISHOP + 2 * i - side_);
    PromotionChoice = Opt[DefaultPiece()];
    pieces_.List().SetCurSel(PromotionChoice);
    return true;
}

int CPromotionDlg::DefaultPiece() const {
    return side_ == 1 ? PromotionPieceWhite : PromotionPieceBlack;
}

void CPromotionDlg::OnSelectionChange() {
    const int index = pieces_.List().GetCurSel();
    if (index < 0) return;
    PromotionChoice = index;
    if (Opt[side_ == 1 ? RememberPromotionWhite : RememberPromotionBlack] != 0)
        Opt[DefaultPiece()] = index;
}

void RunPromotionDialog(int side) {
    CPromotionDlg dialog(side);
    dialog.RunModal();
}
