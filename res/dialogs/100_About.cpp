// SPDX-License-Identifier: GPL-3.0-or-later
// The About box.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Shows a fixed box: two columns of icons flank centred texts, and OK is the only button.
// Everything but OK carries IDC_STATIC, so these controls cannot be told apart by number.
DIALOG_TEMPLATE(100_About){
    // An icon's text is its resource number written as a string: "164" is IDI_FANCY_BLACK_BISHOP
    // and "128" is IDI_MAIN. Renumbering an icon in resource.h therefore has to be repeated here
    // by hand.
    IDD_ABOUTBOX,
    "О программе Tavlorex",
    220,
    135,
    Caption | SystemMenu | ModalFrame,
    0,
    {
        {IDC_STATIC, IconPicture, {10, 10, 20, 20}, "164"},
        {IDC_STATIC, IconPicture, {10, 50, 20, 20}, "128"},
        {IDC_STATIC, IconPicture, {10, 95, 20, 20}, "165"},
        {IDC_STATIC,
         StaticText,
         {40, 10, 150, 75},
         "Tavlorex, шахматная программа\n"
         "Версия 1.34 (рабочая версия 8.28)\n\n"
         "Игра с компьютером и с человеком, обучающий курс, турниры.\n\n"
         "Авторы: разработчики Tavlorex.",
         Centred},
        {IDC_STATIC, StaticText, {35, 86, 150, 8}, "© Авторы Tavlorex", Centred},
        {IDC_STATIC,
         StaticText,
         {35, 96, 150, 8},
         "Свободная программа: GNU GPL 3 или новее",
         Centred},
        {IDC_STATIC, IconPicture, {195, 10, 20, 20}, "161"},
        {IDC_STATIC, IconPicture, {195, 50, 20, 20}, "128"},
        {IDC_STATIC, IconPicture, {195, 95, 20, 20}, "168"},
        {IDOK, PushButton, {85, 110, 65, 15}, "OK", DefaultButton | Group | TabStop},
    }};
