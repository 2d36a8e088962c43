// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: the tabs of a tab control, laid out in as many rows as their labels
// need; the row of the selected tab lies next to the pages.

#include <QWidget>

#include <vector>

#include "platform/detail/ControlCore.h"

namespace ui::detail {

class TabRows : public QWidget {
public:
    TabRows(ControlCore& core, QWidget* parent);

    int count() const { return int(labels_.size()); }
    int insertTab(int index, const QString& label);
    QString tabText(int index) const { return labels_[std::size_t(index)]; }
    QRect tabRect(int index) const {
        return index >= 0 && index < int(rects_.size()) ? rects_[std::size_t(index)] : QRect();
    }
    int currentIndex() const { return current_; }
    // Selects a tab without asking or telling the dialog.
    void setCurrentIndex(int index);
    // Selects a tab as the user does: asks the dialog first, tells it afterwards; false if refused.
    bool choose(int index);
    // The height the rows take at the given width.
    int heightFor(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        int row;
        QRect rect;
    };
    // The tabs placed at a width: rows filled left to right, each row stretched to the width.
    std::vector<Placed> Layout(int width) const;
    int RowHeight() const;
    void Relayout();

    ControlCore& core_;
    std::vector<QString> labels_;
    std::vector<QRect> rects_;
    int current_ = -1;
};

}  // namespace ui::detail
