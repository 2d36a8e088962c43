// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/Application.h"
#include "platform/ModalWatch.h"
#include "platform/detail/DialogImpl.h"
#include "platform/detail/Script.h"

namespace ui {

namespace {

// "Позиции игры Chess(*.chp)|*.chp|" gives the name filter "Позиции игры Chess(*.chp)".
QStringList NameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Walks the pairs. The closing "|" leaves an empty last part, which has no partner and ends
    // the loop: three parts give one filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i];
        QString patterns = parts[i + 1];
        // Qt separates patterns by spaces, so "*.chp;*.txt" becomes "*.chp *.txt".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.isEmpty() || patterns.isEmpty()) continue;
        // Patterns already named in the description are not repeated, while "Games|*.chp" becomes
        // "Games (*.chp)".
        filters << (description.contains(QLatin1Char('(') + patterns + QLatin1Char(')'))
                        ? description
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    // With no usable pair, all files are shown.
    if (filters.isEmpty()) filters << QStringLiteral("* (*)");
    return filters;
}

std::optional<std::string> Choose(bool save, const FileDialogOptions& options) {
    // Lives until the function returns, so it spans scripted answers as well as the real dialog.
    const detail::ModalScope modal;
    // A scripted answer returns before EnsureApplication is called or a window is made.
    if (auto scripted = detail::ScriptedFileDialog(save, options)) return *scripted;
    EnsureApplication();
    // The owner's top-level window is the parent; without an owner window, the active window takes
    // its place.
    QWidget* parent = options.owner && options.owner->impl().window
                          ? options.owner->impl().window->window()
                          : QApplication::activeWindow();
    QFileDialog dialog(parent, save ? QStringLiteral("Сохранить как") : QStringLiteral("Открыть"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(options.filter));
    QString extension = QString::fromStdString(options.defaultExtension);
    if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
    if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
    const QFileInfo initial(QString::fromStdString(options.initialName));
    QString folder = QString::fromStdString(options.initialFolder);
    // An explicit folder wins, then the folder within the initial name, then the working folder. A
    // relative name such as "games/a.chp" is resolved against the working folder.
    if (folder.isEmpty())
        folder = options.initialName.find('/') != std::string::npos ? initial.absolutePath()
                                                                    : QDir::currentPath();
    dialog.setDirectory(folder);
    // Only the bare file name is selected, since the folder has been set already.
    if (!options.initialName.empty()) dialog.selectFile(initial.fileName());
    // Cancelling and accepting without a file both give nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) {
    return Choose(false, options);
}
std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) {
    return Choose(true, options);
}

}  // namespace ui
