// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons, bitmaps and cursors by resource number, drawn from the SVG art embedded in the
// program (res/art/icon_<id>.svg, bitmap_<id>.svg, cursor_<id>.svg). Art that is missing is
// replaced by a visible placeholder, so nothing fails for lack of a picture.

#include <string>

#include "platform/Geometry.h"

namespace ui {

bool IconExists(int iconId);  // its SVG is embedded
bool BitmapExists(int bitmapId);
bool BitmapExists(const std::string& name);  // named bitmaps: "IDB_BITBACK"
bool CursorExists(int cursorId);

// Bitmap sizes in logical pixels, as the art says.
Size BitmapSize(int bitmapId);
Size BitmapSize(const std::string& name);

}  // namespace ui
