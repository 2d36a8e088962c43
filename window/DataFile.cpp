// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DataFile.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "window/MainWindow.h"

// Tries again after each Retry, so a file freed meanwhile opens without restarting the program.
// Any other answer ends the program, which is why callers need no null check.
std::FILE* OpenDataFile(const std::string& path, const char* mode) {
    for (;;) {
        if (std::FILE* f = disk::OpenRegularFile(path, mode)) return f;
        const ui::Answer answer = ui::ShowMessage(
            "Файл " + path + " не существует или занят другим приложением.",
            "Ошибка открытия файла", ui::Buttons::RetryCancel, ui::Icon::Error, MainWnd);
        if (answer != ui::AnswerRetry) ui::ExitProgramNow(1);
    }
}
