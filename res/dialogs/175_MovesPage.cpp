// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Ходы": taking back and cancelling, the half-move limit, automatic saving.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Lays out the settings page for taking back moves, the half-move limit and automatic saving, as a
// frameless child with an empty title. Row order matters: AutoBuddy ties an up-down to the control
// just before it, so nothing may be put between a number field and its arrows.
DIALOG_TEMPLATE(175_MovesPage){
    // The arrows touch their fields: 133 + 20 = 153 and 115 + 15 = 130. The last value of an edit
    // row limits its length, so three characters allow at most 999 and two at most 99.
    IDD_PAGE_MOVES,
    "",
    196,
    106,
    ChildPage | EnterMovesFocus,
    0,
    {
        {IDC_MV_GROUP, GroupBox, {10, 4, 180, 51}, "Предоставить возможность", Centred},
        {IDC_MV_ALLOW_UNDO, CheckBox, {18, 17, 69, 10}, "возврата ходов", TabStop},
        {IDC_MV_ALLOW_CANCEL, CheckBox, {95, 17, 91, 10}, "отмены выбора полей", TabStop},
        {IDC_MV_UNDO_HOLIDAYS, CheckBox, {18, 39, 72, 10}, "(по праздникам)", TabStop},
        {IDC_MV_CANCEL_HOLIDAYS, CheckBox, {95, 39, 70, 10}, "(по праздникам)", TabStop},
        {IDC_MV_LIMIT_LABEL, StaticText, {15, 64, 118, 8}, "Максимальное число полуходов - "},
        {IDC_MV_LIMIT, Edit, {133, 62, 20, 14}, "", Border | AutoHScroll | TabStop, 3},
        {IDC_MV_LIMIT_SPIN, UpDown, {153, 62, 11, 14}, "", AutoBuddy | ArrowKeys},
        {IDC_MV_AUTOSAVE, CheckBox, {17, 87, 93, 10}, "Автосохранение через", TabStop},
        {IDC_MV_AUTOSAVE_INTERVAL,
         Edit,
         {115, 85, 15, 14},
         "",
         Border | AutoHScroll | Disabled | TabStop,
         2},
        {IDC_MV_AUTOSAVE_SPIN, UpDown, {130, 85, 11, 14}, "", AutoBuddy | ArrowKeys},
        {IDC_MV_AUTOSAVE_LABEL, StaticText, {146, 88, 36, 8}, "полуходов"},
    }};
