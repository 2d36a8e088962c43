// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessibleNames.h"

#include "platform/Dialog.h"
#include "res/resource.h"

// Gives the dialog one table that ties control ids to spoken names and descriptions, then
// describes the board, which is drawn on the client area and has no control of its own. The ids
// must belong to controls that already exist, so OnInitDialog calls this once the template's
// controls are made. Rows without the fourth value leave it at its default.
void NameMainWindowControls(ui::Dialog& dlg) {
    // The picture buttons show no text: their names are their tooltips as well.
    dlg.NameControls({
        {IDC_PREV_LESSON, "Предыдущий урок", "Перейти к предыдущему уроку курса", true},
        {IDC_NEXT_LESSON, "Следующий урок", "Перейти к следующему уроку курса", true},
        {IDC_PREV_DIAGRAM, "Предыдущая диаграмма", "Показать предыдущую диаграмму урока", true},
        {IDC_NEXT_DIAGRAM, "Следующая диаграмма", "Показать следующую диаграмму урока", true},
        {IDC_LEAVE_TUTORIAL, "Выход из обучения", "Закончить обучение и вернуться к партии", true},
        {IDC_LESSON_SLIDER, "Урок", "Выбор урока курса"},
        {IDC_DIAGRAM_SLIDER, "Диаграмма", "Выбор диаграммы урока"},
        {IDC_MOVE_LIST, "Ходы партии", "Записанные ходы; выбор хода показывает позицию после него"},
        {IDC_LESSON_TEXT, "Текст урока", "Объяснение урока"},
        {IDC_DIAGRAM_TEXT, "Текст диаграммы", "Объяснение диаграммы на доске"},
        {IDC_SIDE_TO_MOVE, "Очередь хода", "Чей ход"},
        {IDC_STATUS, "Состояние партии", "Шах, мат или пат"},
        {IDC_LESSON_COUNTER, "Номер урока", "Урок и число уроков"},
        {IDC_DIAGRAM_COUNTER, "Номер диаграммы", "Диаграмма и число диаграмм урока"},
        {IDC_DECORATION, "Рисунок", "Украшение окна на месте скрытого списка ходов"},
        {IDC_EXERCISE_STATUS, "Задание", "Что сказано о последнем ходе задания"},
    });
    // Eight by eight gives cells 0 to 63, the numbering that board drawing uses: cell / 8 is the
    // row and cell % 8 the column.
    dlg.SetClientGrid(
        8, 8, "Шахматная доска",
        "Стрелки выбирают поле, Enter или пробел выбирают фигуру и делают ход; ход можно "
        "набрать: e2e4, Кg1-f3, Nf3, O-O, e8Ф и Enter");
}
