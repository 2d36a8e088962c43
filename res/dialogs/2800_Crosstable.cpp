// SPDX-License-Identifier: GPL-3.0-or-later
// The crosstable of a tournament: its commands on top; the dialog paints the table below them
// and grows to fit it.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

DIALOG_TEMPLATE(2800_Crosstable){
    IDD_CROSSTABLE,
    "",
    420,
    60,
    Caption | SystemMenu | ModalFrame,
    0,
    {
        {IDC_CT_PRINT, PushButton, {5, 5, 65, 15}, "&Печать...", TabStop},
        {IDC_CT_PDF, PushButton, {75, 5, 85, 15}, "Сохранить в P&DF...", TabStop},
        {IDC_CT_HTML, PushButton, {165, 5, 85, 15}, "Сохранить в &HTML...", TabStop},
        {IDC_CT_PGN, PushButton, {255, 5, 85, 15}, "Партии в P&GN...", TabStop},
        {IDC_CT_CLOSE, PushButton, {345, 5, 70, 15}, "Закрыть", DefaultButton | TabStop},
        {IDC_STATIC,
         StaticText,
         {5, 25, 410, 17},
         "Серые клетки — партии черными, пустые — еще не сыгранные.\nЩелчок по результату "
         "открывает партию для просмотра."},
    }};
