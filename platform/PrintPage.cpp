// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrintPage.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

#include "platform/ModalWatch.h"

namespace ui {

namespace {

// Lays HTML out through a QTextDocument on a paged device, either a printer picked in a dialog or
// a PDF writer over an already open file. Both ways share the A4 layout and the drawing step, but
// learn of failure differently: from the printer's state afterwards, or from the file's error once
// it is flushed.
constexpr double MarginMillimetres = 15;

// The page laid out for the device's printable area.
void PrintOn(QPagedPaintDevice& device, const std::string& html) {
    QTextDocument document;
    document.setHtml(QString::fromStdString(html));
    document.print(&device);
}

QPageLayout A4Portrait() {
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
}

}  // namespace

bool PrintHtmlPage(const std::string& html, const std::string& documentName) {
    // Lives until the function returns, so the modal mark covers the printing as well as the
    // dialog.
    const detail::ModalScope modal;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is built, so that it starts from A4 portrait.
    printer.setPageLayout(A4Portrait());
    printer.setDocName(QString::fromStdString(documentName));
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return false;
    PrintOn(printer, html);
    return printer.printerState() != QPrinter::Error;
}

bool SaveHtmlPageAsPdf(const std::string& html, const std::string& documentName,
                       const std::filesystem::path& path, std::string& error) {
    // The writer opens the file itself; opening it first gives a reason when it cannot.
    auto file = std::make_unique<QFile>(QString::fromStdString(path.string()));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error =
            "Не удалось создать файл " + path.string() + ": " + file->errorString().toStdString();
        return false;
    }
    {
        // The inner block destroys the writer before the file is flushed and checked, so it cannot
        // write anything after the check.
        QPdfWriter writer(file.get());
        writer.setPageLayout(A4Portrait());
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(documentName));
        writer.setCreator("Tavlorex");
        PrintOn(writer, html);
    }
    // Buffered data may fail to reach the disk only here, for instance when the disk is full.
    if (!file->flush() || file->error() != QFileDevice::NoError) {
        // The reason is taken before close(), which can reset the file's error.
        error =
            "Не удалось записать файл " + path.string() + ": " + file->errorString().toStdString();
        file->close();
        file->remove();
        return false;
    }
    file->close();
    return true;
}

}  // namespace ui
