// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Эффекты": board appearance, the highlight frames and their colours, the
// interface scale. The two
// radio buttons lie in groups of their own; the page unchecks the other one itself.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(173_BoardViewPage){
    IDD_PAGE_BOARD_VIEW,
    "",
    206,
    111,
    ChildPage | EnterMovesFocus,
    0,
    {
        {IDC_BV_APPEARANCE_GROUP, GroupBox, {5, 11, 70, 80}, "Вид доски"},
        {IDC_BV_STANDARD, RadioButton, {11, 32, 61, 10}, "Стандартный", Group | TabStop},
        {IDC_BV_ELABORATE, RadioButton, {10, 66, 64, 10}, "Усложненный", Group | TabStop},
        {IDC_BV_VISUAL_GROUP, GroupBox, {82, 11, 118, 80}, "Визуализация", Group},
        {IDC_BV_SHOW_TARGETS, CheckBox, {88, 24, 107, 10}, "Отображать поля для хода", TabStop},
        {IDC_STATIC, StaticText, {88, 40, 22, 8}, "Цвет:"},
        {IDC_BV_TARGET_COLOUR, ComboBox, {111, 38, 81, 75}, "", OwnerDrawFixed | VScroll | TabStop},
        {IDC_BV_SHOW_START, CheckBox, {88, 57, 110, 10}, "Отображать начальное поле", TabStop},
        {IDC_STATIC, StaticText, {88, 73, 22, 8}, "Цвет:"},
        {IDC_BV_START_COLOUR, ComboBox, {111, 71, 81, 67}, "", OwnerDrawFixed | VScroll | TabStop},
        {IDC_BV_SCALE_LABEL, StaticText, {5, 96, 118, 8}, "Масштаб (после перезапуска):", Group},
        {IDC_BV_SCALE, ComboBox, {125, 94, 75, 70}, "", VScroll | TabStop},
    }};
