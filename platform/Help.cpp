// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/Application.h"
#include "platform/detail/Script.h"

namespace ui {

namespace {

void Open(int topicId) {
    if (detail::ScriptedHelp(topicId)) return;
    const QString path = QString::fromStdString(HelpIndexPath());
    if (!QFileInfo::exists(path)) return;
    QUrl url = QUrl::fromLocalFile(path);
    if (topicId != 0) url.setFragment(QStringLiteral("topic-%1").arg(topicId));
    QDesktopServices::openUrl(url);  // the desktop's handler, no shell in between
}

}  // namespace

std::string HelpIndexPath() {
    return QDir::cleanPath(QString::fromStdString(ProgramFolder()) +
                           QStringLiteral("/../share/tavlorex/help/index.html"))
        .toStdString();
}

void ShowHelpContents() { Open(0); }
void ShowHelpTopic(int topicId) { Open(topicId); }

}  // namespace ui
