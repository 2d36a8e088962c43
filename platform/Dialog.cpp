// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "platform/Application.h"
#include "platform/Help.h"
#include "platform/ModalWatch.h"
#include "platform/detail/ArtLibrary.h"
#include "platform/detail/Accessibility.h"
#include "platform/detail/ControlWidgets.h"
#include "platform/detail/DrawContextImpl.h"
#include "platform/detail/Script.h"
#include "res/Menu.h"

namespace ui {

using detail::ControlCore;

namespace {

// The desktop's frame around a window is not ours to measure before it is shown, so outer
// rectangles are taken with a classic frame: 3-pixel borders and a caption of 19.
constexpr int kFrameX = 3, kFrameY = 3, kCaption = 19;

// The key under which Build stores the Impl pointer on a dialog's window and OfWindow finds it
// again. It is stored as void*, so nothing but a Dialog::Impl* may be put under this name.
constexpr const char* kDialogProperty = "tavlorexDialog";

// Dialogs open at the moment, innermost last: a new modal dialog sits over the last one.
std::vector<Dialog::Impl*>& OpenDialogs() {
    static std::vector<Dialog::Impl*> open;
    return open;
}

// The client area: shows the last copied surface and the dialog's own painting, takes clicks.
class ClientArea : public QWidget {
public:
    ClientArea(Dialog::Impl& impl, QWidget* parent) : QWidget(parent), impl_(impl) {
        setAutoFillBackground(true);
        // The area takes no focus until the dialog asks for it through SetClientFocusable, so by
        // default Tab passes from control to control.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override { impl_.PaintClient(this); }
    void focusInEvent(QFocusEvent*) override {
        update();
        // After the desktop has been told the client area has the focus: then its cell.
        QMetaObject::invokeMethod(
            this, [this] { detail::TellCurrentCell(impl_); }, Qt::QueuedConnection);
    }
    void focusOutEvent(QFocusEvent*) override { update(); }
    bool event(QEvent* e) override {
        // Tooltips are answered at the mouse position instead of with one fixed text, so the
        // dialog can give a different tip for different places. An empty tip hides one that is
        // still showing from another place.
        if (e->type() != QEvent::ToolTip) return QWidget::event(e);
        auto* help = static_cast<QHelpEvent*>(e);
        const std::string tip = impl_.self.ClientToolTip(help->pos().x(), help->pos().y());
        if (tip.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
        return true;
    }
    // Qt sends moves without a pressed button only while mouse tracking is on, which
    // SetClientCursor switches with its area.
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        impl_.UpdateClientCursor(p.x(), p.y());
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Other buttons do nothing in the client area.
        if (e->button() == Qt::LeftButton) {
            const QPoint p = e->position().toPoint();
            impl_.self.OnLButtonDown(p.x(), p.y());
        }
    }

private:
    Dialog::Impl& impl_;
};

// The top-level window: the close box goes to OnClose.
class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog::Impl& impl, QWidget* parent, Qt::WindowFlags flags)
        : QDialog(parent, flags), impl_(impl) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        // The event is refused in any case, so Qt does not close the window by itself. It goes
        // away when OnClose leads to EndDialog, and a dialog may decline by not ending. Once the
        // dialog is no longer open, OnClose is not called again.
        e->ignore();
        if (impl_.open) impl_.self.OnClose();
    }
    // QDialog itself would reject on Escape and click a default button on Enter. Those keys are
    // handled in HandleKey, with the dialog's own handlers and default button, and must not act a
    // second time here.
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }  // the dialog's own keys are ours
private:
    Dialog::Impl& impl_;
};

}  // namespace

Dialog::Impl::Impl(Dialog& s, int id) : self(s), templateId(id) {}

Dialog::Impl::~Impl() { Destroy(); }

// Climbs from a widget to the nearest dialog that contains it. For a control on a tab page this is
// the child dialog, not the top-level one, because the child's window carries the property too.
// Null when the climb reaches a window without finding one.
Dialog::Impl* Dialog::Impl::OfWindow(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(kDialogProperty);
        if (v.isValid()) return static_cast<Dialog::Impl*>(v.value<void*>());
        if (w->isWindow()) break;  // a message box over a dialog is not part of it
    }
    return nullptr;
}

