// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Art.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QLibrary>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGui/qguiapplication_platform.h>

#include "platform/detail/ArtLibrary.h"
#include "res/resource.h"

namespace ui {

namespace {

// Finds SVG art for icons, bitmaps and cursors by kind and name among the program's resources and
// renders it for a given pixel ratio. Where the art cannot be rendered, icons and bitmaps get a
// drawn placeholder and cursors the desktop's wait shape, so callers still have something to show.
// Icon and bitmap results, placeholders included, stay cached until the program ends. The caches
// have no lock and hold pixmaps, so they belong to the GUI thread.
QString ArtPath(const char* prefix, const std::string& name) {
    return QStringLiteral(":/art/%1_%2.svg")
        .arg(QLatin1String(prefix), QString::fromStdString(name));
}

bool ArtExists(const char* prefix, const std::string& name) {
    return QFile::exists(ArtPath(prefix, name));
}

// Used when a bitmap has no art or its art states no usable size.
Size BitmapDefaultSize(const std::string& name) {
    if (name == IDB_BITBACK) return {118, 162};
    return {79, 76};
}

// Renders an SVG into a transparent pixmap of the logical size; null when the art is missing.
QPixmap RenderSvg(const QString& path, Size logical, qreal dpr) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    // Adding 0.5 rounds to the nearest pixel: 79 at ratio 1.25 is 98.75, which gives 99.
    QImage image(int(logical.cx * dpr + 0.5), int(logical.cy * dpr + 0.5),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    // Painting must end before the image is converted.
    p.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // Set after rendering, so the SVG fills the full pixel size while the result still measures
    // the logical size.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QPixmap BlankPixmap(Size logical, qreal dpr) {
    QPixmap pixmap(int(logical.cx * dpr + 0.5), int(logical.cy * dpr + 0.5));
    // Set before any caller paints, so placeholders are drawn in logical units: 32 units cover 64
    // pixels at ratio 2.
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Piece placeholders: a disc in the piece's colour with its letter, so a board stays readable
// before the art arrives. Empty squares stay transparent.
QPixmap PlaceholderIcon(int iconId, qreal dpr) {
    QPixmap pixmap = BlankPixmap({32, 32}, dpr);
    // Stays -1 for an icon outside both piece sets, which is then drawn with its number.
    int code = -1;
    if (iconId >= IDI_PIECES_STANDARD && iconId <= IDI_STD_BLACK_KING)
        code = iconId - IDI_PIECES_STANDARD;
    if (iconId >= IDI_PIECES_ELABORATE && iconId <= IDI_FANCY_BLACK_KING)
        code = iconId - IDI_PIECES_ELABORATE;
    if (code == 0) return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Odd codes are White's, even ones Black's.
    const bool white = code > 0 && code % 2 == 1;
    p.setPen(QPen(white ? Qt::black : Qt::white, 1.5));
    p.setBrush(code < 0 ? QColor(0x80, 0x80, 0xC0)
               : white  ? QColor(Qt::white)
                        : QColor(0x30, 0x30, 0x30));
    // The margin leaves room for the 1.5-wide outline inside the 32 units.
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    // Both colours of a piece share a letter: codes 7 and 8 give index 4, "R".
    static const char* const letters[] = {"", "P", "B", "N", "R", "Q", "K"};
    const QString text =
        code < 0 ? QString::number(iconId) : QString::fromLatin1(letters[(code + 1) / 2]);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
    return pixmap;
}

QPixmap PlaceholderBitmap(const std::string& name, Size size, qreal dpr) {
    QPixmap pixmap = BlankPixmap(size, dpr);
    pixmap.fill(QColor(0xD4, 0xD0, 0xC8));
    QPainter p(&pixmap);
    p.setPen(QColor(0x60, 0x60, 0x60));
    // The half-unit inset keeps the one-unit frame inside the edges.
    p.drawRect(QRectF(0.5, 0.5, size.cx - 1, size.cy - 1));
    p.drawText(QRectF(0, 0, size.cx, size.cy), Qt::AlignCenter, QString::fromStdString(name));
    return pixmap;
}

}  // namespace

bool IconExists(int iconId) { return ArtExists("icon", std::to_string(iconId)); }
bool BitmapExists(int bitmapId) { return ArtExists("bitmap", std::to_string(bitmapId)); }
bool BitmapExists(const std::string& name) { return ArtExists("bitmap", name); }
bool CursorExists(int cursorId) { return ArtExists("cursor", std::to_string(cursorId)); }

Size BitmapSize(int bitmapId) { return BitmapSize(std::to_string(bitmapId)); }

Size BitmapSize(const std::string& name) {
    if (BitmapExists(name)) {
        QSvgRenderer renderer(ArtPath("bitmap", name));
        const QSize s = renderer.defaultSize();
        // A broken file or an empty size falls through to the default.
        if (renderer.isValid() && s.width() > 0 && s.height() > 0) return {s.width(), s.height()};
    }
    return BitmapDefaultSize(name);
}

namespace detail {

QPixmap IconPixmap(int iconId, qreal dpr) {
    static QHash<QPair<int, int>, QPixmap> cache;
    // The ratio is keyed in whole hundredths, 1.25 as 125, because comparing floating-point keys
    // is unreliable.
    const QPair<int, int> key(iconId, int(dpr * 100));
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QPixmap pixmap = RenderSvg(ArtPath("icon", std::to_string(iconId)), {32, 32}, dpr);
    if (pixmap.isNull()) pixmap = PlaceholderIcon(iconId, dpr);
    // A placeholder is cached like real art, so the lookup is not repeated.
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap BitmapPixmap(const std::string& name, qreal dpr) {
    static QHash<QPair<QString, int>, QPixmap> cache;
    const QPair<QString, int> key(QString::fromStdString(name), int(dpr * 100));
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    // Art and placeholder take the same size, so the layout does not depend on which is drawn.
    const Size size = BitmapSize(name);
    QPixmap pixmap = RenderSvg(ArtPath("bitmap", name), size, dpr);
    if (pixmap.isNull()) pixmap = PlaceholderBitmap(name, size, dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

int DesktopCursorSize() {
    constexpr int kSmallest = 8, kLargest = 256, kUsual = 24;
    // Bounds a size from outside before it is used to allocate an image.
    auto sane = [](int size) { return size >= kSmallest && size <= kLargest; };
#if QT_CONFIG(xcb)
    // On X the desktop's cursor library knows the size (from XCURSOR_SIZE, the X resources or
    // the screen), as for the desktop's own cursors.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        using DefaultSize = int (*)(Display*);
        // Looked up at run time, so the program starts without the library; the result is null
        // when it or the function is absent.
        const auto defaultSize = reinterpret_cast<DefaultSize>(
            QLibrary::resolve(QStringLiteral("Xcursor"), 1, "XcursorGetDefaultSize"));
        // A size out of range falls through to the environment variable.
        if (defaultSize && x11->display())
            if (const int size = defaultSize(x11->display()); sane(size)) return size;
    }
#endif
    // An unset or non-numeric variable reads as 0, which fails the range test and gives 24.
    const int size = qEnvironmentVariableIntValue("XCURSOR_SIZE");
    return sane(size) ? size : kUsual;
}

QCursor CursorShape(int cursorId) {
    // The desktop takes a cursor's pixels as they are: drawn at its cursor size, with the hot
    // spot in the middle of the hourglass.
    const int size = DesktopCursorSize();
    // Ratio 1.0, because the size is already in device pixels.
    const QPixmap pixmap =
        RenderSvg(ArtPath("cursor", std::to_string(cursorId)), {size, size}, 1.0);
    if (pixmap.isNull()) return QCursor(Qt::WaitCursor);
    // At size 24 the hot spot is (12, 12).
    return QCursor(pixmap, size / 2, size / 2);
}

}  // namespace detail

}  // namespace ui
