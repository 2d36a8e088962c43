// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: the Qt widgets behind the control kinds, and the factory that
// makes them from template rows.

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QWidget>

#include <memory>

#include "platform/detail/ControlCore.h"
#include "platform/detail/DialogImpl.h"
#include "platform/detail/TabRows.h"

namespace ui::detail {

// Dialog units to pixels, as for the 8-point dialog font.
int UnitsToPixelsX(int units);
int UnitsToPixelsY(int units);
QRect UnitsToPixels(const res::UnitRect& r);

// Makes the control of one template row inside `parent` (the dialog's client area).
std::unique_ptr<ControlCore> CreateControl(Dialog::Impl& dialog, const res::ControlRow& row,
                                           QWidget* parent);

// The control a widget (or one of its inner parts) belongs to.
ControlCore* CoreOf(const QWidget* widget);

// Makes a list box as high as the whole lines that fit into its template's height, so that no
// line shows cut in half (as the desktop's list boxes do).
void FitWholeLines(QListWidget& list, const ControlCore& core);

// The border of a list or tree view keeps its one line on every side at a fractional scale,
// where the style's line falls on device pixels cut off at the view's edges, and turns to the
// highlight colour while the view has the keyboard focus. Called after the view's own event.
void PaintItemViewBorder(QAbstractItemView& view, const QEvent& event);

class ListBoxWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    bool event(QEvent* event) override;
};

class TreeViewWidget : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    bool event(QEvent* event) override;
};

// An automatic radio button: a click always checks it; the dialog unchecks its group.
class RadioButtonWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

// A group box drawn as the templates expect it: the frame line runs through the middle of the
// title (left or centred), so that the controls placed inside clear it.
class GroupBoxWidget : public QGroupBox {
public:
    GroupBoxWidget(const QString& title, bool centred, QWidget* parent)
        : QGroupBox(title, parent), centred_(centred) {}
    // The frame's top line, in the box's own pixels.
    int FrameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kTitleInset = 7;  // from the left edge to the title
    static constexpr int kTitleGap = 1;    // room between the frame line and the title
    bool centred_;
};

// Paints the items of owner-drawn lists and combos through the dialog's draw handler.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(ControlCore& core, QObject* parent)
        : QStyledItemDelegate(parent), core_(core) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ControlCore& core_;
};

// The items of a list that has no selection: never marked as current or focused, whatever
// the keyboard or a review does with the current item.
class PlainItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class ComboWidget : public QComboBox {
public:
    ComboWidget(ControlCore& core, QWidget* parent) : QComboBox(parent), core_(core) {}
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ControlCore& core_;
};

// A trackbar that reports when the mouse lets go of it.
class SliderWidget : public QSlider {
public:
    SliderWidget(ControlCore& core, Qt::Orientation o, QWidget* parent)
        : QSlider(o, parent), core_(core) {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ControlCore& core_;
    bool pressed_ = false;
};

// The tab control: its rows of tabs on top, a panel under them, the pages as its children.
class TabControlWidget : public QWidget {
public:
    TabControlWidget(ControlCore& core, QWidget* parent);
    TabRows* bar() const { return bar_; }
    // Places the tab rows and the panel for the current size and number of rows.
    void LayOut();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TabRows* bar_;
    QWidget* panel_;
};

// Two arrow buttons stacked.
class UpDownWidget : public QWidget {
public:
    UpDownWidget(ControlCore& core, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* up_;
    QWidget* down_;
};

}  // namespace ui::detail
