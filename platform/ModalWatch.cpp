// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModalWatch.h"

#include <utility>

#include "platform/detail/DialogImpl.h"

namespace ui {

namespace {
int depth = 0;

std::function<void(bool)>& Observer() {
    static std::function<void(bool)> observer;
    return observer;
}
}  // namespace

bool ModalWindowShown() { return depth > 0; }

void SetModalObserver(std::function<void(bool shown)> observer) {
    Observer() = std::move(observer);
}

namespace detail {

ModalScope::ModalScope() {
    if (depth++ == 0 && Observer()) Observer()(true);
}

ModalScope::~ModalScope() {
    // A window manager gives the activation back to the window below only as it pleases (a box
    // closed just before its dialog leaves none active): the program's window now on top takes
    // it, so that the keyboard works there without a click.
    ActivateTopDialog();
    if (--depth == 0 && Observer()) Observer()(false);
}

}  // namespace detail

}  // namespace ui
