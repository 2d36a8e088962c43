// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: accessible objects with no widget and no children of their own,
// the parts a widget paints itself (the cells of a grid, the tabs of the tab rows), and the
// list that keeps them alive while their parent lives.

#include <QAccessible>

#include <functional>
#include <vector>

namespace ui::detail {

class LeafAccessible : public QAccessibleInterface {
public:
    explicit LeafAccessible(const QAccessibleInterface& parent) : parent_(parent) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_.window(); }
    QAccessibleInterface* parent() const override {
        return const_cast<QAccessibleInterface*>(&parent_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    const QAccessibleInterface& parent_;
};

// The leaves of one parent by index, made on first use and registered with Qt, which hands
// out their ids to the desktop; they go with the list.
class LeafList {
public:
    LeafList() = default;
    LeafList(const LeafList&) = delete;
    LeafList& operator=(const LeafList&) = delete;
    ~LeafList() {
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    // Leaf `index` of `count`, made by `make` the first time; nullptr outside the count.
    QAccessibleInterface* At(int index, int count,
                             const std::function<QAccessibleInterface*()>& make) {
        if (index < 0 || index >= count) return nullptr;
        if (ids_.size() < static_cast<std::size_t>(count)) ids_.resize(count, 0);
        if (!ids_[index]) ids_[index] = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(ids_[index]);
    }
    int IndexOf(const QAccessibleInterface* leaf) const {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == leaf)
                return static_cast<int>(i);
        return -1;
    }

private:
    std::vector<QAccessible::Id> ids_;
};

}  // namespace ui::detail
