// SPDX-License-Identifier: GPL-3.0-or-later
// The colour of the player's pieces in a game against the computer; no close box, no Cancel.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(154_ColorChoice){
    IDD_COLOR_CHOICE,
    "Выберите цвет ваших фигур",
    150,
    62,
    Caption | ModalFrame,
    0,
    {
        {IDC_STATIC, GroupBox, {8, 6, 72, 48}, "Цвет"},
        {IDC_COLOR_WHITE, RadioButton, {18, 20, 55, 10}, "Белый", Group | TabStop},
        {IDC_COLOR_BLACK, RadioButton, {18, 36, 55, 10}, "Черный"},
        {IDOK, PushButton, {92, 24, 50, 14}, "OK", DefaultButton | Group | TabStop},
    }};
