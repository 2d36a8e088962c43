// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: renders an SVG picture into PNG files of given sizes (the icon theme's sizes, the
// manual's pictures).
// Usage: tavlorex_svg_to_png PICTURE.svg SIZE=OUT.png|WIDTHxHEIGHT=OUT.png ...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

// Reads "64" as 64 x 64 and "79x76" as 79 x 76; nothing for anything else.
std::optional<QSize> parseSize(const QString& text) {
    const QStringList parts = text.split('x');
    if (parts.size() > 2) return std::nullopt;
    bool widthOk = false;
    bool heightOk = false;
    const int width = parts.at(0).toInt(&widthOk);
    const int height = parts.size() == 2 ? parts.at(1).toInt(&heightOk) : width;
    if (parts.size() == 1) heightOk = widthOk;
    if (!widthOk || !heightOk || width <= 0 || height <= 0 || width > 1024 || height > 1024)
        return std::nullopt;
    return QSize(width, height);
}

// Renders the whole SVG into a transparent image of the given size and writes it as PNG.
bool renderOne(QSvgRenderer& svg, QSize size, const QString& outPath) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(QPointF(0, 0), size));
    }
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    return image.save(outPath, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    // Painting needs an application object; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s PICTURE.svg SIZE=OUT.png...\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read the picture %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (qsizetype i = 2; i < args.size(); ++i) {
        const qsizetype eq = args.at(i).indexOf('=');
        const std::optional<QSize> size = eq > 0 ? parseSize(args.at(i).left(eq)) : std::nullopt;
        if (!size) {
            std::fprintf(stderr, "bad argument %s, expected SIZE=OUT.png\n",
                         qPrintable(args.at(i)));
            return 2;
        }
        const QString outPath = args.at(i).mid(eq + 1);
        if (!renderOne(svg, *size, outPath)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
            return 1;
        }
    }
    return 0;
}
