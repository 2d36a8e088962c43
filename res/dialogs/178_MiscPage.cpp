// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Разное": the move list, saving questions and exit actions, and the holiday list.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Stacks four check boxes above a drop-down list that starts empty and has to be filled at run
// time. The overwrite question is too long for one line, so its text continues in a separate
// static control.
DIALOG_TEMPLATE(178_MiscPage){
    // The holiday list's height of 95 includes its opened part, which is why 84 + 95 = 179 may
    // exceed the page height of 106.
    IDD_PAGE_MISC,
    "",
    186,
    106,
    ChildPage | EnterMovesFocus,
    0,
    {
        {IDC_MI_SHOW_MOVES, CheckBox, {19, 4, 105, 10}, "Отображать список ходов", TabStop},
        {IDC_MI_ASK_OVERWRITE, CheckBox, {19, 22, 101, 9}, "Запрос при сохранении", TabStop},
        {IDC_MI_ASK_OVERWRITE_TAIL, StaticText, {41, 30, 120, 8}, "под именем существующей партии"},
        {IDC_MI_SAVE_SETTINGS,
         CheckBox,
         {19, 40, 145, 10},
         "Автосохранение настроек при выходе",
         TabStop},
        {IDC_MI_SAVE_POSITION,
         CheckBox,
         {19, 56, 142, 10},
         "Автосохранение позиции при выходе",
         TabStop},
        {IDC_MI_HOLIDAYS_LABEL,
         StaticText,
         {19, 70, 155, 10},
         "Список праздников и знаменательных дат"},
        {IDC_MI_HOLIDAYS, ComboBox, {19, 84, 155, 95}, "", VScroll | TabStop},
    }};
