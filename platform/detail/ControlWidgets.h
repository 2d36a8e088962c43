#pragma once
// Inside the platform layer: the Qt widgets behind the control kinds, and the factory that
// makes them from template rows.

#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QWidget>

#include <memory>

#include "platform/detail/ControlCore.h"
#include "platform/detail/DialogImpl.h"

namespace ui::detail {

// Dialog units to pixels, as for the 8-point dialog font.
int UnitsToPixelsX(int units);
int UnitsToPixelsY(int units);
QRect UnitsToPixels(const res::UnitRect& r);

// Makes the control of one template row inside `parent` (the dialog's client area).
std::unique_ptr<ControlCore> CreateControl(Dialog::Impl& dialog, const res::ControlRow& row, QWidget* parent);

// The control a widget (or one of its inner parts) belongs to.
ControlCore* CoreOf(const QWidget* widget);

// An automatic radio button: a click always checks it; the dialog unchecks its group.
class RadioButtonWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
protected:
    void nextCheckState() override { setChecked(true); }
};

// Paints the items of owner-drawn lists and combos through the dialog's draw handler.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(ControlCore& core, QObject* parent) : QStyledItemDelegate(parent), core_(core) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
private:
    ControlCore& core_;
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
    SliderWidget(ControlCore& core, Qt::Orientation o, QWidget* parent) : QSlider(o, parent), core_(core) {}
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
private:
    ControlCore& core_;
    bool pressed_ = false;
};

// A tab bar that asks the dialog before the selection changes.
class TabBarWidget : public QTabBar {
public:
    TabBarWidget(ControlCore& core, QWidget* parent) : QTabBar(parent), core_(core) {}
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
private:
    ControlCore& core_;
};

// The tab control: its tab bar on top, a panel under it, the pages as its children.
class TabControlWidget : public QWidget {
public:
    TabControlWidget(ControlCore& core, QWidget* parent);
    TabBarWidget* bar() const { return bar_; }
protected:
    void resizeEvent(QResizeEvent* event) override;
private:
    TabBarWidget* bar_;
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
