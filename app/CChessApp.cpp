// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CChessApp.h"

#include <cstdlib>

#include "app/CChessDlg.h"
#include "app/WorkingFolder.h"
#include "files/SaveJournal.h"
#include "platform/Application.h"

int CChessApp::Run(int& argc, char** argv) {
    EnterWorkingFolder();
    // A save that a crash interrupted is completed before anything reads the folder.
    RecoverInterruptedSaves(".");
    ui::Application application(argc, argv);
    {
        CChessDlg dlg;
        // Tests of the installed program set TAVLOREX_QUIT_AFTER_START: start up, then leave at once.
        if (std::getenv("TAVLOREX_QUIT_AFTER_START")) {
            dlg.Create();
            dlg.OnClose();
        } else {
            dlg.RunModal();
        }
    }
    return 0;
}
