// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/detail/ArtLibrary.h"
#include "platform/detail/DialogImpl.h"
#include "platform/detail/InterfaceScaleSetup.h"
#include "platform/detail/KeyTranslation.h"
#include "res/resource.h"

namespace ui {

namespace {

// Every key press in one of our dialogs passes the dialog's key chain before the control
// under the focus sees it.
class KeyRouter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if ((!press && event->type() != QEvent::ShortcutOverride) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        Dialog::Impl* dialog = Dialog::Impl::OfWindow(widget);
        if (!dialog || !dialog->open) return false;
        const auto& keyEvent = *static_cast<QKeyEvent*>(event);
        auto stroke = detail::StrokeOf(keyEvent);
        if (press) {
            // Characters without a key code ("-", "=", ":") still reach the client area.
            const QString text = keyEvent.text();
            if (!stroke && !text.isEmpty()) stroke = KeyStroke{};
            if (stroke && !text.isEmpty() && text.at(0).isPrint())
                stroke->text = text.toStdString();
        }
        if (!stroke) return false;
        if (!press) {
            // An accelerator is claimed before the menu's mnemonics can take the key.
            if (!dialog->IsAccelerator(*stroke)) return false;
            event->accept();
            return true;
        }
        return dialog->HandleKey(*stroke, QApplication::focusWidget() ? QApplication::focusWidget()
                                                                      : widget);
    }
};

// The offscreen desktop of the tests cannot pass fixed sizes on and says so at every window.
QtMessageHandler previousHandler = nullptr;
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

bool& Prepared() {
    static bool prepared = false;
    return prepared;
}

void Prepare(QApplication& app) {
    if (Prepared()) return;
    Prepared() = true;
    previousHandler = qInstallMessageHandler(FilterMessages);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Dialog units assume a font whose letters average 6 pixels across; Liberation Sans at 8 pt
    // runs a little wider, so it is narrowed to that width and texts fit their controls.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const qreal average = QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
    if (average > 6.0) font.setStretch(int(100.0 * 6.0 / average));
    app.setFont(font);
    // No display name: the desktop would append it to every window title.
    app.setApplicationName(QStringLiteral("tavlorex"));
    app.setDesktopFileName(QStringLiteral("tavlorex"));
    QIcon icon;
    icon.addPixmap(detail::IconPixmap(IDI_MAIN, 1.0));
    icon.addPixmap(detail::IconPixmap(IDI_MAIN, 2.0));
    app.setWindowIcon(icon);
    app.installEventFilter(new KeyRouter(&app));  // goes with the application object
    // The desktop's own texts (file dialogs) in Russian, when the translations are installed.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

}  // namespace

namespace {
QApplication* MakeApplication(int& argc, char** argv) {
    detail::ScaleEnvironment scale;
    return new QApplication(argc, argv);
}
}  // namespace

Application::Application(int& argc, char** argv) {
    auto* app = MakeApplication(argc, argv);
    Prepare(*app);
}

Application::~Application() { delete qApp; }

void EnsureApplication() {
    if (QApplication::instance()) {
        Prepare(*static_cast<QApplication*>(QApplication::instance()));
        return;
    }
    static int argc = 1;
    static char name[] = "tavlorex";
    static char* argv[] = {name, nullptr};
    Prepare(*MakeApplication(argc, argv));
}

bool ApplicationExists() { return QApplication::instance() != nullptr; }

void RunWhenIdle(std::function<void()> work) {
    EnsureApplication();
    QTimer::singleShot(0, qApp, std::move(work));
}

void ExitProgramNow(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

std::string ProgramFolder() {
    EnsureApplication();
    return QCoreApplication::applicationDirPath().toStdString();
}

}  // namespace ui

// The desktop's font and message-bus libraries keep memory they never free; the leak checker of sanitizer
// builds is told so once here, for every program and test that uses windows.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
