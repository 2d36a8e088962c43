// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/detail/ArtLibrary.h"
#include "platform/detail/ControlWidgets.h"
#include "platform/detail/DrawContextImpl.h"

namespace ui::detail {

namespace {

constexpr const char* kCoreProperty = "tavlorexControl";

// Static texts and group boxes show "&" as the desktop does: "&&" is one ampersand, a single
// one only marks a mnemonic.
QString WithoutMnemonics(const QString& text) {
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

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

void PaintOwnerItem(ControlCore& core, QPainter* painter, const QRect& rect, int index,
                    std::intptr_t data, bool selected, bool focused) {
    auto* impl = core.owner ? &core.owner->impl() : nullptr;
    painter->fillRect(rect, core.widget ? core.widget->palette().color(QPalette::Base)
                                        : QColor(Qt::white));
    if (!impl) return;
    auto dc = MakeDrawContext(*painter);
    DrawItem item;
    item.controlId = core.id;
    item.index = index;
    item.data = data;
    item.rect = {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    item.selected = selected;
    item.focused = focused;
    item.dc = dc.get();
    impl->DrawOwnerItem(item);
}

}  // namespace

int UnitsToPixelsX(int units) { return (units * 3 + (units >= 0 ? 1 : -1)) / 2; }
int UnitsToPixelsY(int units) { return (units * 13 + (units >= 0 ? 4 : -4)) / 8; }

QRect UnitsToPixels(const res::UnitRect& r) {
    const int left = UnitsToPixelsX(r.x), top = UnitsToPixelsY(r.y);
    return QRect(left, top, UnitsToPixelsX(r.x + r.cx) - left, UnitsToPixelsY(r.y + r.cy) - top);
}

ControlCore* CoreOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kCoreProperty);
        if (v.isValid()) return static_cast<ControlCore*>(v.value<void*>());
        if (w->isWindow()) break;
    }
    return nullptr;
}

// ---- Owner draw -----------------------------------------------------------------------------

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    painter->setClipRect(option.rect);
    PaintOwnerItem(core_, painter, option.rect, index.row(),
                   std::intptr_t(index.data(Qt::UserRole).toLongLong()),
                   option.state & QStyle::State_Selected, option.state & QStyle::State_HasFocus);
    painter->restore();
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    return QSize(core_.columnWidth > 0 ? core_.columnWidth : base.width(),
                 core_.itemHeight > 0 ? core_.itemHeight : base.height());
}

// ---- Combo box ------------------------------------------------------------------------------

void ComboWidget::hidePopup() {
    const bool wasOpen = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen && core_.owner) core_.owner->impl().NotifyCloseUp(core_.id);
}

void ComboWidget::paintEvent(QPaintEvent* event) {
    if (!(core_.style & res::OwnerDrawFixed)) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int index = currentIndex();
    PaintOwnerItem(core_, &painter, field, index,
                   index >= 0 ? std::intptr_t(itemData(index).toLongLong()) : 0, index >= 0,
                   hasFocus());
}

// ---- Slider ---------------------------------------------------------------------------------

void SliderWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    QSlider::mousePressEvent(event);
}

void SliderWidget::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (pressed_ && core_.owner) {
        pressed_ = false;
        core_.owner->impl().NotifySliderRelease(core_.id);
    }
}

// ---- Tab control ----------------------------------------------------------------------------

TabControlWidget::TabControlWidget(ControlCore& core, QWidget* parent) : QWidget(parent) {
    panel_ = new QFrame(this);
    static_cast<QFrame*>(panel_)->setFrameShape(QFrame::StyledPanel);
    bar_ = new TabRows(core, this);
}

void TabControlWidget::LayOut() {
    const int h = bar_->heightFor(width());
    bar_->setGeometry(0, 0, width(), h);
    panel_->setGeometry(0, h - 1, width(), height() - h + 1);
}

void TabControlWidget::resizeEvent(QResizeEvent*) { LayOut(); }

// ---- Up-down --------------------------------------------------------------------------------

