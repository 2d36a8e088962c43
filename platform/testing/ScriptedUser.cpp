// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/ScriptedUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <variant>

#include "platform/detail/ControlWidgets.h"
#include "platform/detail/DialogImpl.h"
#include "platform/detail/DrawContextImpl.h"
#include "platform/detail/KeyTranslation.h"
#include "platform/detail/Script.h"

namespace ui::test {

namespace {
// Puts the scripted user in the platform's place; done by every script and
// template of tests.
void InstallScriptOfTests();

// Holds the one failure handler of the process, returned by reference so that SetFailureReporter
// can replace it. The default prints the message and aborts. A replacement may return instead,
// which is why the code after a reported failure still picks a fallback answer or ends the dialog.
std::function<void(const std::string&)>& Reporter() {
    static std::function<void(const std::string&)> reporter = [](const std::string& message) {
        std::fprintf(stderr, "Scripted user: %s\n", message.c_str());
        std::fflush(stderr);
        std::abort();
    };
    return reporter;
}

// Returns a reference to the pointer, so the constructor and destructor of ScriptedUser can assign
// through it. It is null while no scripted user lives, and the platform hooks at the end read that
// as "no script runs".
ScriptedUser*& CurrentUser() {
    static ScriptedUser* current = nullptr;
    return current;
}

const char* ButtonsName(Buttons b) {
    switch (b) {
    case Buttons::Ok: return "OK";
    case Buttons::OkCancel: return "OK/Cancel";
    case Buttons::YesNo: return "Yes/No";
    case Buttons::YesNoCancel: return "Yes/No/Cancel";
    case Buttons::RetryCancel: return "Retry/Cancel";
    }
    return "?";
}

// Tells whether a box with these buttons can give this answer. Both Fallback and the check of the
// scripted answer rely on it, so a new button set needs its case here; a value outside the cases
// offers nothing.
bool Offers(Buttons b, Answer a) {
    switch (b) {
    case Buttons::Ok: return a == AnswerOk;
    case Buttons::OkCancel: return a == AnswerOk || a == AnswerCancel;
    case Buttons::YesNo: return a == AnswerYes || a == AnswerNo;
    case Buttons::YesNoCancel: return a == AnswerYes || a == AnswerNo || a == AnswerCancel;
    case Buttons::RetryCancel: return a == AnswerRetry || a == AnswerCancel;
    }
    return false;
}

// The answer to a box nobody expected: Cancel where there is one, else No, else
// OK.
Answer Fallback(Buttons b) {
    if (Offers(b, AnswerCancel)) return AnswerCancel;
    if (Offers(b, AnswerNo)) return AnswerNo;
    return AnswerOk;
}

}  // namespace

// An empty expectedText accepts any text; otherwise the box's text must match it exactly. The
// function whileShown may be empty.
struct MessageStep {
    Answer answer;
    std::string expectedText;
    std::function<void()> whileShown;
};
// A path without a value is a valid answer too: it is handed on as a dialog that gave no file.
struct FileStep {
    bool save;
    std::optional<std::string> path;
};
// The step matches only a dialog with this template id. With an empty act nothing is done to the
// dialog, so it must close by itself or it is reported as left open.
struct DialogStep {
    int templateId;
    std::function<void(DialogDriver&)> act;
};
using Step = std::variant<MessageStep, FileStep, DialogStep>;

struct ScriptedUser::Impl {
    // Steps are matched strictly from the front. One of the wrong kind stays queued when something
    // unexpected comes, so it can still match what comes next.
    std::deque<Step> steps;
    std::vector<ShownMessage> messages;
    std::vector<ShownFileDialog> fileDialogs;
    std::vector<int> dialogsRun;
    std::vector<int> help;
    std::vector<Sound> sounds;

    void Fail(const std::string& message) { Reporter()(message); }

