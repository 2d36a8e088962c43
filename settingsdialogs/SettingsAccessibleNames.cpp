// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/SettingsAccessibleNames.h"

#include "platform/Dialog.h"
#include "res/resource.h"

void NameSettingsControls(ui::Dialog& dlg) {
    switch (dlg.TemplateId()) {
    case IDD_SETTINGS:
        dlg.NameControls({{IDC_SETTINGS_TABS, "Страницы настроек", "Выбор страницы настроек"}});
        break;
    case IDD_PAGE_BOARD_VIEW:
        dlg.NameControls({
            {IDC_BV_TARGET_COLOUR, "Цвет полей для хода", "Визуализация"},
            {IDC_BV_START_COLOUR, "Цвет начального поля", "Визуализация"},
            {IDC_BV_SCALE, "Масштаб", "Размер окна и диалогов; действует после перезапуска"},
        });
        break;
    case IDD_PAGE_MOVES:
        dlg.NameControls({
            {IDC_MV_LIMIT, "Максимальное число полуходов", "Длина партии"},
            {IDC_MV_LIMIT_SPIN, "Максимальное число полуходов", "Больше или меньше"},
            {IDC_MV_AUTOSAVE_INTERVAL, "Автосохранение через полуходов",
             "Через сколько полуходов партия сохраняется"},
            {IDC_MV_AUTOSAVE_SPIN, "Автосохранение через полуходов", "Больше или меньше"},
        });
        break;
    case IDD_PAGE_TUTORIAL:
        dlg.NameControls({
            {IDC_TU_LESSON, "Начинать обучение с урока", "Номер урока"},
            {IDC_TU_LESSON_SPIN, "Начинать обучение с урока", "Больше или меньше"},
            {IDC_TU_DIAGRAM, "Начинать обучение с диаграммы", "Номер диаграммы"},
            {IDC_TU_DIAGRAM_SPIN, "Начинать обучение с диаграммы", "Больше или меньше"},
        });
        break;
    case IDD_PAGE_LEVEL:
        dlg.NameControls({{IDC_LV_SLIDER, "Уровень игры компьютера",
                           "Вверху мастер, ниже высокий, средний, внизу низкий"}});
        break;
    case IDD_PAGE_TOURNAMENT:
        dlg.NameControls({
            {IDC_TP_COUNT, "Число участников по умолчанию", "От 3 до 13"},
            {IDC_TP_COUNT_SPIN, "Число участников по умолчанию", "Больше или меньше"},
        });
        break;
    case IDD_PAGE_PROMOTION:
        dlg.NameControls({
            {IDC_PR_PIECE_WHITE, "Фигура для превращения по умолчанию для белых фигур",
             "Фигура, в которую превращается белая пешка"},
            {IDC_PR_PIECE_BLACK, "Фигура для превращения по умолчанию для черных фигур",
             "Фигура, в которую превращается черная пешка"},
        });
        break;
    case IDD_PAGE_MISC:
        dlg.NameControls({{IDC_MI_HOLIDAYS, "Список праздников и знаменательных дат",
                           "Праздники из файла holidays.chs"}});
        break;
    case IDD_OPPONENT:
        dlg.NameControls({
            {IDC_OP_PATH, "Программа внешнего движка", "Путь к программе движка UCI"},
            {IDC_OP_ELO, "Рейтинг Эло", "Сила внешнего движка по рейтингу"},
            {IDC_OP_SKILL, "Уровень", "Сила внешнего движка, если рейтинга у него нет"},
            {IDC_OP_TIME, "Время на ход, секунд", "От 1 до 600 секунд на ход"},
        });
        break;
    default: break;
    }
}
