// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Турниры": the default number of participants, the postponed game and the
// clock of a new tournament's games.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Lays out, from top to bottom, the participant count with its spin buttons, the tournament check
// boxes and the clock row. The clock fields use the same IDC_CLOCK_ numbers as the rules page and
// the time control dialog, but this page has no IDC_CLOCK_ASK box.
DIALOG_TEMPLATE(186_TournamentPage){
    // AutoBuddy pairs the spin with the control listed just before it, so IDC_TP_COUNT_SPIN must
    // stay directly after IDC_TP_COUNT. The bounds 3 - 13 stand here only as label text.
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
        {IDC_TP_AUTOLOAD_GROUP, GroupBox, {5, 28, 190, 28}, "Автозагрузка отложенной партии"},
        {IDC_TP_AUTOLOAD, CheckBox, {18, 40, 67, 10}, "Осуществлять", TabStop},
        {IDC_TP_AUTOLOAD_ASK, CheckBox, {110, 40, 75, 10}, "Выдавать запрос", TabStop},
        {IDC_TP_ASK_OVERWRITE,
         CheckBox,
         {10, 60, 175, 10},
         "Запрос на перезапись существующего турнира",
         TabStop},
        {IDC_TP_CLOCK_LABEL, StaticText, {10, 75, 180, 8}, "Часы в партиях нового турнира:"},
        {IDC_CLOCK_PRESET, ComboBox, {10, 86, 64, 110}, "", VScroll | TabStop},
        {IDC_CLOCK_MINUTES, Edit, {82, 86, 20, 12}, "", Border | AutoHScroll | TabStop, 3},
        {IDC_CLOCK_MINUTES_LABEL, StaticText, {105, 88, 24, 8}, "мин +"},
        {IDC_CLOCK_INCREMENT, Edit, {129, 86, 16, 12}, "", Border | AutoHScroll | TabStop, 2},
        {IDC_CLOCK_INCREMENT_LABEL, StaticText, {148, 88, 36, 8}, "с за ход"},
    }};
