// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/TabRows.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

#include "platform/detail/Accessibility.h"
#include "platform/detail/ControlWidgets.h"
#include "platform/detail/DialogImpl.h"

namespace ui::detail {

namespace {

// The size the style gives a tab with this label.
QSize TabSize(const QWidget& w, const QString& label) {
    QStyleOptionTab option;
    // Takes the font, state and palette from the widget, so the style measures the tab as it will
    // be drawn.
    option.initFrom(&w);
    option.text = label;
    option.shape = QTabBar::RoundedNorth;
    const QFontMetrics& fm = w.fontMetrics();
    const QSize contents(fm.horizontalAdvance(label) +
                             w.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, &w),
                         fm.height() +
                             w.style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, &w));
    return w.style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, &w);
}

}  // namespace

// The tabs are not widgets: Relayout() stores their rectangles in rects_, which painting and mouse
// clicks then use. Whatever changes the labels, the selection or the width must therefore lay out
// again, the selection too because it decides the order of the rows.
TabRows::TabRows(ControlCore& core, QWidget* parent) : QWidget(parent), core_(core) {
    // The Tab key gives the rows the focus; a click selects a tab without taking it.
    setFocusPolicy(Qt::TabFocus);
}

// The desktop's tab rows are low, three pixels above and below the label, so that two rows
// and the pane's border fit above the pages.
int TabRows::RowHeight() const { return fontMetrics().height() + 6; }

// Breaks the tabs into rows from left to right, then puts the rows in their shown order and
// stretches them. It leaves rects_ alone, so heightFor() can try any width.
std::vector<TabRows::Placed> TabRows::Layout(int width) const {
    std::vector<Placed> placed(labels_.size());
    std::vector<std::vector<int>> rows(1);
    int x = 0;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const int w = TabSize(*this, labels_[i]).width();
        // With a width of 200 and tabs of 90, 80 and 60, the first two end at 170 and the third,
        // which would reach 230, opens a new row. The x > 0 test lets a tab wider than the whole
        // width stay in its row instead of leaving an empty one before it.
        if (x > 0 && x + w > width) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back(int(i));
        placed[i].rect = QRect(x, 0, w, RowHeight());
        x += w;
    }
    // The selected tab's row is the last one, next to the pages.
    const int rowCount = int(rows.size());
    // Holds when no row contains the current tab; the rows then keep their order.
    int selectedRow = rowCount - 1;
    for (int r = 0; r < rowCount; ++r)
        if (std::find(rows[r].begin(), rows[r].end(), current_) != rows[r].end()) selectedRow = r;
    for (int r = 0; r < rowCount; ++r) {
        // With three rows and row 0 selected, rows 0, 1 and 2 are shown at 2, 0 and 1. Adding 2 *
        // rowCount keeps the left side of % from going negative.
        const int shown =
            (r - selectedRow - 1 + 2 * rowCount) % rowCount;  // rotate the selected row last
        // Several rows fill the whole width, the extra room shared among the tabs of the row.
        const int used = rows[r].empty() ? 0 : placed[rows[r].back()].rect.right() + 1;
        const int extra = rowCount > 1 ? std::max(0, width - used) : 0;
        int shift = 0;
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            // The division's remainder goes one pixel each to the first tabs: 20 extra pixels over
            // three tabs give 7, 7 and 6. Each tab also moves right by the shares before it (0, 7,
            // 14), so the row ends exactly at the width.
            const int i = rows[r][k];
            const int share =
                extra / int(rows[r].size()) + (int(k) < extra % int(rows[r].size()) ? 1 : 0);
            QRect& rect = placed[i].rect;
            rect = QRect(rect.x() + shift, shown * RowHeight(), rect.width() + share, RowHeight());
            shift += share;
            placed[i].row = shown;
        }
    }
    return placed;
}

int TabRows::heightFor(int width) const {
    // Without labels the height of one row is still kept.
    int rows = labels_.empty() ? 1 : 0;
    for (const Placed& p : Layout(width)) rows = std::max(rows, p.row + 1);
    return rows * RowHeight();
}

void TabRows::Relayout() {
    rects_.clear();
    for (const Placed& p : Layout(width())) rects_.push_back(p.rect);
    update();
}

int TabRows::insertTab(int index, const QString& label) {
    index = std::clamp(index, 0, count());
    labels_.insert(labels_.begin() + index, label);
    // The first tab inserted becomes the selected one. Later, a tab put at or before the selected
    // one moves its index up, so the same tab stays selected: inserting at 1 while 1 is current
    // makes it 2.
    if (current_ < 0)
        current_ = 0;
    else if (index <= current_ && count() > 1)
        ++current_;
    Relayout();
    if (auto* host = dynamic_cast<TabControlWidget*>(parentWidget()))
        host->LayOut();  // the rows may have grown
    return index;
}

// Selects without asking or notifying the dialog; choose() adds both for the user's own actions.
void TabRows::setCurrentIndex(int index) {
    if (index < 0 || index >= count()) return;
    current_ = index;
    Relayout();
    TellCurrentTab(*this);
}

// Clicks, arrow keys and the screen reader's press action all come here. The dialog is asked first
// and can refuse, which leaves the selection as it was; it is notified only after the new index is
// set, so a handler reading the current tab sees the new one.
bool TabRows::choose(int index) {
    if (index < 0 || index >= count() || index == current_) return false;
    Dialog::Impl* dialog = core_.owner ? &core_.owner->impl() : nullptr;
    if (dialog && !dialog->NotifyTabChanging(core_.id)) return false;
    setCurrentIndex(index);
    if (dialog) dialog->NotifyTabChange(core_.id);
    return true;
}

void TabRows::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (int i = 0; i < count() && i < int(rects_.size()); ++i) {
        if (i == current_) continue;  // the selected tab is drawn last, over its neighbours
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = rects_[i];
        option.text = labels_[std::size_t(i)];
        option.shape = QTabBar::RoundedNorth;
        // initFrom() copies the widget's focus into the state; it is cleared so that only the
        // selected tab can show it.
        option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
    if (current_ >= 0 && current_ < int(rects_.size())) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = rects_[current_];
        option.text = labels_[std::size_t(current_)];
        option.shape = QTabBar::RoundedNorth;
        option.state |= QStyle::State_Selected;
        if (!hasFocus()) option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    for (int i = 0; i < int(rects_.size()); ++i)
        if (rects_[i].contains(event->position().toPoint())) {
            choose(i);
            return;
        }
}

void TabRows::keyPressEvent(QKeyEvent* event) {
    // The arrows follow the tab index, across rows too, and do not wrap: choose() refuses -1 and
    // count().
    if (event->key() == Qt::Key_Left)
        choose(current_ - 1);
    else if (event->key() == Qt::Key_Right)
        choose(current_ + 1);
    else
        QWidget::keyPressEvent(event);
}

void TabRows::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // After the desktop has been told the rows have the focus: then their selected tab.
    QMetaObject::invokeMethod(
        this, [this] { TellCurrentTab(*this); }, Qt::QueuedConnection);
}

// A new width can move tabs to other rows, so the stored rectangles are computed afresh.
void TabRows::resizeEvent(QResizeEvent*) { Relayout(); }

}  // namespace ui::detail
