// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Menu.h"

#include "res/resource.h"

namespace res {

namespace {

// Holds the program's menu as constant data and looks it up by id. FindMenu searches the list that
// Menus() builds on its first call, so code that runs during static initialisation in another
// source file still finds it complete. The rows are flat: each top-level menu here closes with its
// MenuEndPopup row before the next opens, and row order is the order within the menu.
const std::vector<MenuResource>& Menus() {
    // The text after a tab is only a label: "\tF6" binds no key, so a changed shortcut needs its
    // AcceleratorRow changed as well. MenuChecked and MenuGrayed give the starting state; the
    // table is const, so later changes of state must be kept outside it.
    static const std::vector<MenuResource> menus = {
        {IDR_MAIN_MENU,
         {
             {0, "&Игра", MenuPopup},
             {ID_NEW_GAME, "&Новая игра\tF6", 0},
             {ID_SAVE_GAME, "&Сохранить игру\tF2", 0},
             {ID_LOAD_GAME, "&Загрузить игру\tF3", 0},
             {0, "", MenuSeparator},
             {ID_EXPORT_PGN, "&Экспорт в PGN...", 0},
             {ID_IMPORT_PGN, "&Импорт из PGN...", 0},
             {ID_COPY_FEN, "Скопировать позицию (FEN)\tCtrl+C", 0},
             {ID_PASTE_FEN, "Вставить позицию (FEN)\tCtrl+V", 0},
             {ID_SETUP_POSITION, "&Расставить позицию...", 0},
             {0, "", MenuSeparator},
             {ID_SAVE_SETTINGS, "Сохранить настройки", 0},
             {ID_LOAD_SETTINGS, "Загрузить настройки", 0},
             {0, "", MenuSeparator},
             {ID_SETTINGS, "&Параметры...\tF5", 0},
             {ID_OPPONENT, "Соперник &компьютера...", 0},
             {0, "", MenuSeparator},
             {ID_PLAY_HUMAN, "Игра с человеком", MenuChecked},
             {ID_EXIT, "&Выход\tF10", 0},
             {0, "", MenuEndPopup},

             {0, "&Команды", MenuPopup},
             {IDC_CANCEL_SELECTION, "&Отменить выбор\tF12", 0},
             {IDC_TAKE_BACK, "&Последний ход\tCtrl+Z", 0},
             {ID_HINT, "Подска&зка\tF9", 0},
             {0, "", MenuSeparator},
             {IDC_RESIGN, "&Сдать партию", 0},
             {IDC_DRAW, "&Предложить ничью", 0},
             {0, "", MenuSeparator},
             {ID_REVIEW_FIRST, "В на&чало партии\tHome", 0},
             {ID_REVIEW_BACK, "Ход &назад\tСтрелка влево", 0},
             {ID_REVIEW_FORWARD, "Ход &вперед\tСтрелка вправо", 0},
             {ID_REVIEW_LAST, "В &конец партии\tEnd", 0},
             {ID_TURN_BOARD, "Пе&ревернуть доску\tCtrl+F", 0},
             {0, "", MenuEndPopup},

             {0, "&Обучение", MenuPopup},
             {ID_TUTORIAL, "О&бучение игре\tF7", 0},
             {0, "", MenuEndPopup},

             {0, "&Турниры", MenuPopup},
             {ID_NEW_TOURNAMENT, "&Новый турнир\tAlt+N", 0},
             {ID_LOAD_TOURNAMENT, "&Загрузить турнир\tAlt+L", 0},
             {ID_POSTPONE_TOURNAMENT, "&Отложить турнир", MenuGrayed},
             {0, "", MenuSeparator},
             {ID_TOURNAMENT_TABLE, "&Турнирная таблица\tAlt+T", MenuGrayed},
             {ID_CROSSTABLE, "&Кросс-таблица и места\tAlt+K", MenuGrayed},
             {ID_EXPORT_TOURNAMENT_PGN, "&Экспорт турнира в PGN...", 0},
             {0, "", MenuEndPopup},

             {0, "&Помощь", MenuPopup},
             {ID_HELP_CONTENTS, "&Содержание\tF1", 0},
             {ID_ABOUT, "&О программе...", 0},
             {0, "", MenuEndPopup},
         }},
    };
    return menus;
}

}  // namespace

// Compares ids one by one, and the first match wins if an id occurs twice. The pointer leads into
// the static list, which is never changed after it is built, so callers may keep it but must not
// delete it.
const MenuResource* FindMenu(int id) {
    for (const MenuResource& m : Menus())
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace res
