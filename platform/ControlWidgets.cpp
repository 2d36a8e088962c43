// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/ControlWidgets.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QStyleOptionViewItem>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolButton>

#include <cmath>

#include "platform/detail/DrawContextImpl.h"

namespace ui::detail {

namespace {

// Fills the item with the base colour, then lets the dialog's draw handler paint it.
void PaintOwnerItem(ControlCore& core, QPainter* painter, const QRect& rect, int index,
                    std::intptr_t data, bool selected, bool focused) {
    // Without an owner there is no draw handler, and the item stays a plain filled rectangle.
    auto* impl = core.owner ? &core.owner->impl() : nullptr;
    painter->fillRect(rect, core.widget ? core.widget->palette().color(QPalette::Base)
                                        : QColor(Qt::white));
    if (!impl) return;
    auto dc = MakeDrawContext(*painter);
    DrawItem item;
    item.controlId = core.id;
    item.index = index;
    item.data = data;
    // QRect::right() and bottom() name the last pixel inside, while the item's rectangle ends one
    // past it: left 10 and width 20 give right() = 29 and an edge of 30.
    item.rect = {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    item.selected = selected;
    item.focused = focused;
    // The context belongs to the local dc, so the pointer is good only until DrawOwnerItem
    // returns; a handler must not keep it.
    item.dc = dc.get();
    impl->DrawOwnerItem(item);
}

}  // namespace

// ---- Group box ------------------------------------------------------------------------------

int GroupBoxWidget::FrameTop() const { return std::max(0, fontMetrics().height() / 2 - 1); }

void GroupBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    // An etched frame: a dark line with a light one inside it.
    const QRect frame = rect().adjusted(0, FrameTop(), -1, -1);
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(pal.color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    const QString text = title();
    if (text.isEmpty()) return;
    const QFontMetrics fm = fontMetrics();
    // A long title is limited to the space between the two insets. A centred one 60 wide in a box
    // of 200 starts at 70.
    const int textWidth = std::min(fm.horizontalAdvance(text), width() - 2 * kTitleInset);
    const int left = centred_ ? (width() - textWidth) / 2 : kTitleInset;
    const QRect textRect(left, 0, textWidth, fm.height());
    // The title interrupts the frame line.
    painter.fillRect(textRect.adjusted(-kTitleGap, 0, kTitleGap, 0), pal.color(QPalette::Window));
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// ---- Owner draw -----------------------------------------------------------------------------

void PlainItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The option is const, so the states are cleared in a copy. Without them the style draws
    // neither a highlight nor a focus mark, even on the current item.
    QStyleOptionViewItem plain = option;
    plain.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    QStyledItemDelegate::paint(painter, plain, index);
}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    // The view uses one painter for its items. The clip keeps the handler from drawing over the
    // neighbours, and save and restore keep its pen, font or clip from reaching the next item.
    painter->setClipRect(option.rect);
    PaintOwnerItem(core_, painter, option.rect, index.row(),
                   std::intptr_t(index.data(Qt::UserRole).toLongLong()),
                   option.state & QStyle::State_Selected, option.state & QStyle::State_HasFocus);
    painter->restore();
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // A width or height of 0 in the core means none was set, and the style's own size is used for
    // that direction.
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    return QSize(core_.columnWidth > 0 ? core_.columnWidth : base.width(),
                 core_.itemHeight > 0 ? core_.itemHeight : base.height());
}

// ---- List box -------------------------------------------------------------------------------

void FitWholeLines(QListWidget& list, const ControlCore& core) {
    // Shrinks the list so that no line is cut off at the bottom. A template height of 100, a frame
    // of 1 and lines of 17 give 98 / 17 = 5 lines and a height of 87. It starts from the
    // template's height rather than the current one, so calling it again doesn't shrink the list
    // further.
    int line = core.itemHeight;
    if (line <= 0) {
        // The height the style gives one line of text, with or without items in the list.
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("Xy");
        line = list.style()
                   ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &list)
                   .height();
    }
    const int frame = 2 * list.frameWidth();
    const int lines = std::max(1, (core.templateHeight - frame) / std::max(1, line));
    list.resize(list.width(), lines * line + frame);
}

