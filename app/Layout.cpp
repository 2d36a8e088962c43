// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Layout.h"

#include "app/CChessDlg.h"
#include "app/ClockDrawing.h"
#include "game/GameState.h"
#include "engine/kestrune.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"

// Switches the main window between the game and the tutorial. SetLayout decides which controls are
// shown and which menu commands are enabled, while PlaceWindow sets the size and position; neither
// calls the other. Both do nothing while MainDlg is null and take every value but TutorialLayout
// as the game.
void app::SetLayout(int layout) {
    if (!MainDlg) return;
    CChessDlg& dlg = *MainDlg;
    const bool tutorial = layout == TutorialLayout;
    // The texts below the board lie outside the game layout's window, until the clocks make it
    // taller: there they would stand over the clocks.
    for (int id : {IDC_PREV_LESSON, IDC_NEXT_LESSON, IDC_PREV_DIAGRAM, IDC_NEXT_DIAGRAM,
                   IDC_LEAVE_TUTORIAL, IDC_LESSON_SLIDER, IDC_DIAGRAM_SLIDER, IDC_LESSON_COUNTER,
                   IDC_DIAGRAM_COUNTER, IDC_LESSON_TEXT, IDC_DIAGRAM_TEXT})
        dlg.GetControl(id).Show(tutorial);
    // Entering the tutorial leaves these two as they are; only the game layout sets them, by
    // hiding them.
    if (!tutorial)
        for (int id : {IDC_EXERCISE_STATUS, IDC_SHOW_SOLUTION}) dlg.GetControl(id).Show(false);
    dlg.GetControl(IDC_LESSON_SLIDER).Enable(Opt[FastLessonNavigation] != 0);
    dlg.GetControl(IDC_DIAGRAM_SLIDER).Enable(Opt[FastDiagramNavigation] != 0);
    for (int id : {IDC_CANCEL_SELECTION, IDC_TAKE_BACK, IDC_RESIGN, IDC_DRAW, IDC_SIDE_TO_MOVE})
        dlg.GetControl(id).Show(!tutorial);
    dlg.GetControl(IDC_STATUS).Show(!tutorial && Computer != 0);
    for (int command : {ID_NEW_GAME, ID_SAVE_GAME, ID_LOAD_GAME, ID_NEW_TOURNAMENT,
                        ID_LOAD_TOURNAMENT, ID_TUTORIAL})
        dlg.EnableMenuItem(command, !tutorial);
}

void app::PlaceWindow(int layout) {
    if (!MainDlg) return;
    const bool tutorial = layout == TutorialLayout;
    const ui::Rect& r = MainDlg->LayoutRects[tutorial ? TutorialLayout : GameLayout];
    // The clocks' extra height goes into this call and not into LayoutRects, so repeated calls do
    // not add it twice.
    MainDlg->MoveWindow(r.left, r.top, r.Width(),
                        r.Height() + (tutorial ? 0 : ClockStripExtraHeight()));
    // Centring follows the resize because it depends on the new size.
    MainDlg->CenterWindow();
}
