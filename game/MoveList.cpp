// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MoveList.h"

#include "res/resource.h"
#include "window/MainWindow.h"

#include <vector>

// The entries live in the main window's list box; without a main window, here.
namespace {
ui::ListBox List() { return MainWnd->GetListBox(IDC_MOVE_LIST); }
std::vector<std::string>& Windowless() {
    static std::vector<std::string> entries;
    return entries;
}
}  // namespace

int MoveListCount() { return MainWnd ? List().GetCount() : static_cast<int>(Windowless().size()); }

std::string MoveListEntry(int index) {
    if (MainWnd) return List().GetItemText(index);
    return index >= 0 && index < MoveListCount() ? Windowless()[index] : std::string();
}

void MoveListAdd(const std::string& text) {
    if (!MainWnd) return Windowless().push_back(text);
    ui::ListBox list = List();
    // One column as wide as the list, so that a move pair reads whole.
    if (list.GetCount() == 0) list.SetColumnWidth(list.WindowRect().Width() - 4);
    list.AddString(text);
}

void MoveListDeleteLast() {
    if (!MainWnd) {
        if (!Windowless().empty()) Windowless().pop_back();
    } else if (List().GetCount() > 0) {
        List().DeleteString(List().GetCount() - 1);
    }
}

void MoveListClear() {
    if (MainWnd)
        List().ResetContent();
    else
        Windowless().clear();
}

void MoveListShowEntry(int index) {
    if (!MainWnd) return;
    List().SetCurSel(index);
    List().RepaintNow();
}
