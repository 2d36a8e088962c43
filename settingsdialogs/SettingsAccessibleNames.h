// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers say of the settings controls that show no text of their own: the edits,
// lists and the slider, named after the label beside them and their group.

namespace ui {
class Dialog;
}

// Names the controls of the settings dialog, of one of its pages or of the dialog of the
// computer's opponent, that the table knows.
void NameSettingsControls(ui::Dialog& dialogOrPage);