void PaintItemViewBorder(QAbstractItemView& view, const QEvent& event) {
    // A focus change need not repaint the frame by itself, so the view is asked for a paint event,
    // and the border is drawn when that arrives.
    if (event.type() == QEvent::FocusIn || event.type() == QEvent::FocusOut) view.update();
    const qreal scale = view.devicePixelRatioF();
    const bool focused = view.hasFocus();
    // At a whole scale and without the focus, the frame the style drew is left as it is.
    if (event.type() != QEvent::Paint || view.frameShape() == QFrame::NoFrame ||
        (scale == std::floor(scale) && !focused))
        return;
    // The view covers the device pixels its position and size round to; the frame's colour goes
    // on the outermost of them: the style's, or the highlight while the view has the keyboard,
    // so that Tab shows where it went also in a list that marks no entry.
    QPainter painter(&view);
    const QTransform toDevice = painter.deviceTransform();
    const QPoint origin = toDevice.map(QPointF(0, 0)).toPoint();
    // At a scale of 1.25 a view 101 wide covers 126.25 device pixels, which rounds to 126. Edges
    // worked out in logical units could fall between two pixels and look blurred or uneven.
    const QRect device(origin, QSize(qRound(view.width() * scale), qRound(view.height() * scale)));
    const QPalette& palette = view.palette();
    const QColor line = focused ? palette.color(QPalette::Highlight)
                                : palette.color(QPalette::Window).darker(140).lighter(108);
    const QRect edges[] = {{device.left(), device.top(), device.width(), 1},
                           {device.left(), device.bottom(), device.width(), 1},
                           {device.left(), device.top(), 1, device.height()},
                           {device.right(), device.top(), 1, device.height()}};
    // The painter works in logical units, so each edge is mapped back from device pixels; at a
    // scale of 1.25 a line one pixel thick is 0.8 units.
    for (const QRect& edge : edges)
        painter.fillRect(toDevice.inverted().mapRect(QRectF(edge)), line);
}

// The base class handles the event first, so that on a paint event the border goes over the frame
// it has just drawn. The result is still the base's.
bool ListBoxWidget::event(QEvent* event) {
    const bool used = QListWidget::event(event);
    PaintItemViewBorder(*this, *event);
    return used;
}

bool TreeViewWidget::event(QEvent* event) {
    const bool used = QTreeWidget::event(event);
    PaintItemViewBorder(*this, *event);
    return used;
}

// ---- Combo box ------------------------------------------------------------------------------

void ComboWidget::hidePopup() {
    // Qt may call hidePopup() when no list is open. The state is read before the base class hides
    // the view, since afterwards it would always look closed.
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
    // The style draws only the empty box and its arrow; the entry itself is left to the dialog's
    // draw handler below.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // With nothing selected the handler is still called, with index -1, data 0 and selected false,
    // so it must not use the index unchecked.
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
    // The base class finishes the drag first, so the handler finds the slider's final position.
    QSlider::mouseReleaseEvent(event);
    if (pressed_ && core_.owner) {
        // Cleared before the call, so a release that arrives while the handler is still running
        // doesn't notify again.
        pressed_ = false;
        core_.owner->impl().NotifySliderRelease(core_.id);
    }
}

// ---- Tab control ----------------------------------------------------------------------------

TabControlWidget::TabControlWidget(ControlCore& core, QWidget* parent) : QWidget(parent) {
    // The panel is created before the bar because later siblings are stacked on top, and the two
    // overlap by one pixel.
    panel_ = new QFrame(this);
    static_cast<QFrame*>(panel_)->setFrameShape(QFrame::StyledPanel);
    bar_ = new TabRows(core, this);
}

void TabControlWidget::LayOut() {
    // The bar's height depends on the width, so this has to run again on each resize. The panel
    // starts on the bar's last pixel line: with a height of 200 and a bar of 24 it starts at 23
    // and is 177 high, ending at the bottom edge.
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
        // While a button is held down Qt repeats its clicked signal, so one long press sends many
        // steps.
        b->setAutoRepeat(true);
        // Keeps the keyboard focus where it was when an arrow is clicked.
        b->setFocusPolicy(Qt::NoFocus);
        // delta is copied because it is gone once make returns; core is held by reference and must
        // live as long as the buttons can be clicked.
        QObject::connect(b, &QToolButton::clicked, this, [&core, delta] {
            if (core.owner) core.owner->impl().NotifyUpDown(core.id, delta);
        });
        return b;
    };
    up_ = make(Qt::UpArrow, -1);
    down_ = make(Qt::DownArrow, +1);
    // The upper arrow raises the value, as on every up-down control.
    up_->setAccessibleName(QStringLiteral("Больше"));
    down_->setAccessibleName(QStringLiteral("Меньше"));
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
    // At an odd height the lower button gets the extra pixel: 21 is split into 10 and 11, with no
    // gap.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace ui::detail
