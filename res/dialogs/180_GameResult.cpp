// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of a finished game: participants, who ended it how and on which move.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(180_GameResult){
    IDD_GAME_RESULT,
    "Подведение итогов игры",
    202,
    86,
    Caption | ModalFrame,
    0,
    {
        {IDC_RESULT_PLAYERS_TITLE, Edit, {10, 10, 180, 12}, "", ReadOnly | Centred | Border},
        {IDC_RESULT_PLAYERS, Edit, {10, 24, 180, 12}, "", ReadOnly | Centred | Border},
        {IDC_RESULT_EVENT, Edit, {10, 39, 180, 12}, "", ReadOnly | Centred | Border},
        {IDOK, PushButton, {14, 62, 81, 17}, "Начать новую игру", DefaultButton | TabStop},
        {IDC_RESULT_REVIEW, PushButton, {107, 62, 81, 17}, "Просмотреть партию", TabStop},
    }};
