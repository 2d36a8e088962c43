// SPDX-License-Identifier: GPL-3.0-or-later
// The time control of a new game, asked before it starts when the settings say so.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Asks for the clock of one new game with the same controls and numbers as the rules page, so code
// addressing them by number fits both. Unlike the page, it has its own OK and Cancel.
DIALOG_TEMPLATE(2310_TimeControl){
    // The clock row keeps the page's x positions and sits 56 units higher: the fields move from y
    // 73 to 17, their labels from 75 to 19.
    IDD_TIME_CONTROL,
    "Контроль времени",
    196,
    92,
    Caption | SystemMenu | ModalFrame | ContextHelp,
    0,
    {
        {IDC_CLOCK_GROUP, GroupBox, {5, 4, 186, 58}, "Часы новой партии"},
        {IDC_CLOCK_PRESET, ComboBox, {12, 17, 64, 110}, "", VScroll | TabStop},
        {IDC_CLOCK_MINUTES, Edit, {84, 17, 20, 12}, "", Border | AutoHScroll | TabStop, 3},
        {IDC_CLOCK_MINUTES_LABEL, StaticText, {107, 19, 24, 8}, "мин +"},
        {IDC_CLOCK_INCREMENT, Edit, {131, 17, 16, 12}, "", Border | AutoHScroll | TabStop, 2},
        {IDC_CLOCK_INCREMENT_LABEL, StaticText, {150, 19, 36, 8}, "с за ход"},
        {IDC_CLOCK_ASK, CheckBox, {12, 40, 175, 10}, "спрашивать при каждой новой игре", TabStop},
        {IDOK, PushButton, {40, 69, 55, 16}, "OK", DefaultButton | TabStop},
        {IDCANCEL, PushButton, {102, 69, 55, 16}, "Отмена", TabStop},
    }};