void Dialog::Impl::Build(QWidget* parentWidget) {
    // A window left from an earlier opening is removed first, so the same dialog can be opened
    // again with fresh controls. The handlers live in maps that Destroy leaves alone, so they
    // survive this.
    Destroy();
    EnsureApplication();
    detail::InstallAccessibility();
    // A test template with this id takes precedence over the program's own.
    tmpl = detail::TestTemplate(templateId);
    if (!tmpl) tmpl = res::FindDialogTemplate(templateId);
    if (!tmpl) detail::ReportMisuse("there is no dialog template " + std::to_string(templateId));
    // Without a template the dialog still gets an empty window of 150 by 80 pixels with a caption
    // and system menu, so the code that follows has a window to work with.
    const int cx = tmpl ? detail::UnitsToPixelsX(tmpl->cx) : 150;
    const int cy = tmpl ? detail::UnitsToPixelsY(tmpl->cy) : 80;
    const std::uint32_t style = tmpl ? tmpl->style : res::Caption | res::SystemMenu;

    // A child dialog has no frame of its own: the client area serves as its window and lies
    // directly in the host widget. It starts hidden, so the owner has to call Show.
    if (isChild) {
        client = new ClientArea(*this, parentWidget);
        window = client;
        client->resize(cx, cy);
        client->hide();
    } else {
        Qt::WindowFlags flags = ((style & res::AppWindow) ? Qt::Window : Qt::Dialog) |
                                Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & res::SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & res::MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
        auto* dlg =
            new DialogWindow(*this, (style & res::AppWindow) ? nullptr : parentWidget, flags);
        dlg->setWindowTitle(QString::fromUtf8(tmpl ? tmpl->title : ""));
        // The main window is an ordinary top-level window; the dialogs over it are modal.
        dlg->setModal(!(style & res::AppWindow));
        auto* layout = new QVBoxLayout(dlg);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Keeps the layout from imposing its own size limits on the window, whose size is set
        // explicitly below.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        window = dlg;
        if (tmpl && tmpl->menuId) {
            BuildMenu(tmpl->menuId);
            layout->setMenuBar(menuBar);
        }
        client = new ClientArea(*this, dlg);
        layout->addWidget(client);
        // The template's height is that of the client area alone, so the menu bar's height is
        // added. For a 300-pixel client and a 22-pixel menu the window is 322 high; ClientRect
        // takes the menu off again.
        const int menuHeight = menuBar ? menuBar->sizeHint().height() : 0;
        dlg->setFixedSize(cx, cy + menuHeight);
    }
    window->setProperty(kDialogProperty, QVariant::fromValue<void*>(this));

    if (!tmpl) return;
    // Controls belong to the group opened by the latest row with the Group style. Rows with the
    // style at positions 1 and 4 of five give the numbers 1, 1, 1, 2, 2; rows before the first
    // such style stay in group 0.
    int group = 0;
    ControlCore* previous = nullptr;
    for (const res::ControlRow& row : tmpl->controls) {
        auto core = detail::CreateControl(*this, row, client);
        if (row.style & res::Group) ++group;
        core->groupIndex = group;
        // An up-down attaches itself to the row just before it in the template, so the order of
        // the rows matters. As the first row it has none.
        if (row.kind == res::UpDown && (row.style & res::AutoBuddy)) core->buddy = previous;
        previous = core.get();
        // The id -1 marks controls that cannot be looked up, and several may share it. Of controls
        // with the same real id the first is the one that Find returns; the others exist but are
        // not reachable by id.
        if (row.id != -1 && !byId.count(row.id)) byId[row.id] = core.get();
        controls.push_back(std::move(core));
    }
    // The first control of a template lies on top of the ones after it (a picture under a list
    // shows only while the list is hidden).
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if ((*it)->widget) (*it)->widget->raise();
}

// Turns the flat list of rows into nested menus. A popup row opens a menu and makes it the
// innermost, an end row closes it, and the rows between go into the innermost open menu. The rows
// File, Open, end, Help would make two top-level entries with Open inside the first.
void Dialog::Impl::BuildMenu(int menuId) {
    const res::MenuResource* menu = res::FindMenu(menuId);
    if (!menu) {
        detail::ReportMisuse("there is no menu " + std::to_string(menuId));
        return;
    }
    menuBar = new QMenuBar(window);
    // Keeps the bar inside the window also on a desktop with a global menu bar, as the window's
    // height includes it.
    menuBar->setNativeMenuBar(false);
    std::vector<QMenu*> stack;
    for (const res::MenuRow& row : menu->rows) {
        const QString text = QString::fromUtf8(row.text);
        if (row.flags & res::MenuPopup) {
            QMenu* sub = stack.empty() ? menuBar->addMenu(text) : stack.back()->addMenu(text);
            stack.push_back(sub);
        } else if (row.flags & res::MenuEndPopup) {
            // An end row too many is ignored, as pop_back on an empty vector is undefined.
            if (!stack.empty()) stack.pop_back();
        } else if (row.flags & res::MenuSeparator) {
            if (!stack.empty()) stack.back()->addSeparator();
        } else {
            QAction* action =
                stack.empty() ? menuBar->addAction(text) : stack.back()->addAction(text);
            if (row.flags & res::MenuChecked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            action->setEnabled(!(row.flags & res::MenuGrayed));
            const int command = row.command;
            // The action is also the context of the connection, so the connection goes when the
            // action does. The command number is copied because the lambda outlives the loop.
            QObject::connect(action, &QAction::triggered, action,
                             [this, command] { RouteCommand(command); });
            // If two items carry the same command, the later one is the one that is enabled,
            // checked and asked about by number.
            menuActions[command] = action;
        }
    }
}

// Safe to repeat: with no window left it just empties what is already empty. Both Build and the
// destructors rely on that.
void Dialog::Impl::Destroy() {
    // Widgets that die may still send signals, such as a lost focus or a changed selection. While
    // the flag is up, RouteCommand and the Notify methods call no handler, so none runs against a
    // half-removed dialog.
    tearingDown = true;
    if (window) delete window.data();
    tearingDown = false;
    // The cores go after the window, because the widgets and their signals may still refer to them
    // while they are being deleted.
    controls.clear();
    byId.clear();
    menuActions.clear();
    window = nullptr;
    client = nullptr;
    menuBar = nullptr;
}

// ---- Routing --------------------------------------------------------------------------------

void Dialog::Impl::RouteCommand(int id) {
    if (tearingDown) return;
    auto it = onCommand.find(id);
    if (it != onCommand.end()) {
        auto handler = it->second;  // a handler may replace itself
        handler();
    } else if (id == 1) {
        self.OnOK();
    } else if (id == 2) {
        self.OnCancel();
    }
}

namespace {
// The shared path of the Notify methods: look up the handler for the control and call it with the
// arguments. For handlers that answer with a bool, a missing handler or a teardown counts as true,
// so a change goes ahead unless somebody refuses it.
template <class Map, class... Args>
auto Call(bool tearingDown, Map& handlers, int id, Args... args) {
    auto it = handlers.find(id);
    using R = decltype(it->second(args...));
    if (tearingDown || it == handlers.end()) {
        if constexpr (std::is_same_v<R, bool>)
            return true;
        else
            return;
    }
    // Called through a copy, since the handler may register a new one for the same id, which would
    // destroy the function while it runs.
    auto handler = it->second;
    return handler(args...);
}
}  // namespace

void Dialog::Impl::NotifyEditChange(int id) { Call(tearingDown, onEditChange, id); }
void Dialog::Impl::NotifySelChange(int id) { Call(tearingDown, onSelChange, id); }
void Dialog::Impl::NotifyCloseUp(int id) { Call(tearingDown, onCloseUp, id); }
void Dialog::Impl::NotifySliderRelease(int id) { Call(tearingDown, onSliderRelease, id); }
// The answer is the handler's own, or true without one. The arrow keys in HandleKey pass through
// here as well, but ignore it.
bool Dialog::Impl::NotifyUpDown(int id, int delta) {
    return Call(tearingDown, onUpDown, id, delta);
}
// Asked before the selection moves, so the tree still has its old selection while the handler
// runs; next is the item about to be selected.
bool Dialog::Impl::NotifyTreeChanging(int id, TreeItem next) {
    return Call(tearingDown, onTreeChanging, id, next);
}
bool Dialog::Impl::NotifyTabChanging(int id) { return Call(tearingDown, onTabChanging, id); }
void Dialog::Impl::NotifyTabChange(int id) { Call(tearingDown, onTabChange, id); }
// The control's id picks the handler, and the handler gets the whole item to draw.
void Dialog::Impl::DrawOwnerItem(const DrawItem& item) {
    Call(tearingDown, onDrawItem, item.controlId, item);
}

// Clears the other radio buttons of the same group and leaves the clicked one as it is. Other
// kinds of control may stand in the group and are skipped.
void Dialog::Impl::ClickRadio(ControlCore& core) {
    for (auto& other : controls) {
        if (other.get() == &core || other->kind != res::RadioButton ||
            other->groupIndex != core.groupIndex)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(other->widget.data())) b->setChecked(false);
    }
}

