// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModalWatch.h"

#include <utility>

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
    if (--depth == 0 && Observer()) Observer()(false);
}

}  // namespace detail

}  // namespace ui
