// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Strings.h"

#include <map>

#include "res/resource.h"

namespace res {

namespace {

std::map<int, std::string> MakeTable() {
    std::map<int, std::string> table = {
        {IDS_ABOUTBOX, "&О программе \"Шахматы\"..."},
        {IDS_GAME_FILTER, "Позиции игры Chess(*.chp)|*.chp|"},
        {IDS_WHITE_TO_MOVE, "Ход белых"},
        {IDS_BLACK_TO_MOVE, "Ход черных"},
        {IDS_REVIEWING, "Просмотр партии"},
        {IDS_GAME_OVER, "Партия окончена"},
    };
    // 105 + n: the name under which setting n is stored, taken from the settings table itself.
#define OPTION(index, name, def, low, high, valueName)                                             \
    table[IDS_OPTION_VALUE_NAME + (index)] = valueName;
#include "res/OptionList.def"
#undef OPTION
    return table;
}

}  // namespace

const std::string& String(int id) {
    static const std::map<int, std::string> table = MakeTable();
    static const std::string none;
    auto it = table.find(id);
    return it == table.end() ? none : it->second;
}

}  // namespace res
