// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: a drawing context over a QPainter.

#include <QFont>
#include <QPainter>

#include <memory>

#include "platform/DrawContext.h"

namespace ui {

struct DrawContext::Impl {
    QPainter* painter = nullptr;
    Pen pen{0x000000, 1};
    QPoint position;
    QFont font;
    Colour textColour = 0x000000;
    Colour backColour = 0xFFFFFF;
    bool opaque = true;
};

namespace detail {
std::unique_ptr<DrawContext> MakeDrawContext(QPainter& painter);
QColor ToQColor(Colour c);
Colour FromQColor(const QColor& c);
// The Qt font for a font description (the classic faces mapped to their metric twins).
QFont MakeQFont(const Font& font);
}  // namespace detail

}  // namespace ui
