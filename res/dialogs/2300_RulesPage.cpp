// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Правила": how the draws by rule end a game, and the clock of a new game.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Offers one choice between two ways of ending a game by repetition or the 50-move rule, and below
// it the clock for new games. The static text between them names the draws that this choice does
// not affect.
DIALOG_TEMPLATE(2300_RulesPage){
    // Only the first radio button has Group, which puts both in one group; Group on the second
    // would split them. A combo box's height includes its dropped list, so 110 may exceed the
    // page's 106.
    IDD_PAGE_RULES,
    "",
    196,
    106,
    ChildPage,
    0,
    {
        {IDC_STATIC, GroupBox, {5, 2, 186, 56}, "Троекратное повторение и правило 50 ходов"},
        {IDC_RU_DRAW_AUTOMATIC,
         RadioButton,
         {12, 14, 170, 10},
         "завершают партию вничью сразу",
         Group | TabStop},
        {IDC_RU_DRAW_ON_CLAIM,
         RadioButton,
         {12, 26, 170, 10},
         "дают право потребовать ничью кнопкой \"Ничья\""},
        {IDC_STATIC,
         StaticText,
         {12, 39, 175, 16},
         "Мертвая позиция, пятикратное повторение и 75 ходов\nзавершают партию всегда."},
        {IDC_CLOCK_GROUP, GroupBox, {5, 61, 186, 43}, "Часы новой партии"},
        {IDC_CLOCK_PRESET, ComboBox, {12, 73, 64, 110}, "", VScroll | TabStop},
        {IDC_CLOCK_MINUTES, Edit, {84, 73, 20, 12}, "", Border | AutoHScroll | TabStop, 3},
        {IDC_CLOCK_MINUTES_LABEL, StaticText, {107, 75, 24, 8}, "мин +"},
        {IDC_CLOCK_INCREMENT, Edit, {131, 73, 16, 12}, "", Border | AutoHScroll | TabStop, 2},
        {IDC_CLOCK_INCREMENT_LABEL, StaticText, {150, 75, 36, 8}, "с за ход"},
        {IDC_CLOCK_ASK, CheckBox, {12, 90, 175, 10}, "спрашивать при каждой новой игре", TabStop},
    }};
