// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: pictures rendered from the embedded SVG art, with placeholders
// for art that is not there.

#include <QCursor>
#include <QPixmap>

#include <string>

namespace ui::detail {

// The 32 x 32 icon for a device pixel ratio (crisp on 2x screens).
QPixmap IconPixmap(int iconId, qreal devicePixelRatio);
// A bitmap by number ("155") or name ("IDB_BITBACK") at its logical size.
QPixmap BitmapPixmap(const std::string& name, qreal devicePixelRatio);
// The cursor at the desktop's cursor size (device pixels), its hot spot in the middle.
QCursor CursorShape(int cursorId);
// The size the desktop draws its cursors at, in device pixels.
int DesktopCursorSize();

}  // namespace ui::detail