// An arrow key in a group of radio buttons goes to the group's next (or previous) usable button
// and chooses it, as a click would; the group wraps around.
bool Dialog::Impl::MoveInRadioGroup(ControlCore& from, int delta) {
    // Disabled and hidden buttons are left out, but the starting button stays in regardless,
    // because the step is counted from its place.
    std::vector<ControlCore*> group;
    for (auto& c : controls)
        if (c->kind == res::RadioButton && c->groupIndex == from.groupIndex &&
            (c.get() == &from ||
             (c->widget && c->widget->isEnabled() && c->widget->isVisibleTo(c->widget->window()))))
            group.push_back(c.get());
    const auto at = std::find(group.begin(), group.end(), &from);
    // With nowhere to go the key still counts as handled, so it does not move the focus out of the
    // group.
    if (group.size() < 2 || at == group.end()) return true;
    const std::ptrdiff_t n = std::ssize(group);
    // Adding n before the remainder keeps the left side from going negative: in a group of 3, one
    // step back from place 0 gives (0 - 1 + 3) % 3 = 2, the last button, and one step on from
    // place 2 gives 0.
    ControlCore* next = group[((at - group.begin()) + delta + n) % n];
    auto* button = qobject_cast<QAbstractButton*>(next->widget.data());
    if (!button) return true;
    button->setFocus(Qt::TabFocusReason);
    // A button that is already chosen just takes the focus; clicking it again would run its
    // command handler without a change.
    if (!button->isChecked()) button->click();
    return true;
}

// ---- Keys -----------------------------------------------------------------------------------

Dialog& Dialog::Impl::TopDialog() {
    // Child dialogs are followed up to the one without a parent. Menus, accelerators and the
    // default button are taken from there, also when the focus is on a page.
    Dialog* d = &self;
    while (d->impl().parent) d = d->impl().parent;
    return *d;
}

namespace {
// The program's own control classes turn Enter into Tab; the desktop's controls do not.
bool TurnsEnterIntoTab(const ControlCore& core) {
    // The style is read from the dialog that owns the control, so a page and the dialog around it
    // may differ.
    const res::DialogTemplate* t = core.owner ? core.owner->impl().tmpl : nullptr;
    return t && (t->style & res::EnterMovesFocus) && core.kind != res::PushButton &&
           core.kind != res::UpDown && core.kind != res::TabControl;
}
}  // namespace

bool Dialog::Impl::IsAccelerator(KeyStroke stroke) {
    Dialog& top = TopDialog();
    const res::AcceleratorTable* table = top.impl().accelerators;
    // Without a table no key is an accelerator, and the dialog is not asked.
    if (!table) return false;
    top.PreTranslateKey(stroke);
    for (const res::AcceleratorRow& row : table->rows)
        if (row.key == stroke.key && row.modifiers == stroke.modifiers) return true;
    return false;
}

