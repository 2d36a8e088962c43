// SPDX-License-Identifier: GPL-3.0-or-later
// The manual's table of menus and keys lists every command of the main menu, every key of the
// main window's accelerators, and the keys of the board.
#include <gtest/gtest.h>

#include <string>

#include "res/Accelerators.h"
#include "res/Menu.h"
#include "res/resource.h"
#include "tests/support/FileBytes.h"

namespace {

// The manual's part from its table of menus and keys to the end of the page.
std::string KeysSection() {
    const std::string page =
        tavlorex::test::ReadBytes(std::string(TAVLOREX_HELP_DIR) + "/game.html");
    const std::size_t start = page.find("<h2 id=\"keys\">");
    return start == std::string::npos ? std::string() : page.substr(start);
}

// A key as the manual writes it: "F9", "Ctrl+Z", "Alt+K", "Home", "←".
std::string KeyText(const res::AcceleratorRow& row) {
    std::string text;
    if (row.modifiers & res::ModCtrl) text += "Ctrl+";
    if (row.modifiers & res::ModAlt) text += "Alt+";
    if (row.modifiers & res::ModShift) text += "Shift+";
    if (row.key >= res::KeyF1 && row.key <= res::KeyF12)
        return text + "F" + std::to_string(row.key - res::KeyF1 + 1);
    switch (row.key) {
    case res::KeyHome: return text + "Home";
    case res::KeyEnd: return text + "End";
    case res::KeyLeft: return text + "←";
    case res::KeyRight: return text + "→";
    case res::KeyUp: return text + "↑";
    case res::KeyDown: return text + "↓";
    default: return text + static_cast<char>(row.key);
    }
}

TEST(ManualKeys, TheTableListsEveryCommandAndEveryKey) {
    const std::string section = KeysSection();
    ASSERT_FALSE(section.empty());
    for (const res::MenuRow& row : res::FindMenu(IDR_MAIN_MENU)->rows) {
        if (row.command == 0) continue;
        std::string name = row.text;
        name = name.substr(0, name.find('\t'));
        std::erase(name, '&');
        EXPECT_NE(section.find(">" + name + "<"), std::string::npos) << name;
    }
    for (const res::AcceleratorRow& row : res::FindAccelerators(IDR_MAIN_ACCELERATORS)->rows)
        EXPECT_NE(section.find("<kbd>" + KeyText(row) + "</kbd>"), std::string::npos)
            << KeyText(row);
    for (const char* key : {"Tab", "↑", "↓", "←", "→", "Enter", "Пробел", "Backspace", "Esc"})
        EXPECT_NE(section.find(std::string("<kbd>") + key + "</kbd>"), std::string::npos) << key;
}

}  // namespace
