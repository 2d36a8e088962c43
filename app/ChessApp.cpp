/*
 * Enters the working folder first, then runs the main window modally within the platform's
 * application object and returns 0.
 */
#include "app/ChessApp.h"

#include "app/ChessDlg.h"
#include "app/WorkingFolder.h"
#include "platform/Application.h"

int CChessApp::Run(int& argc, char** argv) {
    EnterWorkingFolder();
    ui::Application application(argc, argv);
    {
        CChessDlg dlg;
        dlg.RunModal();
    }
    return 0;
}
