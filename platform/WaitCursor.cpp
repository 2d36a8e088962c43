// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WaitCursor.h"

#include <QApplication>

#include "platform/Application.h"
#include "platform/detail/ArtLibrary.h"
#include "res/resource.h"

namespace ui {

namespace {
int& Depth() {
    static int depth = 0;
    return depth;
}
}  // namespace

WaitCursor::WaitCursor() {
    EnsureApplication();
    QApplication::setOverrideCursor(detail::CursorShape(IDCUR_WAIT));
    ++Depth();
}

WaitCursor::~WaitCursor() {
    --Depth();
    QApplication::restoreOverrideCursor();
}

bool WaitCursor::IsShown() { return Depth() > 0; }

}  // namespace ui
