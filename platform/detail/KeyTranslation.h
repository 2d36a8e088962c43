// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: Qt's keys and our key codes.

#include <Qt>

#include <cstdint>
#include <optional>

#include "platform/Dialog.h"

class QKeyEvent;

namespace ui::detail {

// The stroke of a key press; nothing for keys the program has no code for.
std::optional<KeyStroke> StrokeOf(const QKeyEvent& event);
Qt::Key QtKeyOf(int key);
Qt::KeyboardModifiers QtModifiersOf(std::uint32_t modifiers);

}  // namespace ui::detail