// Offers a key to its takers in a fixed order: the client area if it has the focus,
// PreTranslateKey, the accelerator table, and last the standard dialog keys. The first to take it
// ends the search. True means the key is used up; false leaves it to the focused widget.
bool Dialog::Impl::HandleKey(KeyStroke stroke, QWidget* focus) {
    Dialog& top = TopDialog();
    if (focus && focus == top.impl().client && top.OnClientKey(stroke)) return true;
    if (stroke.key == 0) return false;  // a character without a key code: only for the client
    if (top.PreTranslateKey(stroke)) return true;

    if (const res::AcceleratorTable* table = top.impl().accelerators) {
        for (const res::AcceleratorRow& row : table->rows) {
            if (row.key != stroke.key || row.modifiers != stroke.modifiers) continue;
            // A command whose menu item is greyed is not sent.
            auto it = top.impl().menuActions.find(row.command);
            // The key is used up even when the command is greyed, so it does not end up as input
            // in the focused control. A command without a menu item has nothing to grey it and is
            // sent.
            if (it == top.impl().menuActions.end() || it->second->isEnabled())
                top.impl().RouteCommand(row.command);
            return true;
        }
    }

    ControlCore* core = detail::CoreOf(focus);
    // Help and arrow keys go to the dialog that owns the focused control, which may be a page
    // inside this one. Without such a control this dialog stands in.
    Dialog::Impl& owner = core && core->owner ? core->owner->impl() : *this;
    // Shift does not count: Shift+Enter acts as Enter, while Ctrl or Alt with one of the keys
    // below leaves it unhandled.
    const bool plain = (stroke.modifiers & (res::ModCtrl | res::ModAlt)) == 0;
    switch (stroke.key) {
    case res::KeyEnter:
        if (!plain) return false;
        if (core && focus && TurnsEnterIntoTab(*core)) {
            // The focused widget gets a Tab press in place of Enter, so Qt's own focus order
            // decides where the focus goes.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(focus, &tab);
        } else if (core && core->kind == res::PushButton) {
            // Enter on a focused push button presses that button and not the default one. A
            // disabled button does nothing, but the key is still used up.
            if (auto* b = qobject_cast<QAbstractButton*>(core->widget.data()); b && b->isEnabled())
                b->click();
        } else {
            // Command 1 is the default unless a push button has the DefaultButton style; if
            // several have it, the last one in the template counts.
            int defaultId = 1;
            for (auto& c : top.impl().controls)
                if (c->kind == res::PushButton && (c->style & res::DefaultButton))
                    defaultId = c->id;
            ControlCore* def =
                top.impl().byId.count(defaultId) ? top.impl().byId[defaultId] : nullptr;
            // A disabled default button blocks the command, as a click on it would. If the dialog
            // has no control with that id, the command is sent all the same, so Enter can reach
            // OnOK without an OK button.
            if (!def || (def->widget && def->widget->isEnabled()))
                top.impl().RouteCommand(defaultId);
        }
        return true;
    case res::KeyEscape:
        if (!plain) return false;
        // Goes through RouteCommand like a Cancel button, so a handler for command 2 sees Escape
        // too.
        top.impl().RouteCommand(2);
        return true;
    case res::KeyF1: {
        if (!plain) return false;
        const int topic = core ? owner.self.HelpTopicFor(core->id) : 0;
        // Topic 0 means there is no help for the control, and the key stays free for others.
        if (topic == 0) return false;
        ShowHelpTopic(topic);
        return true;
    }
    case res::KeyLeft:
    case res::KeyRight:
        if (!plain || !core || core->kind != res::RadioButton) return false;
        return owner.MoveInRadioGroup(*core, stroke.key == res::KeyLeft ? -1 : +1);
    case res::KeyUp:
    case res::KeyDown: {
        if (!plain || !core) return false;
        // Up is -1 and Down +1, for the step to the previous or next radio button and for the
        // delta that an up-down handler receives.
        const int delta = stroke.key == res::KeyUp ? -1 : +1;
        if (core->kind == res::RadioButton) return owner.MoveInRadioGroup(*core, delta);
        if (core->kind == res::UpDown && (core->style & res::ArrowKeys)) {
            owner.NotifyUpDown(core->id, delta);
            return true;
        }
        // The focus is usually in the edit beside the arrows, so an up-down attached to the
        // focused control gets the key. Without the ArrowKeys style the key stays with the control
        // itself.
        for (auto& c : owner.controls) {
            if (c->kind == res::UpDown && c->buddy == core && (c->style & res::ArrowKeys)) {
                owner.NotifyUpDown(c->id, delta);
                return true;
            }
        }
        return false;
    }
    default: return false;
    }
}

// ---- Painting -------------------------------------------------------------------------------

void Dialog::Impl::PaintClient(QWidget* on) {
    QPainter painter(on);
    // The copied surface lands on whole device pixels, pixel for pixel.
    if (!shownImage.isNull())
        painter.drawImage(detail::LogicalPoint(painter, detail::DevicePoint(painter, shownAt)),
                          shownImage);
    {
        // The block ends the draw context before the same painter is used again for the frame.
        auto dc = detail::MakeDrawContext(painter);
        self.OnPaint(*dc);
    }
    // The frame needs both the focus and a rectangle with a width, so a dialog switches it off
    // with an empty rectangle. The note depends on it and does not show without the frame.
    if (on->hasFocus() && focusFrame.Width() > 0) {
        // The style's own focus frame is too faint on a board's dark squares: a thick frame
        // in the desktop's highlight colour shows on light and dark alike.
        painter.setPen(QPen(on->palette().color(QPalette::Highlight), 3));
        painter.setBrush(Qt::NoBrush);
        // The 3-pixel pen is centred on the line, so the rectangle is drawn in to keep the whole
        // stroke inside. For a frame from 0 to 48 the lines lie at 2 and 45 and cover 1 to 3 and
        // 44 to 46, within the pixels 0 to 47.
        painter.drawRect(
            QRect(focusFrame.left, focusFrame.top, focusFrame.Width(), focusFrame.Height())
                .adjusted(2, 2, -3, -3));
        if (!clientNote.isEmpty()) PaintClientNote(painter, *on);
    }
}

