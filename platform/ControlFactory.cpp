// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/detail/ArtLibrary.h"
#include "platform/detail/ControlWidgets.h"

namespace ui::detail {

namespace {

// Turns the rows of a dialog template into live Qt widgets. CreateControl makes the ControlCore,
// converts the row's rectangle to pixels, and has the maker for the row's kind build, connect and
// place the widget. The core's address is then stored on the widget under this property, which is
// how CoreOf gets from a widget back to its control. The signal handlers hold plain pointers to
// the dialog and often to the core, so both must outlive the widget's signals. Where a Qt signal
// also fires for changes made by code, the handler checks the core's settingFromCode first.
constexpr const char* kCoreProperty = "tavlorexControl";

// Static texts and group boxes show "&" as the desktop does: "&&" is one ampersand, a single
// one only marks a mnemonic.
QString WithoutMnemonics(const QString& text) {
    // "R&&D" gives "R&D" and "&Name" gives "Name"; a lone "&" at the end is dropped too.
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                out += QLatin1Char('&'), ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// What a maker needs to build the widget of one template row.
struct Making {
    // A Making lives only while CreateControl runs its maker, so signal handlers capture pointers
    // to the dialog and core, or a copy of the id, and never the Making itself.
    Dialog::Impl& dialog;
    const res::ControlRow& row;
    ControlCore& core;
    QWidget* parent;
    QRect rect;  // the row's rectangle in pixels
    QString text;

    // True when at least one of the given bits is set, so a mask of several styles asks for any of
    // them.
    bool Has(std::uint32_t style) const { return (row.style & style) != 0; }
};

// The widget at the row's rectangle.
QWidget* Placed(QWidget* w, const Making& m) {
    w->setGeometry(m.rect);
    return w;
}

// A check box or radio button in a row lower than its box grows around the row's middle, so
// that the whole box shows.
QWidget* PlacedAroundBox(QAbstractButton* b, const Making& m, QStyle::PixelMetric box) {
    // With a box of 13 pixels and a row of 10, grow is 3: the top moves up 1 and the bottom down
    // 2. A row that is already high enough keeps its rectangle.
    const int need = b->style()->pixelMetric(box, nullptr, b);
    const int grow = std::max(0, need - m.rect.height());
    b->setGeometry(m.rect.adjusted(0, -grow / 2, 0, grow - grow / 2));
    return b;
}

// A click on the button is the command of its id.
void SendsCommand(QAbstractButton* b, const Making& m) {
    // clicked comes from the user or from click(), not from setChecked(), so setting a check mark
    // from code sends no command.
    QObject::connect(b, &QAbstractButton::clicked, b,
                     [d = &m.dialog, id = m.row.id] { d->RouteCommand(id); });
}

// Each maker builds the widget of its control kind, connects its notifications and places it.

QWidget* MakePushButton(const Making& m) {
    auto* b = new QPushButton(m.parent);
    // Qt makes push buttons in a QDialog auto-default, which would let the default move with the
    // focus; here the template alone picks it.
    b->setAutoDefault(false);
    b->setDefault(m.Has(res::DefaultButton));
    if (m.Has(res::Bitmap))
        b->setIconSize(QSize(m.rect.width() - 4, m.rect.height() - 4));
    else
        b->setText(m.text);
    // In a window with a menu the menu's mnemonics come first.
    if (m.dialog.tmpl && m.dialog.tmpl->menuId) b->setShortcut(QKeySequence());
    SendsCommand(b, m);
    return Placed(b, m);
}

QWidget* MakeCheckBox(const Making& m) {
    auto* b = new QCheckBox(m.text, m.parent);
    SendsCommand(b, m);
    return PlacedAroundBox(b, m, QStyle::PM_IndicatorHeight);
}

QWidget* MakeRadioButton(const Making& m) {
    auto* b = new RadioButtonWidget(m.text, m.parent);
    // Qt would otherwise make all radio buttons under the same parent exclude one another.
    // ClickRadio handles the click instead, and runs before the command so that the dialog's
    // handler comes after it.
    b->setAutoExclusive(false);
    QObject::connect(b, &QRadioButton::clicked, b, [d = &m.dialog, c = &m.core] {
        d->ClickRadio(*c);
        d->RouteCommand(c->id);
    });
    return PlacedAroundBox(b, m, QStyle::PM_ExclusiveIndicatorHeight);
}

QWidget* MakeGroupBox(const Making& m) {
    auto* g = new GroupBoxWidget(WithoutMnemonics(m.text), m.Has(res::Centred), m.parent);
    // The box is a sibling of the controls it frames, not their parent, so without this it could
    // take clicks meant for them.
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
    g->setFocusPolicy(Qt::NoFocus);
    return Placed(g, m);
}

QWidget* MakeStaticText(const Making& m) {
    auto* l = new QLabel(WithoutMnemonics(m.text), m.parent);
    // Without this QLabel guesses the format, and text that looks like markup would be shown as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment((m.Has(res::Centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    l->setFocusPolicy(Qt::NoFocus);
    return Placed(l, m);
}

// A picture keeps the size of its art, whatever the template's rectangle says.
QWidget* PictureAt(const Making& m, const QPixmap& pixmap) {
    auto* l = new QLabel(m.parent);
    l->setPixmap(pixmap);
    l->setFocusPolicy(Qt::NoFocus);
    // The size is in logical pixels: a pixmap 64 device pixels wide with a ratio of 2 gives a
    // label 32 wide.
    l->setGeometry(QRect(m.rect.topLeft(), pixmap.deviceIndependentSize().toSize()));
    return l;
}

QWidget* MakePicture(const Making& m) {
    return PictureAt(m, BitmapPixmap(m.row.text, m.parent->devicePixelRatioF()));
}

QWidget* MakeIconPicture(const Making& m) {
    // For an icon the row's text holds a decimal number; atoi gives 0 for text that doesn't start
    // with one.
    return PictureAt(m, IconPixmap(std::atoi(m.row.text), m.parent->devicePixelRatioF()));
}

QWidget* MakeMultiLineEdit(const Making& m) {
    auto* e = new QPlainTextEdit(m.text, m.parent);
    e->setReadOnly(m.Has(res::ReadOnly));
    e->setTabChangesFocus(true);
    // textChanged also fires when code replaces the text, hence the check. The initial text went
    // in through the constructor, before this connection, and notifies nobody.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [d = &m.dialog, c = &m.core] {
        if (!c->settingFromCode) d->NotifyEditChange(c->id);
    });
    return e;
}

QWidget* MakeLineEdit(const Making& m) {
    auto* e = new QLineEdit(m.text, m.parent);
    e->setReadOnly(m.Has(res::ReadOnly));
    if (m.Has(res::Centred)) e->setAlignment(Qt::AlignHCenter);
    if (m.row.textLimit > 0) e->setMaxLength(m.row.textLimit);
    // textEdited is sent for the user's edits but not for setText(), so no settingFromCode check
    // is needed here.
    QObject::connect(e, &QLineEdit::textEdited, e,
                     [d = &m.dialog, id = m.row.id] { d->NotifyEditChange(id); });
    return e;
}

QWidget* MakeEdit(const Making& m) {
    QWidget* w = m.Has(res::MultiLine) ? MakeMultiLineEdit(m) : MakeLineEdit(m);
    if (m.Has(res::ReadOnly)) {
        // A read-only field takes the window's background colour, so it doesn't look like one that
        // can be typed in.
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Window));
        w->setPalette(pal);
    }
    return Placed(w, m);
}

