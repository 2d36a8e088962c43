// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CPromotionPage.h"

#include <utility>

#include "engine/kestrune.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"

namespace {
// The lists run queen, rook, knight, bishop: item i is the promotion choice 3 - i.
constexpr int ListItemOfChoice(int choice) { return 3 - choice; }
constexpr int ChoiceOfListItem(int item) { return 3 - item; }
}  // namespace

CPromotionPage::CPromotionPage() : SettingsPage(IDD_PAGE_PROMOTION) {
    BindCheckBox(IDC_PR_ASK_WHITE, AskPromotionWhite);
    BindCheckBox(IDC_PR_ASK_BLACK, AskPromotionBlack);
    BindCheckBox(IDC_PR_REMEMBER_WHITE, RememberPromotionWhite);
    BindCheckBox(IDC_PR_REMEMBER_BLACK, RememberPromotionBlack);
    for (const auto& [listId, index] : {std::pair{IDC_PR_PIECE_WHITE, PromotionPieceWhite},
                                        std::pair{IDC_PR_PIECE_BLACK, PromotionPieceBlack}}) {
        HandleSelChange(listId, [this, listId = listId, index = index] {
            if (const int item = GetComboBox(listId).GetCurSel(); item >= 0)
                Opt[index] = ChoiceOfListItem(item);
        });
    }
}

bool CPromotionPage::OnInitDialog() {
    ShowCheckBoxes();
    GetComboBox(IDC_PR_PIECE_WHITE).SetCurSel(ListItemOfChoice(Opt[PromotionPieceWhite]));
    GetComboBox(IDC_PR_PIECE_BLACK).SetCurSel(ListItemOfChoice(Opt[PromotionPieceBlack]));
    return true;
}
