// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Уровень": the computer's playing level on a vertical slider, high at the top.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(182_LevelPage){
    IDD_PAGE_LEVEL,
    "",
    201,
    111,
    ChildPage,
    0,
    {
        {IDC_LV_GROUP, GroupBox, {5, 5, 190, 95}, "Уровень игры компьютера"},
        {IDC_LV_SLIDER, Slider, {14, 15, 20, 80}, "", Vertical | NoTicks | TabStop},
        {IDC_LV_HIGH, StaticText, {38, 17, 102, 8}, "Высокий (3 - 10 минут на ход)"},
        {IDC_LV_MEDIUM, StaticText, {37, 50, 152, 8}, "Средний ( от 10 секунд до 1 минуты на ход)"},
        {IDC_LV_LOW, StaticText, {37, 83, 145, 8}, "Низкий ( 1 - 10 секунд на ход)"},
    }};
