// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Уровень": the computer's playing level on a vertical slider, master at the top.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(182_LevelPage){
    IDD_PAGE_LEVEL,
    "",
    201,
    111,
    ChildPage | EnterMovesFocus,
    0,
    {
        {IDC_LV_GROUP, GroupBox, {5, 5, 190, 95}, "Уровень игры компьютера"},
        {IDC_LV_SLIDER, Slider, {14, 15, 20, 80}, "", Vertical | NoTicks | TabStop},
        {IDC_LV_MASTER,
         StaticText,
         {38, 17, 152, 8},
         "Мастер (5 полуходов, до 0,6 секунды на ход)"},
        {IDC_LV_HIGH, StaticText, {38, 39, 152, 8}, "Высокий (4 полухода, до 0,05 секунды на ход)"},
        {IDC_LV_MEDIUM, StaticText, {38, 61, 152, 8}, "Средний (3 полухода, мгновенно)"},
        {IDC_LV_LOW, StaticText, {38, 83, 152, 8}, "Низкий (2 полухода, мгновенно)"},
    }};
