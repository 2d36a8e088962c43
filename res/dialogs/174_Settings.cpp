// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: its eight pages live in the tab control, one visible at a time.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(174_Settings){
    IDD_SETTINGS,
    "Настройка интерфейса программы",
    237,
    181,
    Caption | SystemMenu | ModalFrame | ContextHelp,
    0,
    {
        {IDOK, PushButton, {50, 155, 65, 17}, "&Применить", DefaultButton | TabStop},
        {IDC_SETTINGS_TABS, TabControl, {10, 10, 215, 140}, "", MultiLineTabs | TabStop},
        {IDCANCEL, PushButton, {132, 155, 55, 17}, "&Отмена", TabStop},
    }};
