// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CPieceListBox.h"

CPieceListBox::CPieceListBox(ui::Dialog& dialog, int id) : dialog_(dialog), id_(id) {
    dialog.HandleDrawItem(id, &CPieceListBox::DrawItem);
}

void CPieceListBox::AddPiece(int iconId) {
    ui::ListBox list = List();
    list.SetColumnWidth(kItemSize);
    const int index = list.AddString("");
    list.SetItemData(index, iconId);
    list.SetItemHeight(kItemSize);
}

void CPieceListBox::DrawItem(const ui::DrawItem& item) {
    ui::DrawContext& dc = *item.dc;
    if (item.drawEntire)
        dc.DrawIcon(item.rect.left + 5, item.rect.top + 5, static_cast<int>(item.data));
    // A frame two pixels wide, its outer edge two pixels inside the item; drawn in the window
    // colour it erases the frame of an item that lost the selection.
    const bool frame = item.selected && (item.drawEntire || item.selectionChanged);
    const bool erase = !item.selected && item.selectionChanged;
    if (!frame && !erase) return;
    const ui::Brush brush{
        ui::GetSystemColour(frame ? ui::SystemColour::Highlight : ui::SystemColour::Window)};
    dc.FrameRect(item.rect.Shrunk(2), brush);
    dc.FrameRect(item.rect.Shrunk(3), brush);
}
