// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DrawContext.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/InterfaceScale.h"
#include "platform/detail/ArtLibrary.h"
#include "platform/detail/DrawContextImpl.h"

namespace ui {

namespace detail {

// Red sits in the lowest byte of a Colour, so 0x0000FF becomes pure red. The QColor is opaque, and
// FromQColor drops alpha on the way back.
QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
Colour FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

namespace {

// Matching ignores case, but a face without a substitute goes to Qt in its original spelling.
QString FaceFor(const std::string& face) {
    const QString f = QString::fromStdString(face).toLower();
    if (f == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    if (f == QLatin1String("ms sans serif") || f == QLatin1String("arial") || f.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("courier new")) return QStringLiteral("Liberation Mono");
    return QString::fromStdString(face);
}

}  // namespace

QFont MakeQFont(const Font& font) {
    QFont q(FaceFor(font.face));
    q.setStyleStrategy(QFont::PreferMatch);
    // Weight 0 counts as normal (400); other values are held within 100..900.
    q.setWeight(QFont::Weight(std::clamp(font.weight == 0 ? 400 : font.weight, 100, 900)));
    q.setItalic(font.italic);
    // A positive height is the whole character cell, a negative one the em size.
    const int height = font.height == 0 ? 13 : font.height;
    if (height > 0) {
        // The largest em size whose whole cell, in whole pixels, fits the height.
        QFont probe = q;
        probe.setPixelSize(100);
        // First estimate from the cell measured at 100 px: if that is 115 high, height 13 gives
        // int(11.3 + 0.5) = 11. Cell heights are rounded at each size, so the loops below step to
        // the exact fit. The size never drops under 1, even when that cell is already too tall.
        int px = std::max(1, int(height * 100.0 / QFontMetricsF(probe).height() + 0.5));
        auto cellAt = [&](int size) {
            probe.setPixelSize(size);
            return QFontMetrics(probe).height();
        };
        while (px > 1 && cellAt(px) > height) --px;
        while (cellAt(px + 1) <= height) ++px;
        q.setPixelSize(px);
    } else {
        q.setPixelSize(-height);
    }
    if (font.width > 0) {
        const qreal natural = QFontMetricsF(q).averageCharWidth();
        // The stretch is a percentage of the unstretched average width, so q must have its final
        // pixel size before it is measured. A natural width of 6 and a wanted width of 9 give 150.
        if (natural > 0) q.setStretch(std::clamp(int(100.0 * font.width / natural + 0.5), 1, 4000));
    }
    return q;
}

// The device transform includes the device pixel ratio: at 1.25, logical x 3 maps to 3.75 and
// rounds to 4. Equal logical edges round alike, so neighbouring shapes meet without gap or
// overlap.
QPoint DevicePoint(const QPainter& painter, QPoint logical) {
    return painter.deviceTransform().map(QPointF(logical)).toPoint();
}

QPointF LogicalPoint(const QPainter& painter, QPoint device) {
    return painter.deviceTransform().inverted().map(QPointF(device));
}

// Takes whole device pixels and maps them back to logical units, because the painter applies its
// transform again while filling.
void FillDevicePixels(QPainter& painter, const QRect& device, Colour colour) {
    if (device.isEmpty()) return;
    // Every pixel centre lies half a pixel inside the edges: exactly these pixels are filled.
    const QRectF logical = painter.deviceTransform().inverted().mapRect(QRectF(device));
    painter.fillRect(logical, ToQColor(colour));
}

std::unique_ptr<DrawContext> MakeDrawContext(QPainter& painter) {
    auto impl = std::make_unique<DrawContext::Impl>();
    // The painter is borrowed, so it must outlive the context.
    impl->painter = &painter;
    // A default font is made at once, so text can be measured and drawn before SelectFont is
    // called.
    impl->font = MakeQFont(Font{});
    return std::make_unique<DrawContext>(std::move(impl));
}

}  // namespace detail

DrawContext::DrawContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DrawContext::~DrawContext() = default;

void DrawContext::FillRect(const Rect& r, const Brush& brush) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    QPainter& p = *impl_->painter;
    const QPoint topLeft = detail::DevicePoint(p, QPoint(r.left, r.top));
    // Both corners are mapped, not the width: at 1.25, columns 1..2 cover device pixels 1..3 and
    // columns 2..3 cover 3..4. The widths differ, but the edge at 3 is shared.
    const QPoint bottomRight = detail::DevicePoint(p, QPoint(r.right, r.bottom));
    // A QRect built from two points includes its bottom-right one, hence the step back by one
    // pixel.
    detail::FillDevicePixels(p, QRect(topLeft, bottomRight - QPoint(1, 1)), brush.colour);
}

void DrawContext::FrameRect(const Rect& r, const Brush& brush) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    QPainter& p = *impl_->painter;
    // One logical pixel thick, the same whole number of device pixels on every side.
    const QPoint a = detail::DevicePoint(p, QPoint(r.left, r.top));
    const QPoint b = detail::DevicePoint(p, QPoint(r.right, r.bottom));
    const int scale = p.device() ? int(std::lround(p.device()->devicePixelRatioF())) : 1;
    // A ratio of 1.25 gives thickness 1 and 1.5 gives 2, capped at the shorter side so that a
    // strip stays inside the rectangle.
    const int t = std::clamp(scale, 1, std::min(b.x() - a.x(), b.y() - a.y()));
    detail::FillDevicePixels(p, QRect(a.x(), a.y(), b.x() - a.x(), t), brush.colour);
    detail::FillDevicePixels(p, QRect(a.x(), b.y() - t, b.x() - a.x(), t), brush.colour);
    detail::FillDevicePixels(p, QRect(a.x(), a.y(), t, b.y() - a.y()), brush.colour);
    detail::FillDevicePixels(p, QRect(b.x() - t, a.y(), t, b.y() - a.y()), brush.colour);
}

