// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: the window side of a dialog.

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/detail/ControlCore.h"
#include "res/Accelerators.h"
#include "res/DialogTemplate.h"

class QAction;
class QDialog;
class QMenuBar;
class QPainter;

namespace ui {

struct Dialog::Impl {
    explicit Impl(Dialog& self, int templateId);
    ~Impl();

    Dialog& self;
    int templateId;
    const res::DialogTemplate* tmpl = nullptr;
    Dialog* parent = nullptr;
    bool isChild = false;
    bool open = false;
    bool ended = false;
    bool inModalLoop = false;
    bool tearingDown = false;  // the window goes: no handler may run any more
    int endCode = -1;

    QPointer<QWidget> window;  // the top-level window, or the child page itself
    QPointer<QWidget> client;  // the client area (below the menu)
    QPointer<QMenuBar> menuBar;
    std::map<int, QAction*> menuActions;

    std::vector<std::unique_ptr<detail::ControlCore>> controls;
    std::map<int, detail::ControlCore*> byId;

    std::map<int, std::function<void()>> onCommand, onEditChange, onSelChange, onCloseUp,
        onSliderRelease, onTabChange;
    std::map<int, std::function<bool(int)>> onUpDown;
    std::map<int, std::function<bool(TreeItem)>> onTreeChanging;
    std::map<int, std::function<bool()>> onTabChanging;
    std::map<int, std::function<void(const DrawItem&)>> onDrawItem;

    const res::AcceleratorTable* accelerators = nullptr;
    std::map<int, int> helpTopics;

    int areaCursorId = 0;  // shown over cursorArea of the client area
    Rect cursorArea;
    int shownCursorId = 0;  // what the client area shows now
    Rect focusFrame;        // drawn while the client area has the focus
    QString clientNote;     // shown below the focus frame meanwhile
    // What screen readers see of the client area (Accessibility.h).
    struct Grid {
        int rows = 0, columns = 0;
        std::string name, description;
        int current = -1;                // the keyboard cursor's cell
        std::vector<std::string> names;  // the cells' names last told
    } grid;
    QPointer<QWidget> statusRegion;  // made by the first Announce
    std::string announcement;
    QImage shownImage;  // the last surface copied to the window
    QPoint shownAt;

    // Building and tearing down the window.
    void Build(QWidget* parentWidget);
    void BuildMenu(int menuId);
    void Destroy();

    // Routing.
    void RouteCommand(int id);
    void NotifyEditChange(int id);
    void NotifySelChange(int id);
    void NotifyCloseUp(int id);
    void NotifySliderRelease(int id);
    bool NotifyUpDown(int id, int delta);
    bool NotifyTreeChanging(int id, TreeItem next);
    bool NotifyTabChanging(int id);
    void NotifyTabChange(int id);
    void DrawOwnerItem(const DrawItem& item);

    // Keys: the whole chain a key press takes in this dialog; true when it was used.
    bool HandleKey(KeyStroke stroke, QWidget* focus);
    // An arrow key on a radio button: the next (delta +1) or previous button of its group.
    bool MoveInRadioGroup(detail::ControlCore& from, int delta);
    // True when the key is one of the accelerators: it then comes before the menu's mnemonics.
    bool IsAccelerator(KeyStroke stroke);
    Dialog& TopDialog();
    detail::ControlCore* Find(int id, res::ControlKind kind, const char* kindName,
                              bool anyButton = false);
    void ClickRadio(detail::ControlCore& core);

    // Painting of the client area.
    void PaintClient(QWidget* on);
    void PaintClientNote(QPainter& painter, const QWidget& on);
    // The client area's cursor for the mouse at client x, y.
    void UpdateClientCursor(int x, int y);

    static Impl* OfWindow(const QWidget* w);
};

namespace detail {
// Gives the activation, and so the keyboard, to the innermost open dialog that is shown (the
// main window when no other is open).
void ActivateTopDialog();
}  // namespace detail

}  // namespace ui
