// SPDX-License-Identifier: GPL-3.0-or-later
// The tab rows as screen readers see them: a list of page tabs, the selected one selected, each
// with the action that selects it as a click does.
#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/detail/Accessibility.h"
#include "platform/detail/LeafAccessible.h"
#include "platform/detail/TabRows.h"

namespace ui::detail {

namespace {

// Presents the tab rows as a page tab list whose children are made on demand. A child holds only a
// reference to the list and its index, and reads its label, place and state from the widget at
// each query. Its press action uses the same choose() as a click, so the dialog can refuse it.
// TellCurrentTab() works the other way, announcing the current tab to screen readers.
class RowsAccessible;

class TabAccessible : public LeafAccessible, public QAccessibleActionInterface {
public:
    TabAccessible(const RowsAccessible& rows, int index);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    // The cast to the exact base matters: the action interface is the second base, so its address
    // differs from that of the object, and a void* loses the type.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override;

private:
    // A reference, so the tab must not be used after its list is gone.
    const RowsAccessible& rows_;
    int index_;
};

class RowsAccessible : public QAccessibleWidget {
public:
    explicit RowsAccessible(TabRows* rows) : QAccessibleWidget(rows, QAccessible::PageTabList) {}

    TabRows* Rows() const { return static_cast<TabRows*>(widget()); }
    // Entries of tabs_ come from this factory alone, which is what makes the static_cast valid.
    TabAccessible* Tab(int index) const {
        return static_cast<TabAccessible*>(
            tabs_.At(index, Rows()->count(), [&] { return new TabAccessible(*this, index); }));
    }

    int childCount() const override { return Rows()->count(); }
    QAccessibleInterface* child(int index) const override { return Tab(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return tabs_.IndexOf(child);
    }
    // Screen coordinates are turned into the widget's own before the comparison; a point beside
    // the tabs gives nullptr.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = Rows()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < Rows()->count(); ++i)
            if (Rows()->tabRect(i).contains(local)) return Tab(i);
        return nullptr;
    }
    // The keyboard focus belongs to the whole widget, so the selected tab stands for it.
    QAccessibleInterface* focusChild() const override {
        return Rows()->hasFocus() ? Tab(Rows()->currentIndex()) : nullptr;
    }

private:
    // Mutable because the const queries create tabs as they are asked for.
    mutable LeafList tabs_;
};

TabAccessible::TabAccessible(const RowsAccessible& rows, int index)
    : LeafAccessible(rows), rows_(rows), index_(index) {}
// The list is checked first, since Rows() needs a living widget. An index past the last tab is
// invalid as well.
bool TabAccessible::isValid() const { return rows_.isValid() && index_ < rows_.Rows()->count(); }
QString TabAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? rows_.Rows()->tabText(index_) : QString();
}
QRect TabAccessible::rect() const {
    const QRect local = rows_.Rows()->tabRect(index_);
    // Only the corner needs mapping to the screen; the size stays the same.
    return {rows_.Rows()->mapToGlobal(local.topLeft()), local.size()};
}
QAccessible::State TabAccessible::state() const {
    QAccessible::State s;
    s.selectable = true;
    s.focusable = true;
    s.selected = rows_.Rows()->currentIndex() == index_;
    // At most one tab reports focus: the selected one, while the rows have it.
    s.focused = s.selected && rows_.Rows()->hasFocus();
    return s;
}
// Other action names are ignored.
void TabAccessible::doAction(const QString& name) {
    if (name == pressAction()) rows_.Rows()->choose(index_);
}

}  // namespace

QAccessibleInterface* MakeTabRowsAccessible(TabRows* rows) { return new RowsAccessible(rows); }

void TellCurrentTab(TabRows& rows) {
    // Without an active screen reader no accessible objects are built for the announcement.
    if (!QAccessible::isActive()) return;
    auto* iface = dynamic_cast<RowsAccessible*>(QAccessible::queryAccessibleInterface(&rows));
    TabAccessible* tab = iface ? iface->Tab(rows.currentIndex()) : nullptr;
    if (!tab) return;
    QAccessibleEvent selected(tab, QAccessible::Selection);
    QAccessible::updateAccessibility(&selected);
    // The selection is announced even when the focus is elsewhere, but the focus event is sent
    // only when the rows have it, so a change made by the program does not draw the reader away.
    if (rows.hasFocus()) {
        QAccessibleEvent focus(tab, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace ui::detail
