// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the board is drawn on the client area, the controls stand to its right.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Lays out the main window: the play controls and the tutorial controls are stacked in the same
// strip right of the board, with the exercise and text fields along the bottom. Several rectangles
// overlap, so the code that runs the window has to show one set and hide the other. The cancel,
// take-back, resign and draw buttons carry the same command ids as their menu rows, so button and
// menu lead to one command.
DIALOG_TEMPLATE(102_Main){
    // Overlaps to keep in mind when moving controls: the move list covers y 99 to 203 and the
    // decoration y 100 to 200 at the same x, while the previous-lesson button starts at y = 22,
    // inside the cancel button's 10 to 30. Captions such as "Button1" are not seen, because the
    // Bitmap flag replaces the text.
    IDD_MAIN,
    "Tavlorex",
    395,
    306,
    Caption | SystemMenu | MinimizeBox | ModalFrame | AppWindow | EnterMovesFocus,
    IDR_MAIN_MENU,
    {
        {IDC_CANCEL_SELECTION,
         PushButton,
         {265, 10, 80, 20},
         "&Отменить выбор",
         Disabled | TabStop},
        {IDC_TAKE_BACK, PushButton, {265, 40, 80, 19}, "&Последний ход", TabStop},
        {IDC_RESIGN, PushButton, {265, 69, 40, 19}, "Сдаться", TabStop},
        {IDC_DRAW, PushButton, {310, 69, 35, 19}, "Ничья", TabStop},
        {IDC_MOVE_LIST,
         ListBox,
         {265, 99, 81, 104},
         "",
         MultiColumn | NoSelection | VScroll | HScroll | Border},
        {IDC_DECORATION, Picture, {265, 100, 80, 100}, IDB_BITBACK},
        {IDC_SIDE_TO_MOVE, Edit, {265, 210, 81, 14}, "", ReadOnly | Centred | Border},
        {IDC_STATUS, Edit, {265, 230, 81, 14}, "", ReadOnly | Centred | Border | Hidden},
        {IDC_PREV_LESSON, PushButton, {265, 22, 55, 50}, "Button1", Bitmap | Hidden | TabStop},
        {IDC_NEXT_LESSON, PushButton, {320, 22, 55, 50}, "Button4", Bitmap | Hidden | TabStop},
        {IDC_LESSON_SLIDER, Slider, {260, 74, 120, 16}, "Slider1", NoTicks | TabStop},
        {IDC_LESSON_COUNTER, Edit, {265, 91, 112, 14}, "", ReadOnly | Centred | Border | Hidden},
        {IDC_PREV_DIAGRAM, PushButton, {265, 107, 55, 49}, "Button8", Bitmap | TabStop},
        {IDC_NEXT_DIAGRAM, PushButton, {321, 107, 55, 49}, "Button9", Bitmap | TabStop},
        {IDC_DIAGRAM_SLIDER, Slider, {260, 158, 120, 18}, "Slider2", NoTicks | TabStop},
        {IDC_DIAGRAM_COUNTER, Edit, {265, 176, 112, 14}, "", ReadOnly | Centred | Border},
        {IDC_LEAVE_TUTORIAL, PushButton, {292, 193, 55, 50}, "Button2", Bitmap | Hidden | TabStop},
        {IDC_EXERCISE_STATUS, Edit, {10, 237, 195, 12}, "", ReadOnly | Border | Hidden},
        {IDC_SHOW_SOLUTION, PushButton, {210, 237, 78, 12}, "Показать решение", Hidden | TabStop},
        {IDC_LESSON_TEXT, ListBox, {10, 251, 195, 44}, "", NoSelection | VScroll | Border},
        {IDC_DIAGRAM_TEXT, ListBox, {210, 251, 170, 44}, "", NoSelection | VScroll | Border},
    }};
