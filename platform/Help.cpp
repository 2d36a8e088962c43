// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/detail/HelpViewer.h"
#include "platform/detail/Script.h"

namespace ui {

namespace {

// Opens the manual in the desktop's viewer, at a topic if one is given. Both public calls go
// through Open, where a scripted run ends early; otherwise OpenManual checks the file, builds its
// address and starts the opener without waiting for it. Failures found at once and those reported
// later by the child process both end in a message box.
const char* const HelpTitle = "Справка";

void SayViewerFailed(const QString& path) {
    ShowMessage("Не удалось открыть руководство: программа просмотра не запускается.\n"
                "Файл руководства:\n" +
                    path.toStdString(),
                HelpTitle, Buttons::Ok, Icon::Warning);
}

void Open(int topicId) {
    if (detail::ScriptedHelp(topicId)) return;
    detail::OpenManual(HelpIndexPath(), topicId);
}

}  // namespace

namespace detail {

void OpenManual(const std::string& indexPath, int topicId) {
    const QString path = QString::fromStdString(indexPath);
    if (!QFileInfo::exists(path)) {
        ShowMessage("Файл руководства\n" + indexPath + "\nне найден.", HelpTitle, Buttons::Ok,
                    Icon::Warning);
        return;
    }
    // Topic 0 stands for the contents and adds no fragment; topic 12 gives an address ending in
    // "#topic-12".
    QUrl url = QUrl::fromLocalFile(path);
    if (topicId != 0) url.setFragment(QStringLiteral("topic-%1").arg(topicId));
    // The desktop's opener as a child with the address as its one argument, so that its
    // failure can be told; without one, whatever the desktop offers.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) SayViewerFailed(path);
        return;
    }
    // The process has to outlive this function, so the application owns it until one of the two
    // handlers below deletes it.
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process,
                     [process, path](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0) SayViewerFailed(path);
                     });
    // A process that failed to start never emits finished, so it is reported and deleted here. A
    // crash emits both signals and is left to the handler above, which keeps the message from
    // appearing twice.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, path](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         process->deleteLater();
                         SayViewerFailed(path);
                     });
    // Full encoding turns spaces and Cyrillic letters of the path into percent codes.
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
}

}  // namespace detail

// cleanPath folds the ".." by text alone: "/opt/app/bin" gives
// "/opt/app/share/tavlorex/help/index.html".
std::string HelpIndexPath() {
    return QDir::cleanPath(QString::fromStdString(ProgramFolder()) +
                           QStringLiteral("/../share/tavlorex/help/index.html"))
        .toStdString();
}

void ShowHelpContents() { Open(0); }
void ShowHelpTopic(int topicId) { Open(topicId); }

}  // namespace ui
