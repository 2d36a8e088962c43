// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/Accessibility.h"
#include "platform/detail/LeafAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>

namespace ui::detail {

namespace {

// Marks the widget that carries announcements. IsStatusRegion tests only that the property is
// present, so its value does not matter.
constexpr const char* kStatusRegionProperty = "tavlorexStatusRegion";

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

class GridAccessible;

// The client area: its grid first, then its controls.
class PaneAccessible : public QAccessibleWidget {
public:
    explicit PaneAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}
    ~PaneAccessible() override;

    // Looked up anew at each call instead of being stored, so the answer follows the dialog's
    // present state. It is null when the widget is not, or no longer, the dialog's client area,
    // and callers have to check for that.
    Dialog::Impl* Owner() const {
        Dialog::Impl* impl = Dialog::Impl::OfWindow(widget());
        return impl && impl->client == widget() ? impl : nullptr;
    }
    // A grid counts only with at least one row and one column. The child count and the indices
    // below all depend on this answer, so they shift together when the dialog gains or loses its
    // grid.
    bool HasGrid() const {
        const Dialog::Impl* impl = Owner();
        return impl && impl->grid.rows > 0 && impl->grid.columns > 0;
    }
    GridAccessible* Grid() const;
    QWidget* Client() const { return widget(); }

    // The grid takes one place ahead of the controls: three controls and a grid make four
    // children, and the first control is then child 1.
    int childCount() const override {
        return QAccessibleWidget::childCount() + (HasGrid() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    // 0 until Grid() first registers the interface. The pane owns that registration and ends it in
    // its destructor; mutable because Grid() is const.
    mutable QAccessible::Id gridId_ = 0;
};

// One cell of the grid.
class CellAccessible : public LeafAccessible, public QAccessibleTableCellInterface {
public:
    CellAccessible(const GridAccessible& grid, int index);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // The result is an untyped pointer, so the cast to the exact base matters: with two base
    // classes, a plain `this` would point at the wrong part of the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    // A reference, not a copy: the cell asks the grid for its place, name and focus each time and
    // must not be used after the grid is gone.
    const GridAccessible& grid_;
    int index_;
};

// The grid: a table of rows x columns cells, named by the dialog.
class GridAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit GridAccessible(const PaneAccessible& pane) : pane_(pane) {}

    // Null as soon as the pane has no grid. The counts then become 0 and the rectangles and texts
    // empty, so an interface a screen reader still holds answers harmlessly.
    Dialog::Impl* Owner() const { return pane_.HasGrid() ? pane_.Owner() : nullptr; }
    QWidget* Client() const { return pane_.Client(); }
    int Count() const {
        const Dialog::Impl* impl = Owner();
        return impl ? impl->grid.rows * impl->grid.columns : 0;
    }
    int Columns() const {
        const Dialog::Impl* impl = Owner();
        return impl ? impl->grid.columns : 0;
    }
    // The cell's rectangle on the screen.
    QRect CellRect(int index) const {
        Dialog::Impl* impl = Owner();
        if (!impl) return {};
        const Rect r = impl->self.ClientCellRect(index);
        return {Client()->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())};
    }
    // The keyboard cursor's cell while the client area has the focus, else -1.
    int FocusedCell() const {
        // The upper bound matters when the grid has shrunk: a cursor left at 70 in a grid of 64
        // cells counts as no cell.
        const Dialog::Impl* impl = Owner();
        return impl && Client()->hasFocus() && impl->grid.current >= 0 &&
                       impl->grid.current < Count()
                   ? impl->grid.current
                   : -1;
    }
    // The cell is built by the lambda on demand. The list is filled from here only, which is what
    // makes the downcast valid.
    CellAccessible* Cell(int index) const {
        return static_cast<CellAccessible*>(
            cells_.At(index, Count(), [&] { return new CellAccessible(*this, index); }));
    }