QWidget* MakeListBox(const Making& m) {
    auto* l = new ListBoxWidget(m.parent);
    l->setSelectionMode(m.Has(res::NoSelection) ? QAbstractItemView::NoSelection
                                                : QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(m.Has(res::HScroll) ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(m.Has(res::VScroll) ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    l->setUniformItemSizes(true);
    if (m.Has(res::MultiColumn)) {
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        l->setResizeMode(QListView::Adjust);
    }
    // Owner drawing wins when both styles are set. The view doesn't take ownership of a delegate,
    // so the list is passed as its parent to have it deleted along with the list.
    if (m.Has(res::OwnerDrawFixed))
        l->setItemDelegate(new OwnerDrawDelegate(m.core, l));
    else if (m.Has(res::NoSelection))
        l->setItemDelegate(new PlainItemDelegate(l));
    // The items go in before the signal is connected, so filling the list reports no selection
    // change.
    for (const std::string& item : m.row.items) l->addItem(QString::fromStdString(item));
    QObject::connect(l, &QListWidget::currentRowChanged, l, [d = &m.dialog, c = &m.core](int) {
        if (!c->settingFromCode) d->NotifySelChange(c->id);
    });
    Placed(l, m);
    // FitWholeLines reads this height and keeps the list's current width, so it has to run after
    // both are set.
    m.core.templateHeight = m.rect.height();
    FitWholeLines(*l, m.core);
    return l;
}

QWidget* MakeComboBox(const Making& m) {
    auto* cb = new ComboWidget(m.core, m.parent);
    cb->setEditable(m.Has(res::Editable));
    cb->setInsertPolicy(QComboBox::NoInsert);
    if (cb->isEditable()) {
        // An editable QComboBox comes with a completer that would fill in text the user didn't
        // type.
        cb->setCompleter(nullptr);
        if (m.row.textLimit > 0) cb->lineEdit()->setMaxLength(m.row.textLimit);
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb,
                         [d = &m.dialog, id = m.row.id] { d->NotifyEditChange(id); });
    }
    if (m.Has(res::OwnerDrawFixed)) cb->setItemDelegate(new OwnerDrawDelegate(m.core, cb));
    for (const std::string& item : m.row.items) cb->addItem(QString::fromStdString(item));
    // Qt selects the first item added to an empty combo box. This clears that choice, and does so
    // before the connection below, so no change is reported.
    cb->setCurrentIndex(-1);
    QObject::connect(cb, &QComboBox::currentIndexChanged, cb, [d = &m.dialog, c = &m.core](int) {
        if (!c->settingFromCode) d->NotifySelChange(c->id);
    });
    // A closed combo box has the height of one line; the template's height is its list's.
    const int closed = cb->sizeHint().height();
    cb->setGeometry(m.rect.x(), m.rect.y(), m.rect.width(), closed);
    // The rest of the template's height is counted in lines: a height of 100 with 24 closed and a
    // font height of 16 gives 76 / 18 = 4 entries. A template no higher than the closed box still
    // gets one.
    cb->setMaxVisibleItems(
        std::max(1, (m.rect.height() - closed) / std::max(1, cb->fontMetrics().height() + 2)));
    return cb;
}

QWidget* MakeSlider(const Making& m) {
    const bool vertical = m.Has(res::Vertical);
    auto* s = new SliderWidget(m.core, vertical ? Qt::Vertical : Qt::Horizontal, m.parent);
    s->setRange(0, 100);
    s->setTickPosition(QSlider::NoTicks);
    s->setPageStep(1);
    if (vertical) {
        s->setInvertedAppearance(true);  // the lowest position at the top
        // Keys and wheel are reversed along with the appearance, so that they still move the
        // handle the way they point.
        s->setInvertedControls(true);
    }
    return Placed(s, m);
}

QWidget* MakeUpDown(const Making& m) { return Placed(new UpDownWidget(m.core, m.parent), m); }

QWidget* MakeTreeView(const Making& m) {
    auto* t = new TreeViewWidget(m.parent);
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    // Either of the two styles is enough to decorate the root items.
    t->setRootIsDecorated(m.Has(res::LinesAtRoot | res::HasButtons));
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(
        t, &QTreeWidget::currentItemChanged, t,
        [d = &m.dialog, c = &m.core, t](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
            // Returns before the dialog is asked and before selectedTreeItem changes, so a
            // selection made by code is not recorded here.
            if (c->settingFromCode) return;
            // The dialog is asked while selectedTreeItem still holds the old item, and it is
            // updated only once the dialog agrees.
            const int next = TreeItemNumber(*c, current);
            if (d->NotifyTreeChanging(c->id, next)) {
                c->selectedTreeItem = next;
            } else {
                // Going back to the previous item emits this signal again; the flag keeps that
                // from asking the dialog a second time. It was false on entry, so it can simply be
                // cleared afterwards.
                c->settingFromCode = true;
                t->setCurrentItem(previous);
                c->settingFromCode = false;
            }
        });
    return Placed(t, m);
}

QWidget* MakeTabControl(const Making& m) {
    return Placed(new TabControlWidget(m.core, m.parent), m);
}

using Maker = QWidget* (*)(const Making&);

// A kind outside the listed ones falls through to a static text, so the caller always gets a maker
// it can call.
Maker MakerOf(res::ControlKind kind) {
    switch (kind) {
    case res::PushButton: return MakePushButton;
    case res::CheckBox: return MakeCheckBox;
    case res::RadioButton: return MakeRadioButton;
    case res::GroupBox: return MakeGroupBox;
    case res::StaticText: return MakeStaticText;
    case res::Picture: return MakePicture;
    case res::IconPicture: return MakeIconPicture;
    case res::Edit: return MakeEdit;
    case res::ListBox: return MakeListBox;
    case res::ComboBox: return MakeComboBox;
    case res::Slider: return MakeSlider;
    case res::UpDown: return MakeUpDown;
    case res::TreeView: return MakeTreeView;
    case res::TabControl: return MakeTabControl;
    }
    return MakeStaticText;
}

}  // namespace

// Scales by 3/2 across and 13/8 down, rounding halves away from zero. The added term takes the
// sign of the input because integer division truncates: 5 gives 16 / 2 = 8 and -5 gives -8.
int UnitsToPixelsX(int units) { return (units * 3 + (units >= 0 ? 1 : -1)) / 2; }
int UnitsToPixelsY(int units) { return (units * 13 + (units >= 0 ? 4 : -4)) / 8; }

// Converts the edges and subtracts, so rectangles that touch in units also touch in pixels. With x
// = 1 and cx = 1 the edges are 2 and 3 and the width is 1, while converting cx by itself would
// give 2.
QRect UnitsToPixels(const res::UnitRect& r) {
    const int left = UnitsToPixelsX(r.x), top = UnitsToPixelsY(r.y);
    return QRect(left, top, UnitsToPixelsX(r.x + r.cx) - left, UnitsToPixelsY(r.y + r.cy) - top);
}

// Walks up the parents, so an inner widget such as a list's viewport or a combo box's line edit
// leads to its control. The window itself is still checked, but nothing above it; null means no
// control was found.
ControlCore* CoreOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kCoreProperty);
        if (v.isValid()) return static_cast<ControlCore*>(v.value<void*>());
        if (w->isWindow()) break;
    }
    return nullptr;
}

std::unique_ptr<ControlCore> CreateControl(Dialog::Impl& dialog, const res::ControlRow& row,
                                           QWidget* parent) {
    // The core comes first because the makers keep references to it. It is on the heap, so its
    // address stays the same when the unique_ptr is handed to the caller.
    auto core = std::make_unique<ControlCore>();
    core->id = row.id;
    core->kind = row.kind;
    core->style = row.style;
    core->owner = &dialog.self;
    const Making making{
        dialog, row, *core, parent, UnitsToPixels(row.rect), QString::fromUtf8(row.text)};
    QWidget* w = MakerOf(row.kind)(making);
    // The property holds an untyped pointer that CoreOf casts back, so it must be exactly a
    // ControlCore*. It is set after the maker returns; until then CoreOf doesn't find this
    // control.
    w->setProperty(kCoreProperty, QVariant::fromValue<void*>(core.get()));
    w->setEnabled(!(row.style & res::Disabled));
    w->setVisible(!(row.style & res::Hidden));
    core->widget = w;
    return core;
}

}  // namespace ui::detail
