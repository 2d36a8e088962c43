// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CColorChoiceDlg.h"

#include "engine/kestrune.h"
#include "res/resource.h"

CColorChoiceDlg::CColorChoiceDlg() : Dialog(IDD_COLOR_CHOICE) {
    // Each click takes effect at once; OK and Escape only close the dialog.
    HandleCommand(IDC_COLOR_WHITE, [] { BW = 0; });
    HandleCommand(IDC_COLOR_BLACK, [] { BW = 1; });
}

bool CColorChoiceDlg::OnInitDialog() {
    GetButton(IDC_COLOR_WHITE).SetCheck(1);
    return true;
}
