// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the program shows a modal window of its own over another one: a dialog run modally
// over a window, a message box or a file dialog (under the scripted user of the tests too).
// The main window's own modal loop does not count. The chess clock stops while one is shown.

#include <functional>

namespace ui {

// True while at least one such window is shown.
bool ModalWindowShown();
// `observer` is called with true when the first such window opens and with false when the
// last one closes (nothing: no observer).
void SetModalObserver(std::function<void(bool shown)> observer);

namespace detail {
// Marks a modal window for its lifetime (used by the platform's dialogs and boxes).
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};
}  // namespace detail

}  // namespace ui
