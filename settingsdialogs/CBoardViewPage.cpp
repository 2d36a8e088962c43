// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CBoardViewPage.h"

#include <utility>

#include "engine/kestrune.h"
#include "res/resource.h"
#include "settingsdialogs/InterfaceScaleChoice.h"
#include "settings/OptionTable.h"
#include "settings/ProgramOptions.h"

// Lets the user choose the board appearance, two frame colours and the interface scale, and writes
// each choice to Opt or ProgramOpt as it is made. The constructor only registers handlers;
// OnInitDialog fills the lists and then selects the stored values. List positions carry meaning: a
// position is a colour index in one case and an index into OfferedScales in the other.
CBoardViewPage::CBoardViewPage() : SettingsPage(IDD_PAGE_BOARD_VIEW) {
    // The two radio buttons lie in groups of their own, so each unchecks the other.
    HandleCommand(IDC_BV_STANDARD, [this] {
        // Colour and icon base change together, because ValidAppearance accepts only the pairs 0
        // with 138 and 2 with 160.
        Opt[DarkSquareColour] = StandardDarkSquares;
        Opt[PieceIconBase] = StandardPieceIcons;
        GetButton(IDC_BV_ELABORATE).SetCheck(0);
    });
    HandleCommand(IDC_BV_ELABORATE, [this] {
        Opt[DarkSquareColour] = ElaborateDarkSquares;
        Opt[PieceIconBase] = ElaboratePieceIcons;
        GetButton(IDC_BV_STANDARD).SetCheck(0);
    });
    BindCheckBox(IDC_BV_SHOW_TARGETS, ShowTargetSquares, {IDC_BV_TARGET_COLOUR});
    BindCheckBox(IDC_BV_SHOW_START, ShowStartSquare, {IDC_BV_START_COLOUR});
    // The list index is the colour index.
    for (const auto& [listId, index] : {std::pair{IDC_BV_TARGET_COLOUR, TargetSquareColour},
                                        std::pair{IDC_BV_START_COLOUR, StartSquareColour}}) {
        HandleSelChange(listId, [this, listId = listId, index = index] {
            // A negative index means that nothing is selected, and the setting then keeps its
            // value.
            if (const int item = GetComboBox(listId).GetCurSel(); item >= 0) Opt[index] = item;
        });
    }
    HandleSelChange(IDC_BV_SCALE, [this] {
        if (const int item = GetComboBox(IDC_BV_SCALE).GetCurSel(); item >= 0)
            ProgramOpt.numbers[InterfaceScale] = OfferedScales[item];
    });
}

bool CBoardViewPage::OnInitDialog() {
    // The colour lists are filled before SetCurSel below, which needs the entries to exist.
    targetColours_.Attach(*this, IDC_BV_TARGET_COLOUR);
    startColours_.Attach(*this, IDC_BV_START_COLOUR);
    // Halving turns the stored colour into a check state: 0 gives 1 here and 0 for the other
    // button, 2 gives 0 and 1.
    GetButton(IDC_BV_STANDARD).SetCheck(1 - Opt[DarkSquareColour] / 2);
    GetButton(IDC_BV_ELABORATE).SetCheck(Opt[DarkSquareColour] / 2);
    GetComboBox(IDC_BV_TARGET_COLOUR).SetCurSel(Opt[TargetSquareColour]);
    GetComboBox(IDC_BV_START_COLOUR).SetCurSel(Opt[StartSquareColour]);
    ui::ComboBox scales = GetComboBox(IDC_BV_SCALE);
    // Added in the order of OfferedScales, since the selection handler uses the position as its
    // index.
    for (const int percent : OfferedScales) scales.AddString(ScaleText(percent));
    scales.SetCurSel(OfferedScaleIndex(ProgramOpt.numbers[InterfaceScale]));
    ShowCheckBoxes();
    return true;
}
