// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The games of a PGN file to pick one from: White, Black, event, date, result and the number of
// moves of each.
#include <vector>

#include "formats/PgnGame.h"
#include "platform/Dialog.h"

class CPgnGameListDlg : public ui::Dialog {
public:
    explicit CPgnGameListDlg(const std::vector<PgnGame>& games);
    bool OnInitDialog() override;
    void OnOK() override;

    // The game picked (0-based), valid after the dialog ended with OK.
    int Chosen = 0;

private:
    const std::vector<PgnGame>& games_;
};

// One line of the list: "1. Морфи - Изуар, Париж, 1858.??.??, 1-0, 17 ходов".
std::string PgnGameListLine(const PgnGame& game, int number);
