// SPDX-License-Identifier: GPL-3.0-or-later
// The games of a PGN file, to pick the one to bring onto the board.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(2200_PgnGameList){
    IDD_PGN_GAME_LIST,
    "Импорт из PGN",
    340,
    190,
    Caption | SystemMenu | ModalFrame,
    0,
    {
        {IDC_PGN_GAME_COUNT, StaticText, {10, 8, 320, 10}, ""},
        {IDC_PGN_GAMES, ListBox, {10, 22, 320, 140}, "", Border | VScroll | HScroll | TabStop},
        {IDOK, PushButton, {214, 168, 55, 15}, "Открыть", DefaultButton | TabStop},
        {IDCANCEL, PushButton, {275, 168, 55, 15}, "Отмена", TabStop},
    }};