    // Names the front step for failure messages without taking it, for example "dialog 12" for a
    // DialogStep with template id 12. The empty queue must be handled first, since front() needs
    // an element. The last std::get cannot throw, because the two other alternatives have been
    // ruled out by then.
    std::string NextStepName() const {
        if (steps.empty()) return "nothing more";
        const Step& s = steps.front();
        if (auto* m = std::get_if<MessageStep>(&s))
            return "a message box" +
                   (m->expectedText.empty() ? std::string() : " \"" + m->expectedText + "\"");
        if (auto* f = std::get_if<FileStep>(&s))
            return f->save ? "a save file dialog" : "an open file dialog";
        return "dialog " + std::to_string(std::get<DialogStep>(s).templateId);
    }
};

// Installs the hooks before anything can fail, then makes this user the current one. If the
// reporter returns after the complaint about a second user, the newer user takes over.
ScriptedUser::ScriptedUser() : impl_(std::make_unique<Impl>()) {
    InstallScriptOfTests();
    if (CurrentUser()) impl_->Fail("a second scripted user was made while one is active");
    CurrentUser() = this;
}

// Steps left in the queue mean the program never showed what the script was waiting for, so they
// are reported here, with their number and the first one's name.
ScriptedUser::~ScriptedUser() {
    if (!impl_->steps.empty())
        impl_->Fail(std::to_string(impl_->steps.size()) +
                    " scripted step(s) never came, the first: " + impl_->NextStepName());
    // Only the current user clears the pointer; one that has been replaced by a newer user must
    // leave it alone.
    if (CurrentUser() == this) CurrentUser() = nullptr;
}

ScriptedUser& ScriptedUser::AnswerMessage(Answer answer, std::string expectedText,
                                          std::function<void()> whileShown) {
    // Adding a step only queues it; nothing is checked until the program shows something.
    // Returning the user itself lets a test chain its steps in the order they should come.
    impl_->steps.push_back(MessageStep{answer, std::move(expectedText), std::move(whileShown)});
    return *this;
}

ScriptedUser& ScriptedUser::AnswerOpenFile(std::optional<std::string> path) {
    impl_->steps.push_back(FileStep{false, std::move(path)});
    return *this;
}

ScriptedUser& ScriptedUser::AnswerSaveFile(std::optional<std::string> path) {
    impl_->steps.push_back(FileStep{true, std::move(path)});
    return *this;
}

ScriptedUser& ScriptedUser::RunDialog(int templateId, std::function<void(DialogDriver&)> act) {
    impl_->steps.push_back(DialogStep{templateId, std::move(act)});
    return *this;
}

const std::vector<ShownMessage>& ScriptedUser::Messages() const { return impl_->messages; }
const std::vector<ShownFileDialog>& ScriptedUser::FileDialogs() const { return impl_->fileDialogs; }
const std::vector<int>& ScriptedUser::DialogsRun() const { return impl_->dialogsRun; }
const std::vector<int>& ScriptedUser::HelpShown() const { return impl_->help; }
const std::vector<Sound>& ScriptedUser::SoundsPlayed() const { return impl_->sounds; }
bool ScriptedUser::AllStepsTaken() const { return impl_->steps.empty(); }

void ScriptedUser::SetFailureReporter(std::function<void(const std::string&)> reporter) {
    // The new reporter holds for the whole process, beyond the life of any one user, until it is
    // set again. It must be callable: an empty std::function throws when a failure is reported
    // through it.
    Reporter() = std::move(reporter);
}

ScriptedUser* ScriptedUser::Current() { return CurrentUser(); }

// ---- DialogDriver
// ---------------------------------------------------------------------------

namespace {

// The common gate of the driver's control actions: it gives the control only if a user could act
// on it, and otherwise reports why not and returns nullptr, on which the callers do nothing more.
// The action is worded to fit "cannot ... control 5 of dialog 12".
detail::ControlCore* Usable(Dialog& dialog, int id, const char* action) {
    auto& byId = dialog.impl().byId;
    auto it = byId.find(id);
    if (it == byId.end() || !it->second->widget) {
        detail::ReportScriptFailure(
            std::string("cannot ") + action + " control " + std::to_string(id) + " of dialog " +
            std::to_string(dialog.TemplateId()) + ": there is no such control");
        return nullptr;
    }
    QWidget* w = it->second->widget;
    // isHidden looks at the widget's own state, so a control that is merely inside a parent not
    // yet shown passes. isEnabled is also false when a parent is disabled.
    if (w->isHidden() || !w->isEnabled()) {
        detail::ReportScriptFailure(std::string("cannot ") + action + " control " +
                                    std::to_string(id) + " of dialog " +
                                    std::to_string(dialog.TemplateId()) + ": it is " +
                                    (w->isHidden() ? "hidden" : "disabled"));
        return nullptr;
    }
    return it->second;
}

}  // namespace

void DialogDriver::SetText(int id, const std::string& utf8) {
    detail::ControlCore* core = Usable(dialog_, id, "type into");
    if (!core) return;
    if (auto* e = qobject_cast<QLineEdit*>(core->widget.data())) {
        e->setFocus();
        // Selecting everything first makes the insert replace the old text; without it the new
        // text would be added at the cursor. The insert also respects the field's validator and
        // length limit, so the field may end up with less than was asked for.
        e->selectAll();
        e->insert(QString::fromStdString(utf8));  // reports the edit like typing
    } else if (auto* c = qobject_cast<QComboBox*>(core->widget.data()); c && c->isEditable()) {
        c->setFocus();
        c->lineEdit()->selectAll();
        c->lineEdit()->insert(QString::fromStdString(utf8));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(core->widget.data())) {
        p->setFocus();
        p->setPlainText(QString::fromStdString(utf8));
    } else {
        detail::ReportScriptFailure("control " + std::to_string(id) + " takes no typing");
    }
}

void DialogDriver::Click(int id) {
    detail::ControlCore* core = Usable(dialog_, id, "click");
    if (!core) return;
    if (auto* b = qobject_cast<QAbstractButton*>(core->widget.data()))
        b->click();
    else
        detail::ReportScriptFailure("control " + std::to_string(id) + " is a " + core->KindName() +
                                    ", not a button");
}

void DialogDriver::SetCheck(int id, bool checked) {
    detail::ControlCore* core = Usable(dialog_, id, "check");
    if (!core) return;
    auto* b = qobject_cast<QAbstractButton*>(core->widget.data());
    // Clicks only when the state differs, so that the button's click handling runs as for a user.
    // When the state is already right nothing happens and no handler is called.
    if (b && b->isChecked() != checked) b->click();
}

void DialogDriver::Select(int id, int index) {
    detail::ControlCore* core = Usable(dialog_, id, "select in");
    if (!core) return;
    QWidget* w = core->widget;
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (index < 0 || index >= l->count())
            return detail::ReportScriptFailure("list " + std::to_string(id) + " has no item " +
                                               std::to_string(index));
        l->setFocus();
        l->setCurrentRow(index);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (index < 0 || index >= c->count())
            return detail::ReportScriptFailure("combo " + std::to_string(id) + " has no item " +
                                               std::to_string(index));
        c->setFocus();
        // The index is set before the close-up is reported, so a close-up handler already finds
        // the new choice. The popup itself is never opened here, hence the direct call of
        // NotifyCloseUp.
        c->setCurrentIndex(index);
        if (c->isEditable()) c->setEditText(c->itemText(index));
        core->owner->impl().NotifyCloseUp(id);  // the list closes after a choice
    } else if (auto* t = dynamic_cast<detail::TabControlWidget*>(w)) {
        // TabControlWidget declares no Q_OBJECT, so it is found by dynamic_cast and not by
        // qobject_cast like the Qt classes above. The result of choose is not looked at: when the
        // dialog refuses, the old tab simply stays selected.
        detail::TabRows* bar = t->bar();
        if (index < 0 || index >= bar->count())
            return detail::ReportScriptFailure("tab control " + std::to_string(id) +
                                               " has no tab " + std::to_string(index));
        bar->choose(index);  // asks, changes and reports, as a click does
    } else {
        detail::ReportScriptFailure("control " + std::to_string(id) + " has no items to select");
    }
}

