#include "game/CPromotionDlg.h"

#include "engine/kestrune.h"
#include "game/PromotionChoice.h"
#include "res/resource.h"

CPromotionDlg::CPromotionDlg(int side)
    : Dialog(IDD_PROMOTION), side_(side), pieces_(*this, IDC_PIECE_LIST) {
  // OK and Escape only close the dialog: the piece is the one selected last.
  HandleSelChange(IDC_PIECE_LIST, [this] { OnSelectionChange(); });
}

bool CPromotionDlg::OnInitDialog() {
  // Bishop, knight, rook and queen of the mover's colour from the second piece set.
  for (int i = 0; i < 4; ++i) pieces_.AddPiece(IDI_FANCY_BLACK_BISHOP + 2 * i - side_);
  PromotionChoice = Opt[28 - side_];
  pieces_.List().SetCurSel(PromotionChoice);
  return true;
}

void CPromotionDlg::OnSelectionChange() {
  const int index = pieces_.List().GetCurSel();
  if (index < 0) return;
  PromotionChoice = index;
  if (Opt[30 - side_] != 0) Opt[28 - side_] = index;
}

void RunPromotionDialog(int side) {
  CPromotionDlg dialog(side);
  dialog.RunModal();
}
