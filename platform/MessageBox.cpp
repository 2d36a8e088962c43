// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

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
    // The desktop cuts a caption longer than the title bar leaves room for, and Qt sizes the box
    // by its text alone: the box is made as wide as the caption in a title bar's usual font (the
    // desktop's sans serif, bold, at 10 points or more) with the bar's icon and buttons, each a
    // square of the caption's height.
    QFont caption(QStringLiteral("Sans Serif"));
    caption.setPointSizeF(std::max(10.0, box.font().pointSizeF() * 1.25));
    caption.setBold(true);
    const QFontMetrics metrics(caption);
    const int captionWidth =
        metrics.horizontalAdvance(box.windowTitle()) + 4 * (metrics.height() + 8);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.setDefaultButton(answers.front().first);
    if (escape) box.setEscapeButton(escape);
    // A Yes/No box cannot be closed without an answer.
    box.exec();
    for (const auto& [button, answer] : answers)
        if (box.clickedButton() == button) return answer;
    return escape ? (buttons == Buttons::Ok ? AnswerOk : AnswerCancel) : AnswerNo;
}

}  // namespace ui