void DrawContext::DrawFocusRect(const Rect& r) {
    QPainter& p = *impl_->painter;
    p.save();
    // XOR with white inverts what lies under the dots, so drawing the same frame a second time
    // restores the picture.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 1, Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel beyond the given width and height,
    // so both are reduced by one.
    p.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
    p.restore();
}

void DrawContext::SelectPen(const Pen& pen) { impl_->pen = pen; }

void DrawContext::MoveTo(int x, int y) { impl_->position = QPoint(x, y); }

void DrawContext::LineTo(int x, int y) {
    const QPoint from = impl_->position;
    // The position moves before anything is drawn, so it is right even when the line has no length
    // and returns early.
    impl_->position = QPoint(x, y);
    const int w = std::max(1, impl_->pen.width);
    const Brush brush{impl_->pen.colour};
    QPainter& p = *impl_->painter;
    // Straight lines are filled exactly, so that they keep their pixels on any screen.
    if (from.y() == y) {
        if (x == from.x()) return;
        // The start pixel is drawn and the end pixel is not, in either direction: from 10 to 4
        // fills columns 5 to 10, from 4 to 10 fills 4 to 9.
        const int left = x > from.x() ? from.x() : x + 1;
        const int right = x > from.x() ? x : from.x() + 1;
        // The width is centred on y, with the extra row of an even width below: at y 20, width 3
        // covers rows 19 to 21 and width 2 covers 20 and 21.
        FillRect({left, y - (w - 1) / 2, right, y - (w - 1) / 2 + w}, brush);
    } else if (from.x() == x) {
        const int top = y > from.y() ? from.y() : y + 1;
        const int bottom = y > from.y() ? y : from.y() + 1;
        FillRect({x - (w - 1) / 2, top, x - (w - 1) / 2 + w, bottom}, brush);
    } else {
        // The end point is left out: the line stops one step short along its longer axis.
        const int dx = x - from.x(), dy = y - from.y();
        // Both differences are nonzero here, so steps is at least 1 and the division is defined.
        // From (0, 0) to (4, 2) there are 4 steps and the end becomes (3, 1.5).
        const int steps = std::max(std::abs(dx), std::abs(dy));
        const QPointF end(from.x() + dx * (steps - 1.0) / steps,
                          from.y() + dy * (steps - 1.0) / steps);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(detail::ToQColor(impl_->pen.colour), w));
        p.drawLine(QPointF(from), end);
        p.restore();
    }
}