void DialogDriver::SelectTreeItem(int id, TreeItem item) {
    detail::ControlCore* core = Usable(dialog_, id, "select in");
    if (!core) return;
    auto* t = qobject_cast<QTreeWidget*>(core->widget.data());
    // The item is looked up by the number the program was given for it, not by its position in the
    // tree. For a control of another kind the cast yields null, which is reported in the same way
    // as an unknown number.
    auto it = core->treeItems.find(item);
    if (!t || it == core->treeItems.end())
        return detail::ReportScriptFailure("tree " + std::to_string(id) + " has no item " +
                                           std::to_string(item));
    t->setFocus();
    t->setCurrentItem(it->second);  // asks the dialog first, as a click does
}

void DialogDriver::Arrow(int id, int delta) {
    detail::ControlCore* core = Usable(dialog_, id, "press the arrow of");
    if (!core) return;
    if (core->kind != res::UpDown)
        return detail::ReportScriptFailure("control " + std::to_string(id) +
                                           " is no up-down control");
    // Goes straight to the dialog's routing without pressing the arrow widgets. Only the sign of
    // delta counts: -5 becomes one step of -1, while 3 and also 0 become one step of +1.
    core->owner->impl().NotifyUpDown(id, delta < 0 ? -1 : +1);
}

void DialogDriver::SlideTo(int id, int pos) {
    detail::ControlCore* core = Usable(dialog_, id, "slide");
    if (!core) return;
    auto* s = qobject_cast<QSlider*>(core->widget.data());
    if (!s) return detail::ReportScriptFailure("control " + std::to_string(id) + " is no slider");
    s->setFocus();
    // QSlider keeps the value inside its range, so 150 on a slider from 0 to 100 sets 100. No
    // mouse is let go here, so the release must be reported separately, after the value is in
    // place.
    s->setValue(pos);
    core->owner->impl().NotifySliderRelease(id);
}

