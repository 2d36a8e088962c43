// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// The results table is no control: the dialog paints it below the fields and grows to fit it.
DIALOG_TEMPLATE(185_TournamentInfo){
    // Labels share IDC_STATIC because no code needs to reach them, while each value field has its
    // own id so that it can be filled at run time. The fields are read-only but keep TabStop, so
    // their text can still be focused and copied. Their ids are unique only within this dialog:
    // IDC_TI_STATUS and the main window's IDC_STATUS are both 1007, so look them up through this
    // dialog's window.
    IDD_TOURNAMENT_INFO,
    "",
    266,
    82,
    Caption | SystemMenu | ModalFrame | EnterMovesFocus,
    0,
    {
        {IDC_STATIC, GroupBox, {5, 0, 255, 65}, ""},
        {IDC_STATIC, StaticText, {12, 11, 35, 8}, "Система:"},
        {IDC_TI_SCHEME, Edit, {49, 10, 85, 14}, "", ReadOnly | Centred | Border | TabStop},
        {IDC_STATIC, StaticText, {12, 30, 29, 8}, "Статус:"},
        {IDC_TI_STATUS, Edit, {49, 27, 85, 14}, "", ReadOnly | Centred | Border | TabStop},
        {IDC_STATIC, StaticText, {12, 48, 59, 8}, "Сыграно партий:"},
        {IDC_TI_GAMES, Edit, {75, 45, 59, 14}, "", ReadOnly | Centred | Border | TabStop},
        {IDC_STATIC, StaticText, {147, 11, 24, 8}, "Лидер:"},
        {IDC_TI_LEADER, Edit, {188, 9, 64, 14}, "", ReadOnly | Centred | Border | TabStop},
        {IDC_STATIC, StaticText, {147, 28, 38, 8}, "Аутсайдер:"},
        {IDC_TI_OUTSIDER, Edit, {188, 26, 64, 14}, "", ReadOnly | Centred | Border | TabStop},
        {IDC_STATIC, StaticText, {12, 67, 105, 8}, "Таблица результатов турнира:"},
        {IDC_TI_CLOSE, PushButton, {147, 43, 105, 16}, "Закончить просмотр", TabStop},
    }};