void DrawContext::HairlineTo(int x, int y, int across) {
    const QPoint from = impl_->position;
    impl_->position = QPoint(x, y);
    // Slanted and zero-length lines draw nothing, yet the position has already moved.
    if (from == impl_->position || (from.x() != x && from.y() != y)) return;
    QPainter& p = *impl_->painter;
    // The length on whole device pixels, the width one device pixel, `across` of them further on.
    const QPoint a =
        detail::DevicePoint(p, QPoint(std::min(from.x(), x + 1), std::min(from.y(), y + 1)));
    const QPoint b =
        detail::DevicePoint(p, QPoint(std::max(from.x() + 1, x), std::max(from.y() + 1, y)));
    // `across` is added after the mapping to device pixels, so lines with successive values touch
    // at any scale.
    const QRect line = from.y() == y ? QRect(a.x(), a.y() + across, b.x() - a.x(), 1)
                                     : QRect(a.x() + across, a.y(), 1, b.y() - a.y());
    detail::FillDevicePixels(p, line, impl_->pen.colour);
}

void DrawContext::SelectFont(const Font& font) { impl_->font = detail::MakeQFont(font); }
void DrawContext::SetTextColour(Colour c) { impl_->textColour = c; }
void DrawContext::SetBackgroundColour(Colour c) { impl_->backColour = c; }
void DrawContext::SetBackgroundOpaque(bool opaque) { impl_->opaque = opaque; }

Size DrawContext::TextExtent(const std::string& utf8) {
    // Measuring against the painter's device gives the same metrics TextOut uses, so the extent
    // matches the cell it fills.
    const QFontMetrics fm(impl_->font, impl_->painter->device());
    return {fm.horizontalAdvance(QString::fromStdString(utf8)), fm.height()};
}

void DrawContext::TextOut(int x, int y, const std::string& utf8) {
    QPainter& p = *impl_->painter;
    const QString text = QString::fromStdString(utf8);
    const QFontMetrics fm(impl_->font, p.device());
    if (impl_->opaque)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()),
                   detail::ToQColor(impl_->backColour));
    p.save();
    p.setFont(impl_->font);
    p.setPen(detail::ToQColor(impl_->textColour));
    // drawText expects the baseline, while y is the top of the cell, so the ascent is added.
    p.drawText(QPoint(x, y + fm.ascent()), text);
    p.restore();
}

void DrawContext::DrawIcon(int x, int y, int iconId) {
    QPainter& p = *impl_->painter;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // Drawn from the art at the device size, pixel for pixel.
    p.drawPixmap(detail::LogicalPoint(p, detail::DevicePoint(p, QPoint(x, y))),
                 detail::IconPixmap(iconId, dpr));
}

// ---- Surface --------------------------------------------------------------------------------

struct Surface::Impl {
    // The member order matters: members are destroyed in reverse, so the context goes before the
    // painter it points to, and the painter before its image.
    QImage image;
    QPainter painter;
    std::unique_ptr<DrawContext> context;
};

namespace detail {
void ShowImageInDialog(Dialog& dialog, const QImage& image, int x, int y);
}  // namespace detail

Surface::Surface(int width, int height) : impl_(std::make_unique<Impl>()) {
    // Must precede ScreenScale, which answers 1.0 while no application object exists.
    EnsureApplication();
    const qreal dpr = ScreenScale();
    // Sizes round to the nearest device pixel: 394 at 1.25 is 492.5 and becomes 493.
    impl_->image = QImage(int(width * dpr + 0.5), int(height * dpr + 0.5), QImage::Format_RGB32);
    // Set before painting begins, so that the painter takes logical coordinates.
    impl_->image.setDevicePixelRatio(dpr);
    impl_->image.fill(Qt::white);
    impl_->painter.begin(&impl_->image);
    impl_->context = detail::MakeDrawContext(impl_->painter);
}

Surface::~Surface() { impl_->painter.end(); }

DrawContext& Surface::Context() { return *impl_->context; }

void Surface::CopyTo(Dialog& dialog, int x, int y) {
    // The same painter object is restarted below, so references from Context() stay valid. Pen,
    // font and colours live in the context and survive the restart.
    impl_->painter.end();  // finish all drawing before the copy
    detail::ShowImageInDialog(dialog, impl_->image.copy(), x, y);
    impl_->painter.begin(&impl_->image);
}

Colour Surface::PixelAt(int x, int y) const {
    const qreal dpr = impl_->image.devicePixelRatio();
    // Reads the top-left device pixel of the logical one: at ratio 2, (3, 4) reads (6, 8).
    const QPoint p(int(x * dpr), int(y * dpr));
    // Outside the image the answer is 0, the same value as black.
    if (!impl_->image.rect().contains(p)) return 0;
    return detail::FromQColor(impl_->image.pixelColor(p));
}

}  // namespace ui