UpDownWidget::UpDownWidget(ControlCore& core, QWidget* parent) : QWidget(parent) {
    auto make = [&](Qt::ArrowType arrow, int delta) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QToolButton::clicked, this, [&core, delta] {
            if (core.owner) core.owner->impl().NotifyUpDown(core.id, delta);
        });
        return b;
    };
    up_ = make(Qt::UpArrow, -1);
    down_ = make(Qt::DownArrow, +1);
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// ---- The factory ----------------------------------------------------------------------------

std::unique_ptr<ControlCore> CreateControl(Dialog::Impl& dialog, const res::ControlRow& row,
                                           QWidget* parent) {
    auto core = std::make_unique<ControlCore>();
    ControlCore& c = *core;
    c.id = row.id;
    c.kind = row.kind;
    c.style = row.style;
    c.owner = &dialog.self;
    const QRect rect = UnitsToPixels(row.rect);
    const QString text = Q(row.text);
    QWidget* w = nullptr;
    Dialog::Impl* d = &dialog;
    const int id = row.id;

    switch (row.kind) {
    case res::PushButton: {
        auto* b = new QPushButton(parent);
        b->setAutoDefault(false);
        b->setDefault(row.style & res::DefaultButton);
        if (row.style & res::Bitmap) {
            b->setIconSize(QSize(rect.width() - 4, rect.height() - 4));
        } else {
            b->setText(text);
        }
        // In a window with a menu the menu's mnemonics come first.
        if (dialog.tmpl && dialog.tmpl->menuId) b->setShortcut(QKeySequence());
        QObject::connect(b, &QPushButton::clicked, b, [d, id] { d->RouteCommand(id); });
        w = b;
        break;
    }
    case res::CheckBox: {
        auto* b = new QCheckBox(text, parent);
        QObject::connect(b, &QCheckBox::clicked, b, [d, id] { d->RouteCommand(id); });
        w = b;
        break;
    }
    case res::RadioButton: {
        auto* b = new RadioButtonWidget(text, parent);
        b->setAutoExclusive(false);
        ControlCore* cp = &c;
        QObject::connect(b, &QRadioButton::clicked, b, [d, cp, id] {
            d->ClickRadio(*cp);
            d->RouteCommand(id);
        });
        w = b;
        break;
    }
    case res::GroupBox: {
        auto* g = new QGroupBox(WithoutMnemonics(text), parent);
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = g;
        break;
    }
    case res::StaticText: {
        auto* l = new QLabel(WithoutMnemonics(text), parent);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(((row.style & res::Centred) ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
        w = l;
        break;
    }
    case res::Picture: {
        auto* l = new QLabel(parent);
        const QPixmap pixmap = BitmapPixmap(row.text, parent->devicePixelRatioF());
        l->setPixmap(pixmap);
        w = l;
        break;
    }
    case res::IconPicture: {
        auto* l = new QLabel(parent);
        l->setPixmap(IconPixmap(std::atoi(row.text), parent->devicePixelRatioF()));
        w = l;
        break;
    }
    case res::Edit: {
        if (row.style & res::MultiLine) {
            auto* e = new QPlainTextEdit(text, parent);
            e->setReadOnly(row.style & res::ReadOnly);
            e->setTabChangesFocus(true);
            QObject::connect(e, &QPlainTextEdit::textChanged, e, [d, &c, id] {
                if (!c.settingFromCode) d->NotifyEditChange(id);
            });
            w = e;
        } else {
            auto* e = new QLineEdit(text, parent);
            e->setReadOnly(row.style & res::ReadOnly);
            if (row.style & res::Centred) e->setAlignment(Qt::AlignHCenter);
            if (row.textLimit > 0) e->setMaxLength(row.textLimit);
            QObject::connect(e, &QLineEdit::textEdited, e, [d, id] { d->NotifyEditChange(id); });
            w = e;
        }
        if (row.style & res::ReadOnly) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Base, pal.color(QPalette::Window));
            w->setPalette(pal);
        }
        break;
    }
    case res::ListBox: {
        auto* l = new QListWidget(parent);
        l->setSelectionMode((row.style & res::NoSelection) ? QAbstractItemView::NoSelection
                                                           : QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy((row.style & res::HScroll) ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy((row.style & res::VScroll) ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
        l->setUniformItemSizes(true);
        if (row.style & res::MultiColumn) {
            l->setFlow(QListView::TopToBottom);
            l->setWrapping(true);
            l->setResizeMode(QListView::Adjust);
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        if (row.style & res::OwnerDrawFixed) l->setItemDelegate(new OwnerDrawDelegate(c, l));
        for (const std::string& item : row.items) l->addItem(QString::fromStdString(item));
        QObject::connect(l, &QListWidget::currentRowChanged, l, [d, &c, id](int) {
            if (!c.settingFromCode) d->NotifySelChange(id);
        });
        w = l;
        break;
    }
    case res::ComboBox: {
        auto* cb = new ComboWidget(c, parent);
        cb->setEditable(row.style & res::Editable);
        cb->setInsertPolicy(QComboBox::NoInsert);
        if (cb->isEditable()) {
            cb->setCompleter(nullptr);
            if (row.textLimit > 0) cb->lineEdit()->setMaxLength(row.textLimit);
            QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb,
                             [d, id] { d->NotifyEditChange(id); });
        }
        if (row.style & res::OwnerDrawFixed) cb->setItemDelegate(new OwnerDrawDelegate(c, cb));
        for (const std::string& item : row.items) cb->addItem(QString::fromStdString(item));
        cb->setCurrentIndex(-1);
        QObject::connect(cb, &QComboBox::currentIndexChanged, cb, [d, &c, id](int) {
            if (!c.settingFromCode) d->NotifySelChange(id);
        });
        w = cb;
        break;
    }
    case res::Slider: {
        auto* s = new SliderWidget(c, (row.style & res::Vertical) ? Qt::Vertical : Qt::Horizontal,
                                   parent);
        s->setRange(0, 100);
        s->setTickPosition(QSlider::NoTicks);
        s->setPageStep(1);
        if (row.style & res::Vertical) {
            s->setInvertedAppearance(true);  // the lowest position at the top
            s->setInvertedControls(true);
        }
        w = s;
        break;
    }
    case res::UpDown: {
        w = new UpDownWidget(c, parent);
        break;
    }
    case res::TreeView: {
        auto* t = new QTreeWidget(parent);
        t->setHeaderHidden(true);
        t->setColumnCount(1);
        t->setRootIsDecorated(row.style & (res::LinesAtRoot | res::HasButtons));
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        ControlCore* cp = &c;
        QObject::connect(t, &QTreeWidget::currentItemChanged, t,
                         [d, cp, id, t](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                             if (cp->settingFromCode) return;
                             const int next = TreeItemNumber(*cp, current);
                             if (d->NotifyTreeChanging(id, next)) {
                                 cp->selectedTreeItem = next;
                             } else {
                                 cp->settingFromCode = true;
                                 t->setCurrentItem(previous);
                                 cp->settingFromCode = false;
                             }
                         });
        w = t;
        break;
    }
    case res::TabControl: {
        w = new TabControlWidget(c, parent);
        break;
    }
    }

    w->setProperty(kCoreProperty, QVariant::fromValue<void*>(&c));
    if (row.kind == res::ComboBox) {
        // A closed combo box has the height of one line; the template's height is its list's.
        auto* cb = static_cast<QComboBox*>(w);
        const int closed = cb->sizeHint().height();
        cb->setGeometry(rect.x(), rect.y(), rect.width(), closed);
        cb->setMaxVisibleItems(
            std::max(1, (rect.height() - closed) / std::max(1, cb->fontMetrics().height() + 2)));
    } else if (row.kind == res::Picture || row.kind == res::IconPicture) {
        w->setGeometry(QRect(rect.topLeft(),
                             static_cast<QLabel*>(w)->pixmap().deviceIndependentSize().toSize()));
    } else {
        w->setGeometry(rect);
    }
    if (row.kind == res::StaticText || row.kind == res::GroupBox || row.kind == res::Picture ||
        row.kind == res::IconPicture)
        w->setFocusPolicy(Qt::NoFocus);
    w->setEnabled(!(row.style & res::Disabled));
    w->setVisible(!(row.style & res::Hidden));
    c.widget = w;
    return core;
}

}  // namespace ui::detail
