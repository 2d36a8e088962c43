// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CColorComboBox.h"

#include "window/BoardColours.h"

namespace {
// Fills a drop-down list with colour values and paints each entry from the value stored with it.
// Attach puts the colours into the item data, and DrawItem reads them back from there, so painting
// needs no object and no look at the table.
constexpr int OfferedColours = 12;  // the entries after them colour the squares
}

void CColorComboBox::Attach(ui::Dialog& dialog, int controlId) {
    // The entries are added once, while the draw handler below is registered on every call.
    if (!filled_) {
        ui::ComboBox list = dialog.GetComboBox(controlId);
        for (int i = 0; i < OfferedColours; ++i) {
            const int index = list.AddString("");
            if (index < 0) break;  // the list is full
            list.SetItemData(index, static_cast<std::intptr_t>(BoardColours[i]));
        }
        filled_ = true;
    }
    dialog.HandleDrawItem(controlId, &CColorComboBox::DrawItem);
}

void CColorComboBox::DrawItem(const ui::DrawItem& item) {
    ui::DrawContext& dc = *item.dc;
    if (item.drawEntire) {
        if (item.focused)
            dc.DrawFocusRect(item.rect);
        else
            dc.FillRect(item.rect, ui::Brush{ui::GetSystemColour(ui::SystemColour::Window)});
    } else if (item.focusChanged) {
        dc.DrawFocusRect(item.rect);  // drawn a second time it goes away
    }
    // Index -1 stands for no item; the focus frame has been dealt with by then, but there is no
    // colour to paint.
    if (item.index == -1) return;
    const ui::Rect swatch = item.rect.Shrunk(2);
    dc.FillRect(swatch, ui::Brush{static_cast<ui::Colour>(item.data)});
    dc.FrameRect(swatch, ui::Brush{0x000000});
}
