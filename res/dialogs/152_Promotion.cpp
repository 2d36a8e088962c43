// SPDX-License-Identifier: GPL-3.0-or-later
// The piece a pawn becomes: four pictures in one row; a caption but no close box.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(152_Promotion){
    IDD_PROMOTION,
    "Выберите фигуру",
    137,
    61,
    Caption | ModalFrame,
    0,
    {
        {IDOK, PushButton, {45, 40, 50, 14}, "OK", DefaultButton | TabStop},
        {IDC_PIECE_LIST,
         ListBox,
         {10, 5, 116, 28},
         "",
         Border | OwnerDrawFixed | MultiColumn | Notify | TabStop},
    }};
