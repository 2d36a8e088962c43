// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up a position: the board on the left (drawn by the dialog, 8 x 40 pixels from 10, 10),
// the piece to place, the side to move, the castlings and the en-passant square on the right.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Offers the choices that describe a position in a column right of the painted board. Three radio
// sets pick the piece, its colour and the side to move, while the castling rights are independent
// check boxes. Erasing belongs to the piece set, so choosing it replaces the piece but leaves the
// colour choice alone.
DIALOG_TEMPLATE(2210_PositionSetup){
    // Group starts a new set that runs in list order up to the next Group, so reordering entries
    // changes which radio buttons exclude each other. The flag on the first castling box ends the
    // side-to-move set, and the one on OK ends the castling block. The en-passant list's height of
    // 60 includes its opened part, so 177 + 60 = 237 may pass the dialog's height of 212.
    IDD_POSITION_SETUP,
    "Расстановка позиции",
    348,
    212,
    Caption | SystemMenu | ModalFrame,
    0,
    {
        {IDC_STATIC, GroupBox, {228, 4, 112, 72}, "Фигура"},
        {IDC_SETUP_KING, RadioButton, {234, 14, 50, 10}, "Король", Group | TabStop},
        {IDC_SETUP_QUEEN, RadioButton, {234, 26, 50, 10}, "Ферзь"},
        {IDC_SETUP_ROOK, RadioButton, {234, 38, 50, 10}, "Ладья"},
        {IDC_SETUP_BISHOP, RadioButton, {234, 50, 50, 10}, "Слон"},
        {IDC_SETUP_KNIGHT, RadioButton, {288, 14, 48, 10}, "Конь"},
        {IDC_SETUP_PAWN, RadioButton, {288, 26, 48, 10}, "Пешка"},
        {IDC_SETUP_ERASE, RadioButton, {288, 38, 48, 10}, "Убрать"},
        {IDC_SETUP_WHITE, RadioButton, {234, 62, 50, 10}, "Белая", Group | TabStop},
        {IDC_SETUP_BLACK, RadioButton, {288, 62, 48, 10}, "Черная"},
        {IDC_SETUP_CLEAR, PushButton, {228, 80, 112, 14}, "Очистить доску", TabStop},
        {IDC_SETUP_START, PushButton, {228, 97, 112, 14}, "Начальная позиция", TabStop},
        {IDC_STATIC, GroupBox, {228, 113, 112, 25}, "Ход"},
        {IDC_SETUP_WHITE_MOVES, RadioButton, {234, 124, 50, 10}, "белых", Group | TabStop},
        {IDC_SETUP_BLACK_MOVES, RadioButton, {288, 124, 48, 10}, "черных"},
        {IDC_STATIC, GroupBox, {228, 140, 112, 34}, "Рокировки"},
        {IDC_SETUP_WHITE_SHORT, CheckBox, {234, 150, 60, 10}, "белых O-O", Group | TabStop},
        {IDC_SETUP_WHITE_LONG, CheckBox, {296, 150, 42, 10}, "O-O-O", TabStop},
        {IDC_SETUP_BLACK_SHORT, CheckBox, {234, 161, 60, 10}, "черных O-O", TabStop},
        {IDC_SETUP_BLACK_LONG, CheckBox, {296, 161, 42, 10}, "O-O-O", TabStop},
        {IDC_STATIC, StaticText, {228, 179, 66, 10}, "Взятие на проходе:"},
        {IDC_SETUP_EN_PASSANT, ComboBox, {296, 177, 44, 60}, "", VScroll | TabStop},
        {IDOK, PushButton, {228, 193, 54, 14}, "OK", DefaultButton | Group | TabStop},
        {IDCANCEL, PushButton, {286, 193, 54, 14}, "Отмена", TabStop},
    }};
