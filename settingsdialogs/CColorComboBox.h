// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An owner-drawn drop-down list of the twelve highlight colours: item i is a swatch of
// BoardColours[i], so the selected index is the colour setting itself. The swatch looks the
// same selected or not; only the focus frame marks the current item.

#include "platform/Dialog.h"

class CColorComboBox {
public:
    // Takes over owner-drawn list `controlId` of `dialog`: fills it with the colours (once) and
    // draws its items from then on.
    void Attach(ui::Dialog& dialog, int controlId);
    bool Filled() const { return filled_; }

    // Paints one item: the focus frame, then the colour in a black frame 2 pixels inside.
    static void DrawItem(const ui::DrawItem& item);

private:
    bool filled_ = false;
};
