// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Accelerator tables as data: a key with its modifiers gives a command id.

#include <cstdint>
#include <vector>

namespace res {

// Key codes: letters and digits are their upper-case ASCII codes; the other keys below.
enum KeyCode : int {
    KeyBackspace = 0x08,
    KeyTab = 0x09,
    KeyEnter = 0x0D,
    KeyEscape = 0x1B,
    KeySpace = 0x20,
    KeyPageUp = 0x21,
    KeyPageDown = 0x22,
    KeyEnd = 0x23,
    KeyHome = 0x24,
    KeyLeft = 0x25,
    KeyUp = 0x26,
    KeyRight = 0x27,
    KeyDown = 0x28,
    KeyDelete = 0x2E,
    KeyF1 = 0x70,
    KeyF2,
    KeyF3,
    KeyF4,
    KeyF5,
    KeyF6,
    KeyF7,
    KeyF8,
    KeyF9,
    KeyF10,
    KeyF11,
    KeyF12,
};

enum KeyModifier : std::uint32_t {
    ModShift = 1u << 0,
    ModCtrl = 1u << 1,
    ModAlt = 1u << 2,
};

struct AcceleratorRow {
    int key;                  // a KeyCode
    std::uint32_t modifiers;  // KeyModifier bits that must be held (exactly these)
    int command;
};

struct AcceleratorTable {
    int id;
    std::vector<AcceleratorRow> rows;
};

// The accelerator table `id`, or nullptr.
const AcceleratorTable* FindAccelerators(int id);

}  // namespace res
