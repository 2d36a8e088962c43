// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/KeyTranslation.h"

#include <QKeyEvent>

#include "res/Accelerators.h"

namespace ui::detail {

namespace {

// Accelerators name keys by their place on the keyboard, whatever the layout: a Cyrillic
// letter stands for the Latin letter on the same key of the Russian layout.
int LatinKeyOfCyrillic(char32_t c) {
    // The two strings run in step, one keyboard row after another: "Ф" is at index 10, and so is
    // "A". A letter must be added to both at the same place.
    static const char32_t cyrillic[] = U"ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ";
    static const char latin[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    for (int i = 0; latin[i]; ++i)
        if (cyrillic[i] == c) return latin[i];
    return 0;
}

// One row of the table that StrokeOf reads from Qt to the program's codes and QtKeyOf reads the
// other way.
struct KeyPair {
    Qt::Key qt;
    int ours;
};

// Order matters for QtKeyOf, which takes the first match: both Return and Enter become KeyEnter,
// but KeyEnter goes back to Return.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, res::KeyBackspace},
    {Qt::Key_Tab, res::KeyTab},
    {Qt::Key_Return, res::KeyEnter},
    {Qt::Key_Enter, res::KeyEnter},
    {Qt::Key_Escape, res::KeyEscape},
    {Qt::Key_Space, res::KeySpace},
    {Qt::Key_PageUp, res::KeyPageUp},
    {Qt::Key_PageDown, res::KeyPageDown},
    {Qt::Key_End, res::KeyEnd},
    {Qt::Key_Home, res::KeyHome},
    {Qt::Key_Left, res::KeyLeft},
    {Qt::Key_Up, res::KeyUp},
    {Qt::Key_Right, res::KeyRight},
    {Qt::Key_Down, res::KeyDown},
    {Qt::Key_Delete, res::KeyDelete},
    {Qt::Key_F1, res::KeyF1},
    {Qt::Key_F2, res::KeyF2},
    {Qt::Key_F3, res::KeyF3},
    {Qt::Key_F4, res::KeyF4},
    {Qt::Key_F5, res::KeyF5},
    {Qt::Key_F6, res::KeyF6},
    {Qt::Key_F7, res::KeyF7},
    {Qt::Key_F8, res::KeyF8},
    {Qt::Key_F9, res::KeyF9},
    {Qt::Key_F10, res::KeyF10},
    {Qt::Key_F11, res::KeyF11},
    {Qt::Key_F12, res::KeyF12},
};

}  // namespace

// Tries the named keys first, then Latin letters and digits, then Cyrillic letters; nothing is
// returned for any other key. Modifiers besides Shift, Ctrl and Alt are dropped.
std::optional<KeyStroke> StrokeOf(const QKeyEvent& event) {
    KeyStroke stroke;
    const Qt::KeyboardModifiers m = event.modifiers();
    if (m & Qt::ShiftModifier) stroke.modifiers |= res::ModShift;
    if (m & Qt::ControlModifier) stroke.modifiers |= res::ModCtrl;
    if (m & Qt::AltModifier) stroke.modifiers |= res::ModAlt;
    const int key = event.key();
    // Qt reports Shift+Tab as a key of its own. It becomes Tab with Shift, whether or not the
    // event carries the Shift flag.
    if (key == Qt::Key_Backtab) {
        stroke.key = res::KeyTab;
        stroke.modifiers |= res::ModShift;
        return stroke;
    }
    for (const KeyPair& p : kKeys)
        if (p.qt == key) {
            stroke.key = p.ours;
            return stroke;
        }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        stroke.key = key;  // Qt's codes of letters and digits are their ASCII codes
        return stroke;
    }
    // Qt gives a Cyrillic letter key its upper-case Unicode value, so Ctrl+"С" on the Russian
    // layout arrives here and becomes Ctrl+C.
    if (const int latin = LatinKeyOfCyrillic(char32_t(key))) {
        stroke.key = latin;
        return stroke;
    }
    return std::nullopt;
}

// Codes missing from the table pass through unchanged, which suits letters and digits because
// their codes are the same on both sides. A stroke that came from a Cyrillic letter goes back to
// the Latin key.
Qt::Key QtKeyOf(int key) {
    for (const KeyPair& p : kKeys)
        if (p.ours == key) return p.qt;
    return Qt::Key(key);
}

// The reverse of the modifier mapping in StrokeOf; other bits are ignored.
Qt::KeyboardModifiers QtModifiersOf(std::uint32_t modifiers) {
    Qt::KeyboardModifiers m;
    if (modifiers & res::ModShift) m |= Qt::ShiftModifier;
    if (modifiers & res::ModCtrl) m |= Qt::ControlModifier;
    if (modifiers & res::ModAlt) m |= Qt::AltModifier;
    return m;
}

}  // namespace ui::detail