void DialogDriver::PressKey(int key, std::uint32_t modifiers) {
    QWidget* window = dialog_.impl().window ? dialog_.impl().window->window() : nullptr;
    // focusWidget gives the child that would have the focus if the window were active, so it also
    // works for windows that never become active. The call to window() before it matters for child
    // pages, whose own widget is not the top level.
    QWidget* focus = window ? window->focusWidget() : nullptr;
    Dialog::Impl* owner = Dialog::Impl::OfWindow(focus);
    // A child page is a dialog of its own: when the focus lies in one, its key chain handles the
    // stroke, not that of the dialog being driven.
    Dialog::Impl& impl = owner ? *owner : dialog_.impl();
    // The dialog's chain comes first, and only a key it did not use reaches the focused widget as
    // a plain Qt key press. Neither the stroke nor the event carries text, so this suits keys such
    // as arrows, not typing.
    if (!impl.HandleKey(KeyStroke{key, modifiers, {}}, focus) && focus) {
        QKeyEvent press(QEvent::KeyPress, detail::QtKeyOf(key), detail::QtModifiersOf(modifiers));
        QApplication::sendEvent(focus, &press);
    }
}

void DialogDriver::Focus(int id) {
    if (detail::ControlCore* core = Usable(dialog_, id, "focus"))
        core->widget->setFocus(Qt::OtherFocusReason);
}

void DialogDriver::Command(int id) { SendCommand(dialog_, id); }

void DialogDriver::CloseBox() { CloseWindow(dialog_); }

// Ends the dialog directly with the given code, without routing a command or closing the window as
// Command and CloseBox do.
void DialogDriver::End(int code) { dialog_.EndDialog(code); }

// ---- Templates of tests
// ----------------------------------------------------------------------