    bool isValid() const override { return Owner() != nullptr; }
    // The grid is drawn by the client area and has no object of its own, so its window and parent
    // come from the pane.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return pane_.window(); }
    QAccessibleInterface* parent() const override { return const_cast<PaneAccessible*>(&pane_); }
    QAccessibleInterface* child(int index) const override { return Cell(index); }
    int childCount() const override { return Count(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return cells_.IndexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < Count(); ++i)
            if (CellRect(i).contains(x, y)) return Cell(i);
        return nullptr;
    }
    // Without a focused cell the index passed on is -1; the pane's focusChild tests the result for
    // null and falls back to the grid.
    QAccessibleInterface* focusChild() const override { return Cell(FocusedCell()); }
    QString text(QAccessible::Text t) const override {
        const Dialog::Impl* impl = Owner();
        if (!impl) return {};
        if (t == QAccessible::Name) return Text(impl->grid.name);
        if (t == QAccessible::Description) return Text(impl->grid.description);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const int count = Count();
        // The first and last cells are opposite corners, 0 and 63 in an 8 x 8 grid, so their union
        // spans the table. With no cells there is no corner to ask for.
        return count ? CellRect(0).united(CellRect(count - 1)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        // The table claims the focus only when no cell does, so the two never report it at once.
        s.focused = FocusedCell() < 0 && Client()->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const int columns = Columns();
        // The column is checked before the index is formed, since a bad one would land in another
        // row: with 8 columns, row 0 and column 8 would give index 8, which is row 1, column 0.
        if (column < 0 || column >= columns) return nullptr;
        return Cell(row * columns + column);
    }
    // Cells cannot be selected: queries report nothing selected and requests return false. The
    // keyboard cursor is told through the focus state instead.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Columns(); }
    int rowCount() const override {
        const Dialog::Impl* impl = Owner();
        return impl ? impl->grid.rows : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to update: rows, columns and names are read from the dialog at each call.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const PaneAccessible& pane_;
    mutable LeafList cells_;
};

// ---- The pane --------------------------------------------------------------------------------

PaneAccessible::~PaneAccessible() {
    // The grid refers to this pane, so its interface must not outlive it. The id is still 0 when
    // nobody ever asked for the grid.
    if (gridId_) QAccessible::deleteAccessibleInterface(gridId_);
}

GridAccessible* PaneAccessible::Grid() const {
    // If the grid disappears, null is returned but the registered interface stays, and the same
    // one serves again when a grid comes back.
    if (!HasGrid()) return nullptr;
    if (!gridId_) gridId_ = QAccessible::registerAccessibleInterface(new GridAccessible(*this));
    return static_cast<GridAccessible*>(QAccessible::accessibleInterface(gridId_));
}

QAccessibleInterface* PaneAccessible::child(int index) const {
    if (HasGrid()) {
        if (index == 0) return Grid();
        // The remaining indices belong to the controls, which Qt counts from 0.
        --index;
    }
    return QAccessibleWidget::child(index);
}

int PaneAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!HasGrid()) return QAccessibleWidget::indexOfChild(child);
    if (child == Grid()) return 0;
    const int index = QAccessibleWidget::indexOfChild(child);
    // "Not found" has to stay -1; raised by one it would become 0, the grid's own index.
    return index < 0 ? -1 : index + 1;
}

QAccessibleInterface* PaneAccessible::childAt(int x, int y) const {
    // The controls lie over the client area, the grid under them.
    if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
    GridAccessible* grid = Grid();
    // Returns the grid, not the cell: childAt names a direct child, and the grid's own childAt
    // finds the cell from there.
    return grid && grid->rect().contains(x, y) ? grid : nullptr;
}

QAccessibleInterface* PaneAccessible::focusChild() const {
    // Applies only while the client area itself has the focus. The cursor's cell comes first, then
    // the grid as a whole; a focused control is left to Qt's lookup.
    if (GridAccessible* grid = Grid(); grid && widget()->hasFocus()) {
        if (QAccessibleInterface* cell = grid->focusChild()) return cell;
        return grid;
    }
    return QAccessibleWidget::focusChild();
}

// ---- The cells -------------------------------------------------------------------------------

CellAccessible::CellAccessible(const GridAccessible& grid, int index)
    : LeafAccessible(grid), grid_(grid), index_(index) {}
// A cell beyond the end of a grid that has since shrunk becomes invalid.
bool CellAccessible::isValid() const { return grid_.isValid() && index_ < grid_.Count(); }
QString CellAccessible::text(QAccessible::Text t) const {
    Dialog::Impl* impl = grid_.Owner();
    return impl && t == QAccessible::Name ? Text(impl->self.ClientCellName(index_)) : QString();
}
QRect CellAccessible::rect() const { return grid_.CellRect(index_); }
QAccessible::State CellAccessible::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.focused = grid_.FocusedCell() == index_;
    return s;
}
// Cells are numbered row by row: with 8 columns, index 19 is column 3 of row 2. The test for 0
// columns avoids a division by zero once the grid is gone.
int CellAccessible::columnIndex() const { return grid_.Columns() ? index_ % grid_.Columns() : 0; }
int CellAccessible::rowIndex() const { return grid_.Columns() ? index_ / grid_.Columns() : 0; }
QAccessibleInterface* CellAccessible::table() const { return parent(); }

