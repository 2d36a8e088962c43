// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Доска": which side stands at the bottom, and the marks of the last move and of
// the check.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(2420_BoardPage){
    IDD_PAGE_BOARD,
    "",
    206,
    106,
    ChildPage | EnterMovesFocus,
    0,
    {
        {IDC_BD_TURN_GROUP, GroupBox, {5, 6, 196, 44}, "Положение доски"},
        {IDC_BD_OWN_SIDE,
         CheckBox,
         {11, 19, 186, 10},
         "Своя сторона внизу в игре с компьютером",
         TabStop},
        {IDC_BD_TURN_EACH_MOVE,
         CheckBox,
         {11, 34, 186, 10},
         "Поворачивать доску к ходящему в игре вдвоем",
         TabStop},
        {IDC_BD_SHOW_GROUP, GroupBox, {5, 54, 196, 44}, "Подсветка полей", Group},
        {IDC_BD_SHOW_LAST_MOVE, CheckBox, {11, 67, 186, 10}, "Отмечать последний ход", TabStop},
        {IDC_BD_SHOW_CHECK, CheckBox, {11, 82, 186, 10}, "Отмечать короля под шахом", TabStop},
    }};
