// SPDX-License-Identifier: GPL-3.0-or-later
// "Соперник компьютера": the built-in engine or an external UCI engine, its strength and time.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Chooses between the built-in engine and an external one. The rows indented to x = 20 detail the
// external engine: its path, what it said of itself, and a strength limit given as an Elo rating
// or a level. The time per move and the buttons close the dialog.
DIALOG_TEMPLATE(2670_Opponent){
    // The two radio buttons form one group because only the first has Group. Editable lets a path
    // be typed as well as picked from the list. The identity text is 17 units high, enough for two
    // lines of 8.
    IDD_OPPONENT,
    "Соперник компьютера",
    210,
    140,
    Caption | SystemMenu | ModalFrame | ContextHelp | EnterMovesFocus,
    0,
    {
        {IDC_OP_BUILT_IN,
         RadioButton,
         {10, 8, 192, 10},
         "Встроенный движок (уровень игры - в параметрах)",
         Group | TabStop},
        {IDC_OP_EXTERNAL, RadioButton, {10, 21, 192, 10}, "Внешний движок UCI:"},
        {IDC_OP_PATH, ComboBox, {20, 34, 140, 80}, "", Editable | AutoHScroll | VScroll | TabStop},
        {IDC_OP_BROWSE, PushButton, {164, 33, 38, 14}, "Обзор...", TabStop},
        {IDC_OP_IDENTITY, StaticText, {20, 51, 182, 17}, ""},
        {IDC_OP_LIMIT, CheckBox, {20, 71, 75, 10}, "Ограничить силу:", TabStop},
        {IDC_OP_ELO_LABEL, StaticText, {98, 72, 62, 8}, "рейтинг Эло"},
        {IDC_OP_ELO, Edit, {164, 70, 28, 12}, "", Border | AutoHScroll | TabStop},
        {IDC_OP_SKILL_LABEL, StaticText, {98, 86, 62, 8}, "или уровень"},
        {IDC_OP_SKILL, Edit, {164, 84, 28, 12}, "", Border | AutoHScroll | TabStop},
        {IDC_OP_TIME_LABEL, StaticText, {20, 102, 140, 8}, "Время на ход, секунд (1 - 600)"},
        {IDC_OP_TIME, Edit, {164, 100, 28, 12}, "", Border | AutoHScroll | TabStop},
        {IDOK, PushButton, {45, 119, 55, 15}, "OK", DefaultButton | TabStop},
        {IDCANCEL, PushButton, {110, 119, 55, 15}, "Отмена", TabStop},
    }};