// In the colours of a tooltip, so that it reads as help over the picture and not as part of it.
void Dialog::Impl::PaintClientNote(QPainter& painter, const QWidget& on) {
    const QFontMetrics metrics(on.font());
    const QSize size(metrics.horizontalAdvance(clientNote) + 8, metrics.height() + 4);
    // Starts at the frame's left edge and is pushed left if it would run off the right side. In a
    // client 400 wide, a 120-pixel note for a frame at 350 starts at 280. The inner max keeps the
    // upper limit from going below 0 when the note is wider than the client, as clamp requires.
    const int x = std::clamp(focusFrame.left, 0, std::max(0, on.width() - size.width()));
    // The note goes below the frame if it fits there, otherwise above. In a client 300 high, a
    // 20-pixel note for a frame from 252 to 300 would end at 320, so it starts at 252 - 20 = 232.
    const int y = focusFrame.bottom + size.height() <= on.height() ? focusFrame.bottom
                                                                   : focusFrame.top - size.height();
    const QRect box(QPoint(x, y), size);
    const QPalette& palette = on.palette();
    painter.fillRect(box, palette.color(QPalette::ToolTipBase));
    painter.setPen(palette.color(QPalette::ToolTipText));
    // drawRect with a thin pen reaches one pixel past the width and height, so the outline is made
    // one smaller to stay on the filled box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setFont(on.font());
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, clientNote);
}

namespace detail {

void ShowImageInDialog(Dialog& dialog, const QImage& image, int x, int y) {
    Dialog::Impl& impl = dialog.impl();
    impl.shownImage = image;
    impl.shownAt = QPoint(x, y);
    // A visible client is painted before this returns, so the image appears even if the event loop
    // is busy. A hidden one keeps the image for its next paint.
    if (impl.client && impl.client->isVisible()) impl.client->repaint();
}

}  // namespace detail

// ---- Dialog ---------------------------------------------------------------------------------

Dialog::Dialog(int templateId) : impl_(std::make_unique<Impl>(*this, templateId)) {}

Dialog::~Dialog() {
    impl_->Destroy();  // while the dialog's own handlers are gone: the guard keeps them silent
    auto& open = OpenDialogs();
    // The list holds plain pointers, so the entry has to go with the dialog; otherwise the next
    // dialog to open could take a dead one as its parent.
    open.erase(std::remove(open.begin(), open.end(), impl_.get()), open.end());
}

namespace detail {
void ActivateTopDialog() {
    const auto& open = OpenDialogs();
    // From the innermost outwards, passing over dialogs whose window is missing or hidden, such as
    // one that is still being set up.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        QWidget* w = (*it)->window ? (*it)->window->window() : nullptr;
        if (w && w->isVisible()) {
            w->activateWindow();
            return;
        }
    }
}
}  // namespace detail

