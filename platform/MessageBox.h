// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes with Russian button labels ("OK", "Отмена", "Да", "Нет", "Повторить").

#include <string>

namespace ui {

class Dialog;

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Question, Error, Warning, Information };  // Error is the stop sign
enum Answer { AnswerOk = 1, AnswerCancel = 2, AnswerRetry = 4, AnswerYes = 6, AnswerNo = 7 };

// Shows the message modally over `owner` (nullptr: over the active window) and returns the
// button chosen. Escape gives Cancel where there is one (a box of only OK gives OK).
Answer ShowMessage(const std::string& text, const std::string& title, Buttons buttons = Buttons::Ok,
                   Icon icon = Icon::None, Dialog* owner = nullptr);

}  // namespace ui
