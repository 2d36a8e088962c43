// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Доска": which side stands at the bottom, the marks of the last move and of the
// check, and the sounds of the game.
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
        {IDC_BD_TURN_GROUP, GroupBox, {5, 3, 196, 39}, "Положение доски"},
        {IDC_BD_OWN_SIDE,
         CheckBox,
         {11, 14, 186, 10},
         "Своя сторона внизу в игре с компьютером",
         TabStop},
        {IDC_BD_TURN_EACH_MOVE,
         CheckBox,
         {11, 27, 186, 10},
         "Поворачивать доску к ходящему в игре вдвоем",
         TabStop},
        {IDC_BD_SHOW_GROUP, GroupBox, {5, 45, 196, 39}, "Подсветка полей", Group},
        {IDC_BD_SHOW_LAST_MOVE, CheckBox, {11, 56, 186, 10}, "Отмечать последний ход", TabStop},
        {IDC_BD_SHOW_CHECK, CheckBox, {11, 69, 186, 10}, "Отмечать короля под шахом", TabStop},
        {IDC_BD_SOUNDS,
         CheckBox,
         {11, 91, 186, 10},
         "Звуки ходов, шаха, конца партии и часов",
         Group | TabStop},
    }};
