// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menus as data: a menu resource is a flat list of rows; a Popup row opens a sub-menu that runs
// to its matching EndPopup row. The text keeps the mnemonic "&" and, after a tab, the text of
// the shortcut shown at the right ("&Новая игра\tF6").

#include <cstdint>
#include <vector>

namespace res {

enum MenuFlag : std::uint32_t {
    MenuPopup = 1u << 0,
    MenuEndPopup = 1u << 1,
    MenuSeparator = 1u << 2,
    MenuChecked = 1u << 3,
    MenuGrayed = 1u << 4,
};

struct MenuRow {
    int command;  // 0 for popups, separators and EndPopup
    const char* text;
    std::uint32_t flags;
};

struct MenuResource {
    int id;
    std::vector<MenuRow> rows;
};

// The menu resource `id`, or nullptr.
const MenuResource* FindMenu(int id);

}  // namespace res
