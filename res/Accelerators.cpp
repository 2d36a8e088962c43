// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Accelerators.h"

#include "res/resource.h"

namespace res {

namespace {

// Keeps the program's keyboard shortcuts as one constant table, and lets callers fetch it by
// resource id. The table is built on the first lookup and then stays in place, so the pointer
// handed out can be kept. A row only pairs a key and its modifiers with a command; comparing key
// presses with the rows is up to the caller.
const std::vector<AcceleratorTable>& Tables() {
    static const std::vector<AcceleratorTable> tables = {
        {IDR_MAIN_ACCELERATORS,
         {
             {'L', ModAlt, ID_LOAD_TOURNAMENT},
             {'N', ModAlt, ID_NEW_TOURNAMENT},
             {'T', ModAlt, ID_TOURNAMENT_TABLE},
             {'K', ModAlt, ID_CROSSTABLE},
             {KeyF1, 0, ID_HELP_CONTENTS},
             {KeyF10, 0, ID_EXIT},
             {KeyF12, 0, IDC_CANCEL_SELECTION},
             {KeyF2, 0, ID_SAVE_GAME},
             {KeyF3, 0, ID_LOAD_GAME},
             {KeyF5, 0, ID_SETTINGS},
             {KeyF6, 0, ID_NEW_GAME},
             {KeyF7, 0, ID_TUTORIAL},
             {KeyF9, 0, ID_HINT},
             {'Z', ModCtrl, IDC_TAKE_BACK},
             {KeyHome, 0, ID_REVIEW_FIRST},
             {KeyLeft, 0, ID_REVIEW_BACK},
             {KeyRight, 0, ID_REVIEW_FORWARD},
             {KeyEnd, 0, ID_REVIEW_LAST},
             {'F', ModCtrl, ID_TURN_BOARD},
             {'C', ModCtrl, ID_COPY_FEN},
             {'V', ModCtrl, ID_PASTE_FEN},
         }},
    };
    return tables;
}

}  // namespace

const AcceleratorTable* FindAccelerators(int id) {
    // Bound by reference on purpose: the address returned must be that of the stored table, not of
    // a loop copy that dies on return.
    for (const AcceleratorTable& t : Tables())
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace res
