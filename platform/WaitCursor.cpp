// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WaitCursor.h"

#include <QApplication>

#include "platform/Application.h"
#include "platform/detail/ArtLibrary.h"
#include "res/resource.h"

namespace ui {

WaitCursor::WaitCursor() {
    // Overriding the cursor needs an application object first.
    EnsureApplication();
    QApplication::setOverrideCursor(detail::CursorShape(IDCUR_WAIT));
}

// Qt stacks override cursors, so nested scopes each undo their own.
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace ui
