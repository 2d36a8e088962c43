// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Application.h"
#include "platform/ModalWatch.h"
#include "platform/detail/DialogImpl.h"
#include "platform/detail/Script.h"

namespace ui {

Answer ShowMessage(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
                   Dialog* owner) {
    const detail::ModalScope modal;
    if (auto scripted = detail::ScriptedMessage(text, title, buttons, icon)) return *scripted;
    EnsureApplication();
    QWidget* parent = owner && owner->impl().window ? owner->impl().window->window()
                                                    : QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    std::vector<std::pair<QPushButton*, Answer>> answers;
    auto add = [&](const char* label, QMessageBox::ButtonRole role, Answer answer) {
        QPushButton* b = box.addButton(QString::fromUtf8(label), role);
        answers.emplace_back(b, answer);
        return b;
    };
    QPushButton* escape = nullptr;
    switch (buttons) {
    case Buttons::Ok: escape = add("OK", QMessageBox::AcceptRole, AnswerOk); break;
    case Buttons::OkCancel:
        add("OK", QMessageBox::AcceptRole, AnswerOk);
        escape = add("Отмена", QMessageBox::RejectRole, AnswerCancel);
        break;
    case Buttons::YesNo:
        add("Да", QMessageBox::YesRole, AnswerYes);
        add("Нет", QMessageBox::NoRole, AnswerNo);
        break;
    case Buttons::YesNoCancel:
        add("Да", QMessageBox::YesRole, AnswerYes);
        add("Нет", QMessageBox::NoRole, AnswerNo);
        escape = add("Отмена", QMessageBox::RejectRole, AnswerCancel);
        break;
    case Buttons::RetryCancel:
        add("Повторить", QMessageBox::AcceptRole, AnswerRetry);
        escape = add("Отмена", QMessageBox::RejectRole, AnswerCancel);
        break;
    }
    box.setDefaultButton(answers.front().first);
    if (escape) box.setEscapeButton(escape);
    // A Yes/No box cannot be closed without an answer.
    box.exec();
    for (const auto& [button, answer] : answers)
        if (box.clickedButton() == button) return answer;
    return escape ? (buttons == Buttons::Ok ? AnswerOk : AnswerCancel) : AnswerNo;
}

}  // namespace ui
