// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/Accessibility.h"

#include <QAccessible>

#include "platform/detail/TabRows.h"

namespace ui::detail {

namespace {

// Qt asks here first for every object; nullptr leaves it to Qt's own interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (IsStatusRegion(widget)) return MakeStatusRegionAccessible(widget);
    if (auto* rows = dynamic_cast<TabRows*>(widget)) return MakeTabRowsAccessible(rows);
    return MakeClientAccessible(widget);
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui::detail
