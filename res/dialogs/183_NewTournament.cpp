// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Collects what a new tournament needs: the number of participants, the tournament's name and
// surnames in a tree, and the scheme. Names are edited in the field beside the tree and applied
// with the rename button.
DIALOG_TEMPLATE(183_NewTournament){
    // The range 3 - 13 appears here only as label text, repeated on the "Турниры" page, so both
    // labels must change together. The count's spin control lacks AutoBuddy, so its position after
    // the field does not pair them.
    IDD_NEW_TOURNAMENT,
    "Новый турнир",
    202,
    151,
    Caption | SystemMenu | ModalFrame | ContextHelp | EnterMovesFocus,
    0,
    {
        {IDC_NT_COUNT_LABEL,
         StaticText,
         {15, 14, 150, 10},
         "Введите число участников турнира: (3 - 13):"},
        {IDC_NT_COUNT, Edit, {165, 11, 15, 14}, "", Border | TabStop},
        {IDC_NT_COUNT_SPIN, UpDown, {180, 11, 11, 14}, "", ArrowKeys},
        {IDC_NT_NAMES_LABEL,
         StaticText,
         {15, 31, 84, 24},
         "Отредактируйте назва-\nние турнира и фамилии \nвсех его участников:"},
        {IDC_NT_TREE,
         TreeView,
         {105, 33, 85, 57},
         "",
         HasButtons | HasLines | LinesAtRoot | Border | TabStop},
        {IDC_NT_NAME_EDIT, Edit, {14, 60, 79, 14}, "", Border | TabStop | AutoHScroll, 10},
        {IDC_NT_RENAME, PushButton, {14, 75, 80, 15}, "&Изменить", TabStop},
        {IDC_NT_SCHEME_LABEL, StaticText, {15, 102, 70, 8}, "Турнирная схема:"},
        {IDC_NT_SCHEME, ComboBox, {105, 100, 85, 30}, "", TabStop, 0, {"Простая"}},
        {IDC_NT_FINISH, PushButton, {14, 123, 85, 18}, "&Завершить", TabStop},
        {IDC_NT_CANCEL, PushButton, {105, 123, 85, 17}, "&Отмена", TabStop},
    }};
