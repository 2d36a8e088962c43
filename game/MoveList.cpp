// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MoveList.h"

#include "app/CChessDlg.h"
#include "res/resource.h"

// The entries live in the main window's list box; without a main window there is no list.
namespace {
ui::ListBox List() { return MainDlg->GetListBox(IDC_MOVE_LIST); }
}  // namespace

int MoveListCount() { return MainDlg ? List().GetCount() : 0; }

std::string MoveListEntry(int index) { return MainDlg ? List().GetItemText(index) : std::string(); }

void MoveListAdd(const std::string& text) {
    if (!MainDlg) return;
    ui::ListBox list = List();
    // One column as wide as the list, so that a move pair reads whole.
    if (list.GetCount() == 0) list.SetColumnWidth(list.WindowRect().Width() - 4);
    list.AddString(text);
}

void MoveListDeleteLast() {
    if (MainDlg && List().GetCount() > 0) List().DeleteString(List().GetCount() - 1);
}

void MoveListClear() {
    if (MainDlg) List().ResetContent();
}

void MoveListShowEntry(int index) {
    if (!MainDlg) return;
    List().SetCurSel(index);
    List().RepaintNow();
}
