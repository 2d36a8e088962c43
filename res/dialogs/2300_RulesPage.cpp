// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Правила": how the draws by rule end a game.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Offers one choice between two ways of handling threefold repetition and the 50-move rule,
// followed by a fixed note on the draws this choice does not affect.
DIALOG_TEMPLATE(2300_RulesPage){
    // Group on the first radio button opens the set; the second carries none, so the two exclude
    // each other.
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
    }};
