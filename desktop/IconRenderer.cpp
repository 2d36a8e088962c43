// Build tool: renders the application icon from its SVG into the PNG sizes of the icon theme.
// Usage: tavlorex_icon_renderer ICON.svg SIZE=OUT.png [SIZE=OUT.png ...]
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Renders the whole SVG into a transparent square of the given size and writes it as PNG.
bool renderOne(QSvgRenderer& svg, int size, const QString& outPath)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, size, size));
    }
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    return image.save(outPath, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and painting need an application object; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE=OUT.png...\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read the icon %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (qsizetype i = 2; i < args.size(); ++i) {
        const qsizetype eq = args.at(i).indexOf('=');
        bool sizeOk = false;
        const int size = eq > 0 ? args.at(i).left(eq).toInt(&sizeOk) : 0;
        if (!sizeOk || size <= 0 || size > 1024) {
            std::fprintf(stderr, "bad argument %s, expected SIZE=OUT.png\n", qPrintable(args.at(i)));
            return 2;
        }
        const QString outPath = args.at(i).mid(eq + 1);
        if (!renderOne(svg, size, outPath)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
            return 1;
        }
    }
    return 0;
}
