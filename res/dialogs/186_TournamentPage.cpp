// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Турниры": the default number of participants, the postponed game and the
// clock of a new tournament's games.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(186_TournamentPage){
    IDD_PAGE_TOURNAMENT,
    "",
    201,
    106,
    ChildPage | EnterMovesFocus,
    0,
    {
        {IDC_TP_COUNT_LABEL,
         StaticText,
         {10, 12, 140, 8},
         "Число участников по умолчанию (3 - 13)"},
        {IDC_TP_COUNT, Edit, {153, 10, 15, 12}, "", Border | AutoHScroll | TabStop},
        {IDC_TP_COUNT_SPIN, UpDown, {168, 9, 10, 14}, "", AutoBuddy | ArrowKeys},
        {IDC_TP_AUTOLOAD_GROUP, GroupBox, {5, 37, 190, 30}, "Автозагрузка отложенной партии"},
        {IDC_TP_AUTOLOAD, CheckBox, {18, 49, 67, 10}, "Осуществлять", TabStop},
        {IDC_TP_AUTOLOAD_ASK, CheckBox, {110, 49, 75, 10}, "Выдавать запрос", TabStop},
        {IDC_TP_CLOCK_LABEL, StaticText, {10, 71, 110, 8}, "Часы в партиях нового турнира:"},
        {IDC_TP_CLOCK, ComboBox, {122, 69, 64, 110}, "", VScroll | TabStop},
        {IDC_TP_ASK_OVERWRITE,
         CheckBox,
         {10, 84, 175, 10},
         "Запрос на перезапись существующего турнира",
         TabStop},
    }};
