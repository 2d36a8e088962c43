// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Geometry.h"

#include <QApplication>
#include <QPalette>

#include "platform/Application.h"
#include "platform/detail/DrawContextImpl.h"

namespace ui {

// Turns a desktop colour role into the program's own colour value by reading the current
// application palette on each call, so a changed palette shows at the next call. Window means the
// palette's Base, the background of text fields, and a value outside the enum gives white.
Colour GetSystemColour(SystemColour role) {
    EnsureApplication();
    const QPalette palette = QApplication::palette();
    switch (role) {
    case SystemColour::Window: return detail::FromQColor(palette.color(QPalette::Base));
    case SystemColour::WindowText: return detail::FromQColor(palette.color(QPalette::Text));
    case SystemColour::Highlight: return detail::FromQColor(palette.color(QPalette::Highlight));
    case SystemColour::HighlightText:
        return detail::FromQColor(palette.color(QPalette::HighlightedText));
    case SystemColour::ButtonFace: return detail::FromQColor(palette.color(QPalette::Button));
    }
    return 0xFFFFFF;
}

}  // namespace ui
