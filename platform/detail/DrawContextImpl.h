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
// Logical points of the painter to and from the nearest whole device pixel, and a fill of
// exactly the given device pixels, so that edges stay sharp on screens of any scale.
QPoint DevicePoint(const QPainter& painter, QPoint logical);
QPointF LogicalPoint(const QPainter& painter, QPoint device);
void FillDevicePixels(QPainter& painter, const QRect& device, Colour colour);
// The Qt font for a font description (the classic faces mapped to their metric twins).
QFont MakeQFont(const Font& font);
}  // namespace detail

}  // namespace ui
