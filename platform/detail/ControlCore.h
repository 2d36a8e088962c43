// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: what a dialog keeps for each of its controls.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "res/DialogTemplate.h"

class QTreeWidgetItem;

namespace ui {
class Dialog;
}

namespace ui::detail {

struct ControlCore {
    int id = 0;
    res::ControlKind kind = res::StaticText;
    std::uint32_t style = 0;
    QPointer<QWidget> widget;
    Dialog* owner = nullptr;
    int groupIndex = 0;            // radio buttons: the group they belong to
    int bitmapId = 0;              // bitmap push buttons
    int itemHeight = 0;            // owner-drawn lists and combos
    int columnWidth = 0;           // multi-column lists
    int templateHeight = 0;        // list boxes: the height before it is cut to whole lines
    ControlCore* buddy = nullptr;  // up-downs: the control they act on
    bool settingFromCode = false;  // suppresses notifications the desktop would not send
    // Tree views: items by the numbers handed out to the program.
    std::map<int, QTreeWidgetItem*> treeItems;
    int nextTreeItem = 1;
    int selectedTreeItem = 0;
    // Tab controls: item data per tab.
    std::vector<std::intptr_t> tabData;

    const char* KindName() const;
};

// Reports a programming mistake (a wrong id or kind); a test fails, the program goes on.
void ReportMisuse(const std::string& message);

int TreeItemNumber(const ControlCore& core, const QTreeWidgetItem* item);

}  // namespace ui::detail
