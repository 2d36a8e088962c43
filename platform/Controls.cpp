// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

#include "platform/detail/ArtLibrary.h"
#include "platform/detail/ControlWidgets.h"
#include "platform/detail/Script.h"

namespace ui {

using detail::ControlCore;

namespace detail {

// Carries out the calls made on control handles by acting on the Qt widget that a ControlCore
// points to. A call first finds its widget by type and falls back to a neutral answer (0, -1,
// empty text, no item) when the core is null, the widget is gone or it is of another class.
// Setters whose widget could report a change hold a FromCode guard while they touch it. Trees and
// tab controls keep extra state in the core, the table of item numbers and the list of tab data,
// and that state has to change in step with the widget.
const char* ControlCore::KindName() const {
    switch (kind) {
    case res::PushButton: return "push button";
    case res::CheckBox: return "check box";
    case res::RadioButton: return "radio button";
    case res::GroupBox: return "group box";
    case res::StaticText: return "static text";
    case res::Picture: return "picture";
    case res::IconPicture: return "icon";
    case res::Edit: return "edit";
    case res::ListBox: return "list box";
    case res::ComboBox: return "combo box";
    case res::Slider: return "slider";
    case res::UpDown: return "up-down control";
    case res::TreeView: return "tree view";
    case res::TabControl: return "tab control";
    }
    // A kind that is not listed gets a general word, so a misuse message built from the name still
    // reads as a sentence.
    return "control";
}

// The way back from a Qt item to its number, by a walk through the whole table, so its cost grows
// with the tree; TreeItemOf does the quick lookup from number to item. Pointers are compared and
// not followed, and a null or unknown item gives NoTreeItem.
int TreeItemNumber(const ControlCore& core, const QTreeWidgetItem* item) {
    if (!item) return NoTreeItem;
    for (const auto& [number, it] : core.treeItems)
        if (it == item) return number;
    return NoTreeItem;
}

}  // namespace detail

namespace {

// Strings cross into Qt and back as UTF-8. A std::string counts bytes and a QString UTF-16 units,
// so lengths and positions taken on one side do not fit the other once the text is not plain
// ASCII.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Null for a null core, a widget that is gone or a widget of another class, so one test of the
// result covers all three. Once it is not null, core_ can be used without a further check.
template <class W> W* As(ControlCore* core) {
    return core ? qobject_cast<W*>(core->widget.data()) : nullptr;
}

// Code that sets a value must not look like the user to the dialog's handlers.
struct FromCode {
    // Raises the flag for the life of the guard. It is a plain bool and not a count, so guards on
    // the same control must not be nested: the end of the inner one would lower the flag while the
    // outer one still needs it.
    explicit FromCode(ControlCore* c) : core(c) {
        if (core) core->settingFromCode = true;
    }
    // Lowering the flag here covers early returns as well, such as the one in ListBox::SetCurSel
    // for an index that clears the selection.
    ~FromCode() {
        if (core) core->settingFromCode = false;
    }
    ControlCore* core;
};

// Valid indexes run from 0 to count - 1: with 3 items, 2 passes while 3 and -1 are reported and
// refused. With no items every index is refused. The caller then returns its neutral answer
// without touching the widget.
bool InRange(int index, int count, ControlCore* core, const char* what) {
    if (index >= 0 && index < count) return true;
    detail::ReportMisuse(std::string(what) + " index " + std::to_string(index) + " out of range (" +
                         std::to_string(count) + " items) in control " +
                         std::to_string(core ? core->id : 0));
    return false;
}

}  // namespace

// ---- Control --------------------------------------------------------------------------------

int Control::Id() const { return core_ ? core_->id : 0; }

// Tries the widget classes in turn. None of them derives from another, so at most one cast
// succeeds and their order does not matter. QAbstractButton covers push buttons, check boxes and
// radio buttons at once.
std::string Control::Text() const {
    if (!core_ || !core_->widget) return {};
    QWidget* w = core_->widget;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return S(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return S(e->toPlainText());
    if (auto* c = qobject_cast<QComboBox*>(w)) return S(c->currentText());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return S(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return S(g->title());
    if (auto* l = qobject_cast<QLabel*>(w)) return S(l->text());
    return S(w->windowTitle());
}

void Control::SetText(const std::string& utf8) {
    if (!core_ || !core_->widget) return;
    QWidget* w = core_->widget;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        {
            // The inner block ends the guard before the dialog is told, so the handler runs with
            // the flag lowered and any change it makes to this control starts from a clean state.
            // The notification is sent by hand because the guarded change does not count as the
            // user's.
            FromCode guard(core_);
            e->setText(Q(utf8));
        }
        // Setting an edit's text tells the dialog, as typing does.
        if (core_->owner) core_->owner->impl().NotifyEditChange(core_->id);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        {
            FromCode guard(core_);
            e->setPlainText(Q(utf8));
        }
        if (core_->owner) core_->owner->impl().NotifyEditChange(core_->id);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An editable combo box takes any text. A plain drop-down list can only show one of its
        // items, so the text is looked up by an exact, case-sensitive match; when nothing matches,
        // findText gives -1 and the selection is cleared.
        FromCode guard(core_);
        if (c->isEditable())
            c->setEditText(Q(utf8));
        else
            c->setCurrentIndex(c->findText(Q(utf8)));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // In a button's text Qt takes an ampersand as the mark of the shortcut letter, and Text()
        // gives it back unchanged; a literal one has to be doubled.
        b->setText(Q(utf8));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(Q(utf8));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(Q(utf8));
    }
}

void Control::Enable(bool enabled) {
    if (core_ && core_->widget) core_->widget->setEnabled(enabled);
}

// Qt counts the parents too: a control inside a disabled widget reads as disabled even if
// Enable(true) was called on it.
bool Control::IsEnabled() const { return core_ && core_->widget && core_->widget->isEnabled(); }

void Control::Show(bool visible) {
    if (core_ && core_->widget) core_->widget->setVisible(visible);
}

bool Control::IsVisible() const { return core_ && core_->widget && !core_->widget->isHidden(); }

void Control::SetFocus() {
    if (core_ && core_->widget) core_->widget->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
    // The window's focus, so that it holds also while the window is not the active one.
    return core_ && core_->widget &&
           detail::CoreOf(core_->widget->window()->focusWidget()) == core_;
}

// Right and bottom lie just past the last pixel: a control at x 10 that is 50 wide gives left 10
// and right 60, where QRect::right() would say 59. They are therefore built from the width and
// height.
Rect Control::WindowRect() const {
    if (!core_ || !core_->widget) return {};
    const QRect g = core_->widget->geometry();
    return {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void Control::SetToolTip(const std::string& utf8) {
    if (core_ && core_->widget) core_->widget->setToolTip(QString::fromStdString(utf8));
}

void Control::SetAccessibleName(const std::string& name, const std::string& description) {
    if (!core_ || !core_->widget) return;
    std::vector<QWidget*> named{core_->widget};
    // A combo box's list speaks for it while it is open, its edit field while one types.
    if (auto* combo = qobject_cast<QComboBox*>(core_->widget.data())) {
        named.push_back(combo->view());
        if (combo->lineEdit()) named.push_back(combo->lineEdit());
    }
    for (QWidget* w : named) {
        w->setAccessibleName(QString::fromStdString(name));
        w->setAccessibleDescription(QString::fromStdString(description));
    }
}

void Control::RepaintNow() {
    // repaint() paints before it returns, whereas update() would wait for the event loop, which
    // does not run during a long computation.
    if (core_ && core_->widget && core_->widget->isVisible()) core_->widget->repaint();
}

// ---- Button ---------------------------------------------------------------------------------

int Button::GetCheck() const {
    // A button that cannot be checked reads as 0, since Qt keeps isChecked() false for it.
    auto* b = As<QAbstractButton>(core_);
    return b && b->isChecked() ? 1 : 0;
}

void Button::SetCheck(int state) {
    if (auto* b = As<QAbstractButton>(core_)) {
        FromCode guard(core_);
        b->setChecked(state != 0);
    }
}

void Button::SetBitmap(int bitmapId) {
    // Other kinds of button are left alone, and their BitmapId() does not change either.
    auto* b = As<QPushButton>(core_);
    if (!b) return;
    core_->bitmapId = bitmapId;
    // The pixmap is fetched for the screen's pixel ratio, and the icon size is given in logical
    // pixels. A pixmap 64 device pixels wide at ratio 2 makes an icon 32 wide; using the raw size
    // would ask for twice that.
    const QPixmap pixmap = detail::BitmapPixmap(std::to_string(bitmapId), b->devicePixelRatioF());
    b->setIcon(QIcon(pixmap));
    b->setIconSize(pixmap.deviceIndependentSize().toSize());
}

int Button::BitmapId() const { return core_ ? core_->bitmapId : 0; }

// ---- ListBox --------------------------------------------------------------------------------

int ListBox::AddString(const std::string& utf8) {
    auto* l = As<QListWidget>(core_);
    if (!l) return -1;
    FromCode guard(core_);
    l->addItem(Q(utf8));
    return l->count() - 1;
}

void ListBox::DeleteString(int index) {
    auto* l = As<QListWidget>(core_);
    if (!l || !InRange(index, l->count(), core_, "list box")) return;
    FromCode guard(core_);
    // takeItem hands the item over to the caller, so it has to be deleted here or it would leak.
    // The items after it move up by one, which makes indexes kept from before stale.
    delete l->takeItem(index);
}

void ListBox::ResetContent() {
    if (auto* l = As<QListWidget>(core_)) {
        FromCode guard(core_);
        l->clear();
        l->scrollToTop();  // the next contents start at their beginning
    }
}

int ListBox::GetCount() const {
    auto* l = As<QListWidget>(core_);
    return l ? l->count() : 0;
}

std::string ListBox::GetItemText(int index) const {
    auto* l = As<QListWidget>(core_);
    if (!l || !InRange(index, l->count(), core_, "list box")) return {};
    return S(l->item(index)->text());
}

void ListBox::SetItemData(int index, std::intptr_t data) {
    auto* l = As<QListWidget>(core_);
    if (!l || !InRange(index, l->count(), core_, "list box")) return;
    // The value rides in the item's user role as a 64-bit integer, wide enough for a pointer-sized
    // number. GetItemData reads the same role, so both must change together.
    l->item(index)->setData(Qt::UserRole, qlonglong(data));
}

std::intptr_t ListBox::GetItemData(int index) const {
    auto* l = As<QListWidget>(core_);
    if (!l || !InRange(index, l->count(), core_, "list box")) return 0;
    // An item whose data was never set holds an empty variant, which converts to 0.
    return std::intptr_t(l->item(index)->data(Qt::UserRole).toLongLong());
}

int ListBox::GetCurSel() const {
    auto* l = As<QListWidget>(core_);
    return l ? l->currentRow() : -1;
}

void ListBox::SetCurSel(int index) {
    auto* l = As<QListWidget>(core_);
    if (!l) return;
    FromCode guard(core_);
    // Here an index out of range is a request and not a mistake: it clears the selection and
    // nothing is reported, unlike in the calls that go through InRange.
    if (index < 0 || index >= l->count()) {
        l->setCurrentRow(-1);
        return;
    }
    l->setCurrentRow(index);
    l->scrollToItem(l->item(index));
}

void ListBox::SetColumnWidth(int pixels) {
    auto* l = As<QListWidget>(core_);
    if (!l) return;
    // The width is kept even if the list does not wrap, since SetItemHeight needs it to rebuild
    // the grid cell. Both setters store their value first, so for a wrapping list they may be
    // called in either order.
    core_->columnWidth = pixels;
    // A grid cell needs both sides. Until an item height is set, the font's line height plus 2
    // stands in: a 14-pixel font gives cells 16 high.
    if (l->isWrapping())
        l->setGridSize(QSize(pixels, core_->itemHeight > 0 ? core_->itemHeight
                                                           : l->fontMetrics().height() + 2));
    l->doItemsLayout();
}

void ListBox::SetItemHeight(int pixels) {
    auto* l = As<QListWidget>(core_);
    if (!l) return;
    core_->itemHeight = pixels;
    if (l->isWrapping() && core_->columnWidth > 0)
        l->setGridSize(QSize(core_->columnWidth, pixels));
    // Comes after the new height is stored, because the core is handed over along with the list.
    detail::FitWholeLines(*l, *core_);
    l->doItemsLayout();
}

// ---- ComboBox -------------------------------------------------------------------------------

void ComboBox::ResetContent() {
    if (auto* c = As<QComboBox>(core_)) {
        FromCode guard(core_);
        c->clear();
    }
}

int ComboBox::AddString(const std::string& utf8) {
    auto* c = As<QComboBox>(core_);
    if (!c) return -1;
    FromCode guard(core_);
    // Qt makes the first item added to an empty combo box the current one, which also overwrites
    // the edit field. The text is saved before and put back after the selection is cleared; from
    // the second item on nothing needs undoing.
    const QString keep = c->currentText();
    c->addItem(Q(utf8));
    if (c->count() == 1) {
        c->setCurrentIndex(-1);  // adding an item selects nothing
        if (c->isEditable()) c->setEditText(keep);
    }
    return c->count() - 1;
}

int ComboBox::GetCount() const {
    auto* c = As<QComboBox>(core_);
    return c ? c->count() : 0;
}

std::string ComboBox::GetItemText(int index) const {
    auto* c = As<QComboBox>(core_);
    if (!c || !InRange(index, c->count(), core_, "combo box")) return {};
    return S(c->itemText(index));
}

void ComboBox::SetItemData(int index, std::intptr_t data) {
    auto* c = As<QComboBox>(core_);
    if (!c || !InRange(index, c->count(), core_, "combo box")) return;
    c->setItemData(index, qlonglong(data));
}

std::intptr_t ComboBox::GetItemData(int index) const {
    auto* c = As<QComboBox>(core_);
    if (!c || !InRange(index, c->count(), core_, "combo box")) return 0;
    return std::intptr_t(c->itemData(index).toLongLong());
}

int ComboBox::GetCurSel() const {
    auto* c = As<QComboBox>(core_);
    return c ? c->currentIndex() : -1;
}

void ComboBox::SetCurSel(int index) {
    auto* c = As<QComboBox>(core_);
    if (!c) return;
    FromCode guard(core_);
    // An index out of range clears the selection without a report, as in the list box.
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}

// ---- Slider ---------------------------------------------------------------------------------

void Slider::SetRange(int low, int high, bool redraw) {
    auto* s = As<QSlider>(core_);
    if (!s) return;
    FromCode guard(core_);
    // A high end below the low end is raised to it, so SetRange(5, 2) leaves the range 5 to 5. Qt
    // also pulls the current position into the new range.
    s->setRange(low, std::max(low, high));
    if (redraw) s->update();
}

int Slider::GetRangeMax() const {
    auto* s = As<QSlider>(core_);
    return s ? s->maximum() : 0;
}

void Slider::SetPos(int pos) {
    if (auto* s = As<QSlider>(core_)) {
        FromCode guard(core_);
        // Qt clamps the value to the present range, so the range has to be set first: position 8
        // set while the range still ends at 5 becomes 5 and stays so when the range grows.
        s->setValue(pos);
    }
}

int Slider::GetPos() const {
    auto* s = As<QSlider>(core_);
    return s ? s->value() : 0;
}

// ---- UpDown ---------------------------------------------------------------------------------

Control UpDown::Buddy() const { return Control(core_ ? core_->buddy : nullptr); }

// ---- TreeView -------------------------------------------------------------------------------

namespace {
// Null for a number that is not in the table, which includes the numbers of deleted items.
QTreeWidgetItem* TreeItemOf(ControlCore* core, TreeItem item) {
    if (!core) return nullptr;
    auto it = core->treeItems.find(item);
    return it == core->treeItems.end() ? nullptr : it->second;
}
}  // namespace

TreeItem TreeView::InsertItem(const std::string& utf8, TreeItem parent) {
    auto* t = As<QTreeWidget>(core_);
    if (!t) return NoTreeItem;
    FromCode guard(core_);
    // A parent number that finds no item, be it NoTreeItem or a deleted one, puts the new item at
    // the top level.
    QTreeWidgetItem* parentItem = TreeItemOf(core_, parent);
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(t);
    item->setText(0, Q(utf8));
    // The counter goes up and a deleted item's number is not handed out again, so a stale number
    // finds nothing instead of a different item.
    const int number = core_->nextTreeItem++;
    core_->treeItems[number] = item;
    return number;
}

void TreeView::DeleteItem(TreeItem item) {
    QTreeWidgetItem* it = TreeItemOf(core_, item);
    if (!it) return;
    FromCode guard(core_);
    // The item and everything under it leave the table.
    std::vector<QTreeWidgetItem*> gone{it};
    // The list grows while it is walked, hence indexes: push_back may move the storage and would
    // break iterators. If item 1 has children 2 and 3, and 2 has child 4, the list becomes 1, 2,
    // 3, 4.
    for (std::size_t k = 0; k < gone.size(); ++k)
        for (int c = 0; c < gone[k]->childCount(); ++c) gone.push_back(gone[k]->child(c));
    for (QTreeWidgetItem* g : gone) {
        const int number = detail::TreeItemNumber(*core_, g);
        // Without this GetSelectedItem would go on naming an item that no longer exists.
        if (number == core_->selectedTreeItem) core_->selectedTreeItem = NoTreeItem;
        core_->treeItems.erase(number);
    }
    // Deleting the item also frees everything below it, so the table has to be cleaned first; the
    // loop above still needs the pointers to find the numbers.
    delete it;
}

std::string TreeView::GetItemText(TreeItem item) const {
    QTreeWidgetItem* it = TreeItemOf(core_, item);
    return it ? S(it->text(0)) : std::string();
}

void TreeView::SetItemText(TreeItem item, const std::string& utf8) {
    if (QTreeWidgetItem* it = TreeItemOf(core_, item)) it->setText(0, Q(utf8));
}

TreeItem TreeView::GetSelectedItem() const { return core_ ? core_->selectedTreeItem : NoTreeItem; }

// An unknown number is refused, and the item already selected succeeds without a question to the
// dialog. Otherwise the handler decides first, and the widget and the stored number change
// together after it agrees, so a refusal leaves both as they were.
bool TreeView::SelectItem(TreeItem item) {
    auto* t = As<QTreeWidget>(core_);
    if (!t) return false;
    QTreeWidgetItem* it = TreeItemOf(core_, item);
    if (item != NoTreeItem && !it) return false;
    if (item == core_->selectedTreeItem) return true;
    if (core_->owner && !core_->owner->impl().NotifyTreeChanging(core_->id, item)) return false;
    FromCode guard(core_);
    // For NoTreeItem the pointer is null, which leaves the tree without a current item.
    t->setCurrentItem(it);
    core_->selectedTreeItem = item;
    return true;
}

TreeItem TreeView::GetChildItem(TreeItem item, int index) const {
    auto* t = As<QTreeWidget>(core_);
    if (!t) return NoTreeItem;
    // Qt hangs the top-level items under an invisible root, so they can be counted and fetched
    // like any other children. An unknown number gives null here and ends in the neutral answer.
    QTreeWidgetItem* parent = item == NoTreeItem ? t->invisibleRootItem() : TreeItemOf(core_, item);
    if (!parent || index < 0 || index >= parent->childCount()) return NoTreeItem;
    return detail::TreeItemNumber(*core_, parent->child(index));
}

int TreeView::GetChildCount(TreeItem item) const {
    auto* t = As<QTreeWidget>(core_);
    if (!t) return 0;
    QTreeWidgetItem* parent = item == NoTreeItem ? t->invisibleRootItem() : TreeItemOf(core_, item);
    return parent ? parent->childCount() : 0;
}

void TreeView::Expand(TreeItem item, bool expanded) {
    if (QTreeWidgetItem* it = TreeItemOf(core_, item)) it->setExpanded(expanded);
}

// ---- TabControl -----------------------------------------------------------------------------

namespace {
detail::TabRows* BarOf(ControlCore* core) {
    auto* w = core ? dynamic_cast<detail::TabControlWidget*>(core->widget.data()) : nullptr;
    return w ? w->bar() : nullptr;
}
}  // namespace

int TabControl::InsertItem(int index, const std::string& label, std::intptr_t data) {
    detail::TabRows* bar = BarOf(core_);
    if (!bar) return -1;
    // Any index outside the row appends: with 2 tabs, 5 and -1 both become 2.
    if (index < 0 || index > bar->count()) index = bar->count();
    const int at = bar->insertTab(index, Q(label));
    // The data list runs parallel to the tabs. It uses the position the bar reports, so that the
    // entry at an index belongs to the tab at that index.
    core_->tabData.insert(core_->tabData.begin() + at, data);
    return at;
}

std::string TabControl::GetItemText(int index) const {
    detail::TabRows* bar = BarOf(core_);
    if (!bar || !InRange(index, bar->count(), core_, "tab")) return {};
    return S(bar->tabText(index));
}

std::intptr_t TabControl::GetItemData(int index) const {
    detail::TabRows* bar = BarOf(core_);
    if (!bar || !InRange(index, bar->count(), core_, "tab")) return 0;
    // The check against the number of tabs is enough for this list too, as InsertItem adds to
    // both.
    return core_->tabData[std::size_t(index)];
}

int TabControl::GetCurSel() const {
    detail::TabRows* bar = BarOf(core_);
    return bar ? bar->currentIndex() : -1;
}

void TabControl::SetCurSel(int index) {
    detail::TabRows* bar = BarOf(core_);
    // Unlike in list and combo boxes, an index out of range is reported and changes nothing; -1
    // does not clear the selection.
    if (!bar || !InRange(index, bar->count(), core_, "tab")) return;
    bar->setCurrentIndex(index);
}

}  // namespace ui
