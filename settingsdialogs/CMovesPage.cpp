// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CMovesPage.h"

#include <string>

#include "engine/kestrune.h"
#include "game/StepRecords.h"
#include "platform/MessageBox.h"
#include "res/resource.h"
#include "settings/EditValue.h"
#include "settings/OptionTable.h"

namespace {
// Edits the undo, cancel and autosave settings and the limit on half-moves, which also sizes the
// step records. The autosave interval uses the shared option helpers, but the limit has handlers
// of its own because it must not fall below How_Many_Steps. Arrow and typing meet in
// OnLimitChanged, which does the resizing; TypedChange tells it which of them came first, and
// LimitBefore carries the old size.
constexpr int MostHalfMoves = OptionTable[MaxHalfMoves].high;
const std::string TooManyHalfMoves =
    "Число полуходов не может быть больше " + std::to_string(MostHalfMoves) + "!";
const char* const GameIsLonger =
    "Произведено большее число полуходов.\n\tОтмотайте партию назад...";
}  // namespace

CMovesPage::CMovesPage() : SettingsPage(IDD_PAGE_MOVES) {
    BindCheckBox(IDC_MV_ALLOW_UNDO, AllowUndo, {IDC_MV_UNDO_HOLIDAYS});
    BindCheckBox(IDC_MV_ALLOW_CANCEL, AllowCancelSelection, {IDC_MV_CANCEL_HOLIDAYS});
    BindCheckBox(IDC_MV_AUTOSAVE, AutosaveGame, {IDC_MV_AUTOSAVE_INTERVAL});
    BindCheckBox(IDC_MV_UNDO_HOLIDAYS, UndoOnlyOnHolidays);
    BindCheckBox(IDC_MV_CANCEL_HOLIDAYS, CancelOnlyOnHolidays);
    HandleUpDownDelta(IDC_MV_LIMIT_SPIN, [this](int delta) {
        OnLimitArrow(delta);
        return true;
    });
    HandleEditChange(IDC_MV_LIMIT, [this] { OnLimitChanged(); });
    HandleEditChange(IDC_MV_AUTOSAVE_INTERVAL, [this] {
        ValidateOptionValue(*this, IDC_MV_AUTOSAVE_INTERVAL, AutosaveInterval);
    });
    HandleUpDownDelta(IDC_MV_AUTOSAVE_SPIN, [this](int delta) {
        return StepOptionValue(*this, IDC_MV_AUTOSAVE_INTERVAL, delta, AutosaveInterval);
    });
}

bool CMovesPage::OnInitDialog() {
    ShowCheckBoxes();
    ShowEditValue(*this, IDC_MV_AUTOSAVE_INTERVAL, Opt[AutosaveInterval]);
    ShowEditValue(*this, IDC_MV_LIMIT, Opt[MaxHalfMoves]);
    return true;
}

void CMovesPage::OnLimitArrow(int delta) {
    // With 0 here OnLimitChanged leaves LimitBefore alone. It must, as the setting is already
    // changed when that handler runs and the old size would be lost.
    TypedChange = 0;
    LimitBefore = Opt[MaxHalfMoves];
    if (delta < 0 && Opt[MaxHalfMoves] < MostHalfMoves) ++Opt[MaxHalfMoves];
    if (delta > 0 && Opt[MaxHalfMoves] > 1) --Opt[MaxHalfMoves];
    // With a limit of 40 and How_Many_Steps at 40, the lower arrow gives 39, which is refused and
    // set back to 40.
    if (Opt[MaxHalfMoves] < How_Many_Steps) {
        ui::ShowMessage(GameIsLonger, "Внимание!", ui::Buttons::Ok, ui::Icon::None, this);
        Opt[MaxHalfMoves] = LimitBefore;
    }
    ShowEditValue(*this, IDC_MV_LIMIT, Opt[MaxHalfMoves]);  // its change handler resizes
}

// Every keystroke is checked, so each number on the way to the one wanted must be allowed.
void CMovesPage::OnLimitChanged() {
    // After typing, Opt still holds the old limit, so it is taken as the old size before being
    // overwritten.
    if (TypedChange == 1) LimitBefore = Opt[MaxHalfMoves];
    const int limit = ReadEditNumber(GetEdit(IDC_MV_LIMIT).Text());
    // With How_Many_Steps at 15, deleting the last digit of 120 leaves 12, which is refused, and
    // the field shows 120 again.
    if (limit < How_Many_Steps || limit > MostHalfMoves) {
        ui::ShowMessage(limit > MostHalfMoves ? TooManyHalfMoves : GameIsLonger, "Внимание!",
                        ui::Buttons::Ok, ui::Icon::None, this);
        ShowEditValue(*this, IDC_MV_LIMIT, Opt[MaxHalfMoves]);
    } else {
        Opt[MaxHalfMoves] = limit;
        ResizeStepRecords(LimitBefore, Opt[MaxHalfMoves]);
    }
    // Back to typing as the normal case; an arrow clears this anew for its own change.
    TypedChange = 1;
}
