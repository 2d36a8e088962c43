// SPDX-License-Identifier: GPL-3.0-or-later
// Saving or loading a named settings profile; the title and the end of the prompt follow the mode.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(176_SettingsProfile){
    IDD_SETTINGS_PROFILE,
    "Сохранение/загрузка настроек",
    186,
    71,
    Caption | SystemMenu | ModalFrame | ContextHelp | EnterMovesFocus,
    0,
    {
        {IDC_SP_PROMPT, StaticText, {10, 10, 60, 8}, "Введите имя для "},
        {IDC_SP_PROMPT_END, Edit, {70, 10, 50, 12}, "", ReadOnly | AutoHScroll},
        {IDC_SP_NAME, ComboBox, {10, 25, 100, 45}, "", Editable | VScroll | AutoHScroll | TabStop},
        {IDC_SP_DEFAULT,
         CheckBox,
         {10, 50, 152, 10},
         "Загружать эти настройки по умолчанию",
         TabStop},
        {IDOK, PushButton, {125, 5, 50, 14}, "&OK", DefaultButton | TabStop},
        {IDC_SP_CANCEL, PushButton, {125, 28, 50, 16}, "О&тмена", TabStop},
    }};
