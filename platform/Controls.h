// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed handles to the controls of a dialog, obtained from the dialog by control id:
//     GetEdit(IDC_SIDE_TO_MOVE).SetText("Ход белых");
//     GetButton(IDC_TAKE_BACK).Enable(false);
// A handle is a small value; copy it freely while its dialog is open. A handle for an id the
// dialog does not have, or of the wrong kind, reports the mistake and does nothing.
//
// Setting a value from code sends no notification, as with the desktop's standard controls,
// with two exceptions that the dialogs rely on: an edit's SetText reports an edit change, and a
// tree's SelectItem reports the selection change (asking first).
//
// In a dialog whose template says EnterMovesFocus, every control except push buttons, up-downs
// and tab controls turns a key press of Enter into Tab: Enter moves the focus to the next
// control instead of pressing the default button.

#include <cstdint>
#include <string>

#include "platform/Geometry.h"

namespace ui {

namespace detail {
struct ControlCore;
}

// What every control can do.
class Control {
public:
    Control() = default;
    explicit Control(detail::ControlCore* core) : core_(core) {}

    int Id() const;

    std::string Text() const;  // caption of buttons and statics, text of edits
    void SetText(const std::string& utf8);
    void Enable(bool enabled);
    bool IsEnabled() const;
    void Show(bool visible);
    bool IsVisible() const;  // its own visibility flag, whatever its window shows
    void SetFocus();
    bool HasFocus() const;
    Rect WindowRect() const;  // in client pixels of its dialog
    // The tooltip, and what screen readers say of the control (its name and description).
    void SetToolTip(const std::string& utf8);
    void SetAccessibleName(const std::string& name, const std::string& description);
    // Repaints the control at once (before a long computation).
    void RepaintNow();

protected:
    detail::ControlCore* core_ = nullptr;
};

// Push button, check box, radio button, group box.
class Button : public Control {
public:
    using Control::Control;
    // 0 unchecked, 1 checked.
    int GetCheck() const;
    void SetCheck(int state);
    // A push button with the Bitmap style shows this bitmap resource.
    void SetBitmap(int bitmapId);
    int BitmapId() const;
};

class Edit : public Control {
public:
    using Control::Control;
};

// List box; with OwnerDrawFixed the dialog's draw handler paints the items.
class ListBox : public Control {
public:
    using Control::Control;
    int AddString(const std::string& utf8);  // index of the new (last) item
    void DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    std::string GetItemText(int index) const;
    void SetItemData(int index, std::intptr_t data);
    std::intptr_t GetItemData(int index) const;
    // The current item (-1 none); setting it scrolls it into view.
    int GetCurSel() const;
    void SetCurSel(int index);
    void SetColumnWidth(int pixels);  // multi-column list boxes
    void SetItemHeight(int pixels);   // owner-drawn list boxes
};

// Drop-down list, or combo box with an edit field (Editable). Text() is the edit field's
// text or the selected item's text.
class ComboBox : public Control {
public:
    using Control::Control;
    int AddString(const std::string& utf8);
    void ResetContent();
    int GetCount() const;
    std::string GetItemText(int index) const;
    void SetItemData(int index, std::intptr_t data);
    std::intptr_t GetItemData(int index) const;
    int GetCurSel() const;
    void SetCurSel(int index);
};

// Trackbar.
class Slider : public Control {
public:
    using Control::Control;
    void SetRange(int low, int high, bool redraw = true);
    int GetRangeMax() const;
    void SetPos(int pos);
    int GetPos() const;
};

// Up-down arrows. Its own position plays no part in the program; the dialog's delta handler
// decides what an arrow does.
class UpDown : public Control {
public:
    using Control::Control;
    Control Buddy() const;  // the control it is attached to, if any
};

// Tree items are small numbers handed out by the tree; 0 means none.
using TreeItem = int;
inline constexpr TreeItem NoTreeItem = 0;

class TreeView : public Control {
public:
    using Control::Control;
    // Appends an item as the last child of parent (NoTreeItem: a top-level item).
    TreeItem InsertItem(const std::string& utf8, TreeItem parent = NoTreeItem);
    void DeleteItem(TreeItem item);
    std::string GetItemText(TreeItem item) const;
    void SetItemText(TreeItem item, const std::string& utf8);
    TreeItem GetSelectedItem() const;
    // Selects the item, asking the dialog's selection-changing handler first; false if refused.
    bool SelectItem(TreeItem item);
    TreeItem GetChildItem(TreeItem item, int index) const;  // NoTreeItem past the end
    int GetChildCount(TreeItem item) const;                 // NoTreeItem: top-level items
    void Expand(TreeItem item, bool expanded);
};

// Tab control. Child dialogs created inside it (Dialog::CreateChild) are its pages; their
// position is relative to the tab control's top-left corner.
class TabControl : public Control {
public:
    using Control::Control;
    int InsertItem(int index, const std::string& label, std::intptr_t data = 0);
    std::string GetItemText(int index) const;
    std::intptr_t GetItemData(int index) const;
    int GetCurSel() const;
    void SetCurSel(int index);  // no notification
};

}  // namespace ui