namespace {
// Follows the order of the template. It tests isHidden, the control's own flag, because in
// RunModal the window is not on screen yet and isVisible would be false for all of its controls.
void FocusFirstControl(Dialog::Impl& impl) {
    for (auto& c : impl.controls) {
        QWidget* w = c->widget;
        if (w && !w->isHidden() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
}  // namespace

// Builds the window on top of the open dialogs and runs OnInitDialog; returns its answer.
bool Dialog::OpenTopLevel() {
    EnsureApplication();
    auto& open = OpenDialogs();
    impl_->isChild = false;
    // The parent is taken before this dialog joins the list, or it would become its own parent.
    // The first dialog gets none.
    impl_->Build(open.empty() ? nullptr : open.back()->window.data());
    impl_->open = true;
    // Reset before OnInitDialog, since that may already call EndDialog; resetting afterwards would
    // lose its code.
    impl_->ended = false;
    impl_->endCode = -1;
    open.push_back(impl_.get());
    return OnInitDialog();
}

int Dialog::RunModal() {
    auto& open = OpenDialogs();
    // Over another window it is one of the program's modal windows; the main window's own
    // loop is not.
    std::optional<detail::ModalScope> modal;
    // Tested before OpenTopLevel, which adds this dialog to the list; after it the list would not
    // be empty even for the main window.
    if (!open.empty()) modal.emplace();
    const bool setFocus = OpenTopLevel();
    // OnInitDialog returns true to have the first control focused and false when it has set the
    // focus itself. If it ended the dialog, the loop below is skipped and the window is not shown.
    if (setFocus && !impl_->ended) FocusFirstControl(*impl_);
    if (!impl_->ended) {
        if (detail::ScriptActive()) {
            detail::RunScriptedDialog(*this);
        } else {
            // Tells EndDialog that a loop is waiting and has to be stopped through QDialog::done.
            // Scripted runs have no such loop and leave the flag down.
            impl_->inModalLoop = true;
            auto* window = static_cast<QDialog*>(impl_->window.data());
            if (window->isModal()) {
                window->exec();
            } else {
                // exec() would make the window modal; the main window runs its loop unflagged.
                QEventLoop loop;
                // done() emits finished, which stops this loop, so EndDialog can treat both kinds
                // of window alike. The connection is made before the window is shown, so no early
                // end is missed.
                QObject::connect(window, &QDialog::finished, &loop, &QEventLoop::quit);
                window->show();
                loop.exec();
            }
            impl_->inModalLoop = false;
        }
    }
    // After EndDialog inside a loop the entry is still in the list and is removed here. The window
    // is hidden and not deleted, so its controls can still be read after RunModal returns.
    open.erase(std::remove(open.begin(), open.end(), impl_.get()), open.end());
    if (impl_->window) impl_->window->hide();
    impl_->open = false;
    // A loop that stopped without EndDialog counts as cancelled, with 2 as the code, the same
    // number that RouteCommand takes to OnCancel.
    if (!impl_->ended) impl_->endCode = 2;
    impl_->ended = true;
    return impl_->endCode;
}

// Opens the dialog without a loop of its own and returns at once. If OnInitDialog has ended it,
// the window is not shown.
void Dialog::Create() {
    const bool setFocus = OpenTopLevel();
    if (!impl_->ended) {
        impl_->window->show();
        if (setFocus) FocusFirstControl(*impl_);
    }
}

void Dialog::CreateChild(Dialog& parent, int hostId, int x, int y) {
    impl_->isChild = true;
    impl_->parent = &parent;
    // Host 0 means the parent's client area. A host id that is not found is reported and the
    // client area is used instead, so the child gets a window in any case.
    QWidget* host = parent.impl().client;
    if (hostId != 0) {
        auto it = parent.impl().byId.find(hostId);
        if (it != parent.impl().byId.end() && it->second->widget)
            host = it->second->widget;
        else
            detail::ReportMisuse("dialog " + std::to_string(parent.TemplateId()) +
                                 " has no control " + std::to_string(hostId));
    }
    // The parent's window must already exist, as its client area or control becomes the parent
    // widget here.
    impl_->Build(host);
    impl_->window->move(x, y);
    impl_->open = true;
    impl_->ended = false;
    impl_->endCode = -1;
    // The answer is not used: a child leaves the focus where it is. It does not join the list of
    // open dialogs either, so it is not taken as the parent of a later modal dialog.
    OnInitDialog();
}

void Dialog::EndDialog(int code) {
    // The state is set before the window is touched, because hiding it or stopping the loop can
    // bring events that ask whether the dialog is open.
    impl_->endCode = code;
    impl_->ended = true;
    impl_->open = false;
    if (!impl_->window) return;
    if (impl_->inModalLoop) {
        // Stops the loop in RunModal, which then takes the dialog off the list. Outside a loop
        // nobody else would do it, so the other branch hides the window and removes the entry
        // itself.
        static_cast<QDialog*>(impl_->window.data())->done(code);
    } else {
        impl_->window->hide();
        auto& open = OpenDialogs();
        open.erase(std::remove(open.begin(), open.end(), impl_.get()), open.end());
    }
}

bool Dialog::IsOpen() const { return impl_->open; }
// -1 as long as the dialog has not ended, so a dialog that ends with -1 cannot be told from one
// that is still open.
int Dialog::EndCode() const { return impl_->ended ? impl_->endCode : -1; }
int Dialog::TemplateId() const { return impl_->templateId; }

// One handler per id: a second call replaces the first. The handler has to be callable, because an
// empty function still counts as registered and throws when it is called. Handlers may be set
// before the window is built.
void Dialog::HandleCommand(int id, std::function<void()> h) { impl_->onCommand[id] = std::move(h); }
void Dialog::HandleEditChange(int id, std::function<void()> h) {
    impl_->onEditChange[id] = std::move(h);
}
void Dialog::HandleSelChange(int id, std::function<void()> h) {
    impl_->onSelChange[id] = std::move(h);
}
void Dialog::HandleCloseUp(int id, std::function<void()> h) { impl_->onCloseUp[id] = std::move(h); }
void Dialog::HandleSliderRelease(int id, std::function<void()> h) {
    impl_->onSliderRelease[id] = std::move(h);
}
// The bool answers of this handler and of the tree and tab ones below travel back through Call to
// whoever sent the notification.
void Dialog::HandleUpDownDelta(int id, std::function<bool(int)> h) {
    impl_->onUpDown[id] = std::move(h);
}
void Dialog::HandleTreeSelChanging(int id, std::function<bool(TreeItem)> h) {
    impl_->onTreeChanging[id] = std::move(h);
}
void Dialog::HandleTabChanging(int id, std::function<bool()> h) {
    impl_->onTabChanging[id] = std::move(h);
}
void Dialog::HandleTabChange(int id, std::function<void()> h) {
    impl_->onTabChange[id] = std::move(h);
}
void Dialog::HandleDrawItem(int id, std::function<void(const DrawItem&)> h) {
    impl_->onDrawItem[id] = std::move(h);
}

// Looks up a control by id and checks its kind before it is wrapped in a typed handle. An unknown
// id or wrong kind is reported and gives null, and a handle with a null core does nothing, so the
// caller needs no test of its own. The ids exist only once Build has run.
ControlCore* Dialog::Impl::Find(int id, res::ControlKind kind, const char* kindName,
                                bool anyButton) {
    auto it = byId.find(id);
    if (it == byId.end()) {
        detail::ReportMisuse("dialog " + std::to_string(templateId) + " has no control " +
                             std::to_string(id) + (window ? "" : " (its window is not made yet)"));
        return nullptr;
    }
    ControlCore* core = it->second;
    // With anyButton these four kinds pass as one, as their handle class is the same, and the kind
    // argument is not looked at.
    const bool buttonLike = core->kind == res::PushButton || core->kind == res::CheckBox ||
                            core->kind == res::RadioButton || core->kind == res::GroupBox;
    if (kindName && !(anyButton ? buttonLike : core->kind == kind)) {
        detail::ReportMisuse("control " + std::to_string(id) + " of dialog " +
                             std::to_string(templateId) + " is a " + core->KindName() + ", not " +
                             kindName);
        return nullptr;
    }
    return core;
}

// Without a kind name Find skips the check, so StaticText only fills the place and a control of
// any kind is returned.
Control Dialog::GetControl(int id) { return Control(impl_->Find(id, res::StaticText, nullptr)); }
Button Dialog::GetButton(int id) {
    return Button(impl_->Find(id, res::PushButton, "a button", true));
}
Edit Dialog::GetEdit(int id) { return Edit(impl_->Find(id, res::Edit, "an edit")); }
ListBox Dialog::GetListBox(int id) { return ListBox(impl_->Find(id, res::ListBox, "a list box")); }
ComboBox Dialog::GetComboBox(int id) {
    return ComboBox(impl_->Find(id, res::ComboBox, "a combo box"));
}
Slider Dialog::GetSlider(int id) { return Slider(impl_->Find(id, res::Slider, "a slider")); }
UpDown Dialog::GetUpDown(int id) {
    return UpDown(impl_->Find(id, res::UpDown, "an up-down control"));
}
TreeView Dialog::GetTreeView(int id) {
    return TreeView(impl_->Find(id, res::TreeView, "a tree view"));
}
TabControl Dialog::GetTabControl(int id) {
    return TabControl(impl_->Find(id, res::TabControl, "a tab control"));
}

int Dialog::FocusedControlId() const {
    ControlCore* core =
        impl_->window ? detail::CoreOf(impl_->window->window()->focusWidget()) : nullptr;
    // A control on a child page belongs to that page's dialog, so the outer dialog answers 0 for
    // it, as it does when nothing is focused.
    return core && core->owner == this ? core->id : 0;
}

void Dialog::NameControls(std::initializer_list<ControlName> names) {
    for (const ControlName& c : names) {
        Control control = GetControl(c.id);
        control.SetAccessibleName(c.name, c.description);
        // With the tooltip flag the name doubles as the tooltip text.
        if (c.tooltip) control.SetToolTip(c.name);
    }
}

void Dialog::SetClientFocusable(bool focusable) {
    if (impl_->client) impl_->client->setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
}

void Dialog::SetClientFocus() {
    if (impl_->client) impl_->client->setFocus(Qt::TabFocusReason);
}

void Dialog::FocusNoControl() {
    // Giving the focus to the window itself takes it away from the control that had it.
    if (impl_->window) impl_->window->window()->setFocus(Qt::OtherFocusReason);
}

bool Dialog::ClientHasFocus() const {
    // Asks for the window's own focus widget, so the answer holds while another window is active;
    // PaintClient uses hasFocus() instead and draws the frame only in the active one.
    return impl_->client && impl_->client->window()->focusWidget() == impl_->client;
}

void Dialog::SetClientFocusFrame(const Rect& frame) {
    impl_->focusFrame = frame;
    if (impl_->client) impl_->client->update();
}

void Dialog::SetClientNote(const std::string& utf8) {
    impl_->clientNote = QString::fromStdString(utf8);
    if (impl_->client) impl_->client->update();
}

void Dialog::SetClientGrid(int rows, int columns, const std::string& name,
                           const std::string& description) {
    // The grid is replaced as a whole, but the current cell is carried over, so setting a new size
    // or name does not lose the place. The cell is not checked against the new size.
    impl_->grid = {rows, columns, name, description, impl_->grid.current, {}};
    detail::TellChangedCells(*impl_);
}

void Dialog::SetClientCurrentCell(int cell) {
    // Setting the same cell again tells nothing, so a screen reader does not repeat itself when a
    // dialog sets it on every repaint.
    if (impl_->grid.current == cell) return;
    impl_->grid.current = cell;
    detail::TellCurrentCell(*impl_);
}

void Dialog::ClientCellsChanged() { detail::TellChangedCells(*impl_); }

void Dialog::Announce(const std::string& text) {
    // The text is stored before it is told, since only the dialog is passed on and the text has to
    // be found in it.
    impl_->announcement = text;
    detail::TellAnnouncement(*impl_);
}

void Dialog::SetClientCursor(int cursorId, const Rect& area) {
    impl_->areaCursorId = cursorId;
    impl_->cursorArea = area;
    QWidget* client = impl_->client;
    if (!client) return;
    // The cursor follows the mouse only while there is an area to watch.
    client->setMouseTracking(cursorId != 0);
    // The cursor is worked out at once for the place where the mouse is now; otherwise a new area
    // under a resting mouse would show only after the next move.
    const QPoint at = client->mapFromGlobal(QCursor::pos());
    impl_->UpdateClientCursor(at.x(), at.y());
}

int Dialog::ClientCursorAt(int x, int y) const {
    // 0 stands for the ordinary cursor, also inside the area when its cursor id is 0.
    return impl_->cursorArea.Contains(x, y) ? impl_->areaCursorId : 0;
}

void Dialog::Impl::UpdateClientCursor(int x, int y) {
    if (!client) return;
    const int id = self.ClientCursorAt(x, y);
    // Mouse moves come in quick succession, so Qt is called only when the cursor really changes,
    // as on crossing the edge of the area.
    if (id == shownCursorId) return;
    shownCursorId = id;
    if (id != 0)
        client->setCursor(detail::CursorShape(id));
    else
        client->unsetCursor();
}

void Dialog::SetTitle(const std::string& utf8) {
    if (impl_->window) impl_->window->setWindowTitle(QString::fromStdString(utf8));
}

std::string Dialog::Title() const {
    return impl_->window ? impl_->window->windowTitle().toStdString() : std::string();
}

void Dialog::SetIcon(int iconId) {
    if (!impl_->window) return;
    QIcon icon;
    // The icon is supplied at both scales, so Qt can choose the sharper picture on a screen with a
    // high pixel ratio.
    icon.addPixmap(detail::IconPixmap(iconId, 1.0));
    icon.addPixmap(detail::IconPixmap(iconId, 2.0));
    impl_->window->setWindowIcon(icon);
}

// For a top-level dialog, width and height include the assumed frame, which is taken off for Qt:
// 206 by 125 gives contents of 200 by 100. WindowRect adds the same amounts back, so the two must
// change together. A child has no frame and takes the numbers as they are, relative to its host.
void Dialog::MoveWindow(int x, int y, int width, int height) {
    QWidget* w = impl_->window;
    if (!w) return;
    if (impl_->isChild) {
        w->setGeometry(x, y, width, height);
        return;
    }
    // At least one pixel is kept on each side, so a size smaller than the frame does not turn
    // negative.
    const QSize content(std::max(1, width - 2 * kFrameX),
                        std::max(1, height - 2 * kFrameY - kCaption));
    // The window has a fixed size, so a plain resize would be held to the old one. Size and place
    // are set only where they differ, which spares needless resize and move events.
    if (w->size() != content) w->setFixedSize(content);
    if (w->pos() != QPoint(x, y)) w->move(x, y);
}

Rect Dialog::WindowRect() const {
    QWidget* w = impl_->window;
    if (!w) return {};
    if (impl_->isChild) return {w->x(), w->y(), w->x() + w->width(), w->y() + w->height()};
    return {w->x(), w->y(), w->x() + w->width() + 2 * kFrameX,
            w->y() + w->height() + 2 * kFrameY + kCaption};
}

Rect Dialog::ClientRect() const {
    QWidget* c = impl_->client;
    if (!c) return {};
    // Before the window is laid out the client takes the window's room below the menu.
    const int menu = impl_->menuBar ? impl_->menuBar->sizeHint().height() : 0;
    // Qt lays the client out when the window is first shown, and until then its own size says
    // little. The window's size less the menu bar is what it will get, so OnInitDialog can already
    // rely on the result. A child's client is its window and has its size from Build.
    const QSize size =
        impl_->isChild || c->isVisible() ? c->size() : impl_->window->size() - QSize(0, menu);
    return {0, 0, size.width(), size.height()};
}

void Dialog::CenterWindow() {
    QWidget* w = impl_->window;
    // A child is placed by its host and is not centred.
    if (!w || impl_->isChild) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const Rect outer = WindowRect();
    // Centres the outer rectangle in the primary screen's free area, without the taskbar. A 206 by
    // 125 window in an area of 1920 by 1040 lands 857 from its left and 457 from its top. The
    // area's own corner is added, as it need not be at 0, 0.
    w->move(area.x() + (area.width() - outer.Width()) / 2,
            area.y() + (area.height() - outer.Height()) / 2);
}

void Dialog::Show(bool visible) {
    if (impl_->window) impl_->window->setVisible(visible);
}

// Reads the window's own flag, so a page counts as shown even while the dialog around it is not on
// screen yet.
bool Dialog::IsVisible() const { return impl_->window && !impl_->window->isHidden(); }

void Dialog::RepaintNow() {
    if (impl_->client && impl_->client->isVisible()) impl_->client->repaint();
}

void Dialog::EnableMenuItem(int command, bool enabled) {
    auto it = impl_->menuActions.find(command);
    // Also decides whether the command's accelerator works, as HandleKey looks at the same action.
    // Commands without a menu item are ignored.
    if (it != impl_->menuActions.end()) it->second->setEnabled(enabled);
}

bool Dialog::IsMenuItemEnabled(int command) const {
    auto it = impl_->menuActions.find(command);
    return it != impl_->menuActions.end() && it->second->isEnabled();
}

void Dialog::CheckMenuItem(int command, bool checked) {
    auto it = impl_->menuActions.find(command);
    if (it == impl_->menuActions.end()) return;
    // An item can be checked only while it has its mark. If unmarked items stayed checkable, Qt
    // would put a mark on them at a click, before the program has decided anything.
    it->second->setCheckable(checked);
    it->second->setChecked(checked);
}

bool Dialog::IsMenuItemChecked(int command) const {
    auto it = impl_->menuActions.find(command);
    return it != impl_->menuActions.end() && it->second->isChecked();
}

void Dialog::LoadAccelerators(int tableId) {
    // The latest table replaces the earlier one. An unknown id is reported and leaves the dialog
    // with no accelerators. HandleKey reads the table of the top-level dialog, so one loaded by a
    // child page has no effect there.
    impl_->accelerators = res::FindAccelerators(tableId);
    if (!impl_->accelerators)
        detail::ReportMisuse("there is no accelerator table " + std::to_string(tableId));
}

void Dialog::SetHelpTopics(std::initializer_list<std::pair<int, int>> table) {
    // Adds to the topics already set; a control listed again gets the new topic.
    for (const auto& [control, topic] : table) impl_->helpTopics[control] = topic;
}

int Dialog::HelpTopicFor(int controlId) const {
    auto it = impl_->helpTopics.find(controlId);
    // An entry ends the search even if its topic is 0, so a page can switch off the help that its
    // parent would give for the same id. Ids without an entry are passed up through the parents,
    // and at the top the answer is 0.
    if (it != impl_->helpTopics.end()) return it->second;
    return impl_->parent ? impl_->parent->HelpTopicFor(controlId) : 0;
}

}  // namespace ui