// ---- Finding them ----------------------------------------------------------------------------

GridAccessible* GridOf(const Dialog::Impl& impl) {
    if (!impl.client) return nullptr;
    // The query makes the pane through the installed factory if none exists yet. The cast yields
    // null should another kind of interface answer.
    auto* pane = dynamic_cast<PaneAccessible*>(QAccessible::queryAccessibleInterface(impl.client));
    return pane ? pane->Grid() : nullptr;
}

}  // namespace

QAccessibleInterface* MakeClientAccessible(QWidget* client) {
    const Dialog::Impl* impl = Dialog::Impl::OfWindow(client);
    // A dialog's other widgets get null, which leaves them to Qt's own interfaces.
    return impl && impl->client == client ? new PaneAccessible(client) : nullptr;
}

QAccessibleInterface* MakeStatusRegionAccessible(QWidget* region) {
    return new QAccessibleWidget(region, QAccessible::StatusBar);
}

bool IsStatusRegion(const QWidget* widget) {
    return widget->property(kStatusRegionProperty).isValid();
}

void TellCurrentCell(Dialog::Impl& impl) {
    if (!QAccessible::isActive()) return;
    GridAccessible* grid = GridOf(impl);
    if (!grid) return;
    // FocusedCell() is -1 while the client area lacks the focus, so the cell is tested before an
    // event is sent for it.
    if (CellAccessible* cell = grid->Cell(grid->FocusedCell())) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void TellChangedCells(Dialog::Impl& impl) {
    Dialog::Impl::Grid& g = impl.grid;
    const int count = g.rows * g.columns;
    // Cells added by a larger grid start with an empty remembered name, so they count as changed
    // as soon as the dialog names them.
    g.names.resize(count);
    GridAccessible* grid = QAccessible::isActive() ? GridOf(impl) : nullptr;
    for (int i = 0; i < count; ++i) {
        std::string name = impl.self.ClientCellName(i);
        if (name == g.names[i]) continue;
        // Remembered even when no screen reader is active; one that starts later is then told only
        // of changes made from that point on, not of every cell.
        g.names[i] = std::move(name);
        if (!grid) continue;
        QAccessibleEvent changed(grid->Cell(i), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TellAnnouncement(Dialog::Impl& impl) {
    if (!impl.client) return;
    // Made at the first announcement and reused afterwards. As a child of the client area it is
    // deleted along with it.
    if (!impl.statusRegion) {
        // No picture and no place of its own: it only carries the text to screen readers.
        auto* region = new QWidget(impl.client);
        // Set before the widget is shown or named, because the factory looks for this mark when Qt
        // first asks for the widget's interface; without it the region would not be presented as a
        // status bar.
        region->setProperty(kStatusRegionProperty, true);
        region->setFocusPolicy(Qt::NoFocus);
        region->setAttribute(Qt::WA_TransparentForMouseEvents);
        region->setGeometry(0, 0, 0, 0);
        // A child added to a window already on the screen stays hidden until shown, and a hidden
        // widget is reported as invisible to screen readers.
        region->show();
        impl.statusRegion = region;
    }
    // Setting the name tells screen readers of the change.
    impl.statusRegion->setAccessibleName(Text(impl.announcement));
}

}  // namespace ui::detail
