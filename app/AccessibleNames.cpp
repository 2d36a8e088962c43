// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessibleNames.h"

#include "platform/Dialog.h"
#include "res/resource.h"

namespace {

// One row per control: the id finds it in the dialog, and the texts are handed to it as they
// stand.
struct ControlName {
    int id;
    const char* name;
    const char* description;
    bool picture;  // a picture button: its name is also its tooltip
};

// Each row is applied on its own, so the order carries no meaning, but each id must be a control
// of the dialog passed to NameMainWindowControls.
const ControlName kNames[] = {
    {IDC_PREV_LESSON, "Предыдущий урок", "Перейти к предыдущему уроку курса", true},
    {IDC_NEXT_LESSON, "Следующий урок", "Перейти к следующему уроку курса", true},
    {IDC_PREV_DIAGRAM, "Предыдущая диаграмма", "Показать предыдущую диаграмму урока", true},
    {IDC_NEXT_DIAGRAM, "Следующая диаграмма", "Показать следующую диаграмму урока", true},
    {IDC_LEAVE_TUTORIAL, "Выход из обучения", "Закончить обучение и вернуться к партии", true},
    {IDC_LESSON_SLIDER, "Урок", "Выбор урока курса", false},
    {IDC_DIAGRAM_SLIDER, "Диаграмма", "Выбор диаграммы урока", false},
    {IDC_MOVE_LIST, "Ходы партии", "Записанные ходы; выбор хода показывает позицию после него",
     false},
    {IDC_LESSON_TEXT, "Текст урока", "Объяснение урока", false},
    {IDC_DIAGRAM_TEXT, "Текст диаграммы", "Объяснение диаграммы на доске", false},
    {IDC_SIDE_TO_MOVE, "Очередь хода", "Чей ход", false},
    {IDC_STATUS, "Состояние партии", "Шах, мат или пат", false},
    {IDC_LESSON_COUNTER, "Номер урока", "Урок и число уроков", false},
    {IDC_DIAGRAM_COUNTER, "Номер диаграммы", "Диаграмма и число диаграмм урока", false},
    {IDC_EXERCISE_STATUS, "Задание", "Что сказано о последнем ходе задания", false},
};

}  // namespace

// Looks the controls up by id, so it must run once they exist; CChessDlg calls it from
// OnInitDialog.
void NameMainWindowControls(ui::Dialog& dlg) {
    for (const ControlName& c : kNames) {
        ui::Control control = dlg.GetControl(c.id);
        control.SetAccessibleName(c.name, c.description);
        // The tooltip takes the short name; the longer description goes to the accessible text
        // alone.
        if (c.picture) control.SetToolTip(c.name);
    }
    // The board is drawn on the client area and is no control, so it has no id for the table and
    // is named through the dialog itself.
    dlg.SetClientAccessibleName(
        "Шахматная доска",
        "Стрелки выбирают поле, Enter или пробел выбирают фигуру и делают ход; ход можно "
        "набрать: e2e4, Кg1-f3, Nf3, O-O, e8Ф и Enter");
}
