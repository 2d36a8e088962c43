// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait cursor (cursor resource IDCUR_WAIT) over the whole program for the life of a scope.

namespace ui {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ui