namespace {
std::vector<const res::DialogTemplate*>& TestTemplates() {
    static std::vector<const res::DialogTemplate*> templates;
    return templates;
}
}  // namespace

TemplateForTests::TemplateForTests(const res::DialogTemplate& t) : template_(t) {
    InstallScriptOfTests();
    // Only the address is kept, so the template must outlive this object. No scripted user is
    // needed: TestTemplate searches this list even when none is active.
    TestTemplates().push_back(&t);
}

TemplateForTests::~TemplateForTests() {
    auto& all = TestTemplates();
    // Removes by address, not by id, so another template registered under the same id stays and
    // becomes visible again.
    all.erase(std::remove(all.begin(), all.end(), &template_), all.end());
}

// ---- Input into created windows
// -------------------------------------------------------------

void ClickAt(Dialog& dialog, int x, int y) {
    QWidget* client = dialog.impl().client;
    if (!client)
        return detail::ReportScriptFailure("dialog " + std::to_string(dialog.TemplateId()) +
                                           " has no window");
    // childAt finds the innermost visible child at the point; empty ground gives null, and the
    // click then goes to the client area itself.
    QWidget* target = client->childAt(x, y);
    if (!target) target = client;
    // Qt expects the position in the target's own coordinates. A click at 50, 40 on a button whose
    // corner is at 30, 30 arrives there as 20, 10.
    const QPointF local = target->mapFrom(client, QPointF(x, y));
    const QPointF global = client->mapToGlobal(QPointF(x, y));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The buttons argument is the state after the event, so it holds the left button for the press
    // and none for the release.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Sends each character as a stroke of its own, with key code 0 and only the text filled in. The
// strokes go to the dialog's key chain alone and are not passed on to the focused widget;
// DialogDriver::SetText is the way to fill a field.
void TypeText(Dialog& dialog, const std::string& utf8) {
    QWidget* window = dialog.impl().window ? dialog.impl().window->window() : nullptr;
    QWidget* focus = window ? window->focusWidget() : nullptr;
    Dialog::Impl* owner = Dialog::Impl::OfWindow(focus);
    Dialog::Impl& impl = owner ? *owner : dialog.impl();
    for (QChar c : QString::fromStdString(utf8))
        impl.HandleKey(KeyStroke{0, 0, QString(c).toStdString()}, focus);
}

void PressKey(Dialog& dialog, int key, std::uint32_t modifiers) {
    DialogDriver driver(dialog);
    QWidget* window = dialog.impl().window ? dialog.impl().window->window() : nullptr;
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (!focus || Dialog::Impl::OfWindow(focus) == nullptr) {
        // Nothing of the dialog has the focus (offscreen windows are never active):
        // the window takes the key.
        if (!dialog.impl().HandleKey(KeyStroke{key, modifiers, {}}, nullptr) &&
            dialog.impl().window) {
            // Reached only if the dialog did not use the key and still has its window. The window
            // is tested after HandleKey because handling a key may close it, and the QPointer then
            // reads null.
            QKeyEvent press(QEvent::KeyPress, detail::QtKeyOf(key),
                            detail::QtModifiersOf(modifiers));
            QApplication::sendEvent(dialog.impl().window, &press);
        }
        return;
    }
    driver.PressKey(key, modifiers);
}

// Sends a command the way the menu would if it has an item for it. A disabled item swallows the
// command, as it does for a user, and the function returns without routing it. Commands with no
// menu item go straight to RouteCommand.
void SendCommand(Dialog& dialog, int command) {
    auto& actions = dialog.impl().menuActions;
    auto it = actions.find(command);
    if (it != actions.end()) {
        if (it->second->isEnabled()) it->second->trigger();
        return;
    }
    dialog.impl().RouteCommand(command);
}

void CloseWindow(Dialog& dialog) {
    if (dialog.impl().window) dialog.impl().window->close();
}

bool GrabClient(Dialog& dialog, const std::string& pngPath) {
    QWidget* client = dialog.impl().client;
    // False when there is no client area or the file could not be written. The picture has the
    // grab's device pixels, so at a scale of 2 it is twice the logical size in each direction.
    return client && client->grab().save(QString::fromStdString(pngPath), "PNG");
}

Colour ClientPixel(Dialog& dialog, int x, int y) {
    QWidget* client = dialog.impl().client;
    if (!client) return 0;
    // x and y are logical pixels. At a scale of 2 the grab of one logical pixel holds 2 by 2
    // device pixels, and the top left one is read. A missing client area gives 0, the same value
    // as black.
    const QImage image = client->grab(QRect(x, y, 1, 1)).toImage();
    return image.isNull() ? 0 : detail::FromQColor(image.pixelColor(0, 0));
}

Colour DevicePixels::At(int x, int y) const {
    // The value for a point outside lies above 0xFFFFFF, so a test can tell it from black,
    // 0x000000.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFF000000;
    // Relies on the pixels being stored row by row: with a width of 300, point 5, 2 is at index
    // 605.
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

DevicePixels GrabClientDevicePixels(Dialog& dialog) {
    QWidget* client = dialog.impl().client;
    if (!client) return {};
    QWidget* window = client->window();
    // Grabs the whole window and cuts the client area out below, so that the client is painted at
    // its real offset in the window. At a fractional scale that offset affects where lines fall on
    // device pixels.
    const QImage image = window->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QPoint origin = (QPointF(client->mapTo(window, QPoint(0, 0))) * dpr).toPoint();
    DevicePixels grabbed;
    // The origin and the size are rounded separately, so their sum can pass the image's edge. At
    // scale 1.5, a client 101 high at y 21 in a window 122 high starts at 31.5, rounded to 32, and
    // measures 151.5, rounded to 152; the image has 183 rows, so only 151 are left and the minimum
    // takes that.
    grabbed.width = std::min(int(std::lround(client->width() * dpr)), image.width() - origin.x());
    grabbed.height =
        std::min(int(std::lround(client->height() * dpr)), image.height() - origin.y());
    for (int y = 0; y < grabbed.height; ++y)
        for (int x = 0; x < grabbed.width; ++x)
            grabbed.pixels.push_back(
                detail::FromQColor(image.pixelColor(origin.x() + x, origin.y() + y)));
    return grabbed;
}

}  // namespace ui::test

// ---- The platform's side
// ----------------------------------------------------------------------

namespace ui::test {
namespace {

// Answers the platform's hooks from the current ScriptedUser and keeps no state of its own, so it
// can stay installed between tests. With no user alive, the hooks for messages, files, help,
// sounds and failures decline.
class ScriptOfTests final : public detail::Script {
public:
    bool Active() override { return ScriptedUser::Current() != nullptr; }

    bool Fail(const std::string& message) override {
        ScriptedUser* user = ScriptedUser::Current();
        if (user) user->impl().Fail(message);
        return user != nullptr;
    }

    const res::DialogTemplate* TestTemplate(int id) override {
        const auto& all = TestTemplates();
        // Searches from the newest registration back, so if two templates have the same id, the
        // one registered last wins.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)->id == id) return *it;
        return nullptr;
    }

    void RunDialog(Dialog& dialog) override {
        // Needs a current user: this hook has no way to decline, so it may be called only while
        // Active() is true.
        auto& impl = ScriptedUser::Current()->impl();
        const int id = dialog.TemplateId();
        impl.dialogsRun.push_back(id);
        auto* step = impl.steps.empty() ? nullptr : std::get_if<DialogStep>(&impl.steps.front());
        if (!step || step->templateId != id) {
            impl.Fail("dialog " + std::to_string(id) + " \"" + dialog.Title() +
                      "\" opened, but the script expected " + impl.NextStepName());
            // The step stays queued, but the dialog must still be ended, as every way out of this
            // method has to leave it closed.
            dialog.EndDialog(2);
            return;
        }
        // The action is moved out before its step is removed, since popping destroys the step. The
        // step must be gone before the action runs: a box or dialog opened by the action has to
        // find the following step at the front.
        auto act = std::move(step->act);
        impl.steps.pop_front();
        dialog.impl().window->show();
        // Focus moves only inside the active window, as on the desktop.
        dialog.impl().window->activateWindow();
        // Delivers the pending show and activation events before the script acts, so that its
        // first focus change or key meets a window already set up.
        QCoreApplication::processEvents();
        DialogDriver driver(dialog);
        if (act) act(driver);
        if (dialog.IsOpen()) {
            impl.Fail("dialog " + std::to_string(id) + " was left open by its script");
            dialog.EndDialog(2);
        }
    }

    std::optional<Answer> Message(const std::string& text, const std::string& title,
                                  Buttons buttons, Icon icon) override {
        ScriptedUser* user = ScriptedUser::Current();
        if (!user) return std::nullopt;
        auto& impl = user->impl();
        // Recorded before any matching, so Messages() also lists boxes the script did not expect.
        impl.messages.push_back({text, title, buttons, icon});
        const std::string shown =
            "message box \"" + title + "\": \"" + text + "\" (" + ButtonsName(buttons) + ")";
        auto* step = impl.steps.empty() ? nullptr : std::get_if<MessageStep>(&impl.steps.front());
        if (!step) {
            impl.Fail("unexpected " + shown + "; the script expected " + impl.NextStepName());
            return Fallback(buttons);
        }
        // Copied because popping destroys the step that the pointer refers to, and removed before
        // whileShown runs, so that anything shown from there is matched against the next step.
        const MessageStep s = *step;
        impl.steps.pop_front();
        if (s.whileShown) s.whileShown();
        // A wrong text is reported, but the step is used up all the same and its answer still
        // counts if the box offers it.
        if (!s.expectedText.empty() && s.expectedText != text)
            impl.Fail(shown + " came where the script expected the text \"" + s.expectedText +
                      "\"");
        if (!Offers(buttons, s.answer)) {
            impl.Fail(shown + " has no button for the scripted answer " +
                      std::to_string(int(s.answer)));
            return Fallback(buttons);
        }
        return s.answer;
    }

    std::optional<std::optional<std::string>>
    FileDialog(bool save, const FileDialogOptions& options) override {
        ScriptedUser* user = ScriptedUser::Current();
        if (!user) return std::nullopt;
        auto& impl = user->impl();
        FileDialogOptions recorded = options;
        // The record lives as long as the scripted user, possibly longer than the owner, so it
        // keeps no pointer to it.
        recorded.owner = nullptr;
        impl.fileDialogs.push_back({save, recorded});
        auto* step = impl.steps.empty() ? nullptr : std::get_if<FileStep>(&impl.steps.front());
        if (!step || step->save != save) {
            impl.Fail(std::string("unexpected ") + (save ? "save" : "open") + " file dialog (\"" +
                      options.filter + "\"); the script expected " + impl.NextStepName());
            // The two levels of optional differ: an outer one without a value means no script
            // answered, while this one says the script answered with no file.
            return std::optional<std::string>();
        }
        std::optional<std::string> path = step->path;
        impl.steps.pop_front();
        return path;
    }

    bool Help(int topicId) override {
        ScriptedUser* user = ScriptedUser::Current();
        if (!user) return false;
        user->impl().help.push_back(topicId);
        return true;
    }

    bool PlaySound(Sound sound) override {
        ScriptedUser* user = ScriptedUser::Current();
        if (!user) return false;
        user->impl().sounds.push_back(sound);
        return true;
    }
};

void InstallScriptOfTests() {
    // Static because the installed pointer is used for the rest of the process. Calling this again
    // only installs the same object once more.
    static ScriptOfTests script;
    detail::InstallScript(&script);
}

}  // namespace
}  // namespace ui::test
