// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: what screen readers see of the widgets we paint ourselves. A
// dialog's client area is a pane holding its grid (a table of named cells, with no widget of
// its own) before its controls, and the status region that carries the dialog's
// announcements; a tab control's rows are a list of page tabs.

#include "platform/detail/DialogImpl.h"

class QAccessibleInterface;

namespace ui::detail {

class TabRows;

// Makes our widgets known to Qt's accessibility; once, before the first dialog is built.
void InstallAccessibility();

// The interfaces the installed factory hands out.
QAccessibleInterface* MakeClientAccessible(QWidget* client);
QAccessibleInterface* MakeStatusRegionAccessible(QWidget* region);
QAccessibleInterface* MakeTabRowsAccessible(TabRows* rows);
// Whether `widget` is a status region made by TellAnnouncement.
bool IsStatusRegion(const QWidget* widget);

// The client area of `impl` got the focus or its cursor cell moved: the cell has the focus.
void TellCurrentCell(Dialog::Impl& impl);
// Tells of every cell whose name is no longer the one last told.
void TellChangedCells(Dialog::Impl& impl);
// Makes the status region on first use and gives it the announcement of `impl`.
void TellAnnouncement(Dialog::Impl& impl);
// The selected tab changed, or the rows got the focus.
void TellCurrentTab(TabRows& rows);

}  // namespace ui::detail
