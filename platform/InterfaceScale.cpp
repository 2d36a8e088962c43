// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InterfaceScale.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Application.h"
#include "platform/detail/InterfaceScaleSetup.h"

namespace ui {

namespace {
int& ChosenPercent() {
    static int percent = 0;
    return percent;
}
}  // namespace

void SetInterfaceScale(int percent) { ChosenPercent() = percent > 0 ? percent : 0; }

double ScreenScale() {
    if (!ApplicationExists()) return 1.0;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

namespace detail {

// Qt reads its scale from the environment while the application object is made: a chosen
// scale replaces the desktop's factors and font resolution for that moment only, so that the
// programs started later (the help viewer) see the desktop's own settings.
ScaleEnvironment::ScaleEnvironment() {
    const int percent = ChosenPercent();
    if (percent == 0) return;
    Set("QT_ENABLE_HIGHDPI_SCALING", "0");  // no factor of the desktop's
    Set("QT_FONT_DPI", "96");               // point sizes as at 100 %
    Set("QT_SCREEN_SCALE_FACTORS", "");
    Set("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
}

ScaleEnvironment::~ScaleEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second)
            qputenv(it->first.constData(), *it->second);
        else
            qunsetenv(it->first.constData());
    }
}

void ScaleEnvironment::Set(const char* name, const QByteArray& value) {
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                  ? std::optional<QByteArray>(qgetenv(name))
                                  : std::nullopt);
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

}  // namespace detail

}  // namespace ui
