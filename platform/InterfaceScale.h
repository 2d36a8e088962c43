// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scale of the whole interface (layout, fonts, the board, pictures): the desktop's own, or
// one the program chooses. It is fixed when the application object is made, so it is set before:
//     ui::SetInterfaceScale(125);
//     ui::Application application(argc, argv);

namespace ui {

// The scale for the application object to be made, in per cent; 0 (the default) leaves it to
// the desktop (its font resolution, its scale factors). Once the object exists this changes
// nothing.
void SetInterfaceScale(int percent);

// Device pixels per logical pixel of the screen the windows are on (1.0 before the
// application object exists).
double ScreenScale();

}  // namespace ui
