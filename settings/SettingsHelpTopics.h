// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Context help of the settings dialogs: which help topic each control opens.

namespace ui {
class Dialog;
}

// The topics of every control on the seven settings pages, for the settings dialog (the pages'
// controls find their topics in their parent).
void SetSettingsHelpTopics(ui::Dialog& settingsDialog);
// The topics of the time control asked at a new game (the same as on the page "Правила").
void SetTimeControlHelpTopics(ui::Dialog& timeControlDialog);
// The topics of the profile dialog's controls.
void SetProfileHelpTopics(ui::Dialog& profileDialog);
// The same for the dialog "Соперник компьютера".
void SetOpponentHelpTopics(ui::Dialog& opponentDialog);
