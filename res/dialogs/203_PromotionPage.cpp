// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Превращение": asking, the default piece and remembering it, for each side.
// The lists run from the queen to the bishop, the reverse of the promotion choice's numbers.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(203_PromotionPage){
    IDD_PAGE_PROMOTION,
    "",
    201,
    110,
    ChildPage | EnterMovesFocus,
    0,
    {
        {IDC_PR_ASK_GROUP, GroupBox, {5, 2, 190, 30}, "Запрос на превращение пешки"},
        {IDC_PR_ASK_WHITE, CheckBox, {13, 14, 75, 10}, "Для белых фигур", TabStop},
        {IDC_PR_ASK_BLACK, CheckBox, {110, 15, 79, 10}, "Для черных фигур", TabStop},
        {IDC_PR_DEFAULT_GROUP, GroupBox, {5, 35, 190, 37}, "Фигура для превращения по умолчанию"},
        {IDC_STATIC, StaticText, {25, 45, 65, 8}, "Для белых фигур"},
        {IDC_PR_PIECE_WHITE,
         ComboBox,
         {26, 54, 57, 49},
         "",
         VScroll | TabStop,
         0,
         {"Ферзь", "Ладья", "Конь", "Слон"}},
        {IDC_STATIC, StaticText, {112, 45, 65, 8}, "Для черных фигур"},
        {IDC_PR_PIECE_BLACK,
         ComboBox,
         {113, 54, 60, 49},
         "",
         VScroll | TabStop,
         0,
         {"Ферзь", "Ладья", "Конь", "Слон"}},
        {IDC_PR_REMEMBER_GROUP,
         GroupBox,
         {5, 74, 190, 28},
         "Запоминать название фигуры после превращения"},
        {IDC_PR_REMEMBER_WHITE, CheckBox, {13, 87, 74, 10}, "Для белых фигур", TabStop},
        {IDC_PR_REMEMBER_BLACK, CheckBox, {111, 87, 79, 10}, "Для черных фигур", TabStop},
    }};
