// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CChessApp.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/CChessDlg.h"
#include "app/WorkingFolder.h"
#include "exchange/CommandLine.h"
#include "exchange/ExchangeCommands.h"
#include "files/SaveJournal.h"
#include "platform/Application.h"
#include "platform/InterfaceScale.h"
#include "settingsdialogs/InterfaceScaleChoice.h"

int CChessApp::Run(int& argc, char** argv) {
    // A file named on the command line is found from the folder the program was started in.
    std::optional<std::string> file = FileToOpenAtStart({argv + 1, argv + argc});
    if (file) file = std::filesystem::absolute(*file).string();
    EnterWorkingFolder();
    // A save that a crash interrupted is completed before anything reads the folder.
    RecoverInterruptedSaves(".");
    // The scale is fixed when the application object is made, before the settings load.
    ui::SetInterfaceScale(StartupInterfaceScale());
    ui::Application application(argc, argv);
    if (file) ui::RunWhenIdle([path = *file] { OpenFileAtStart(path); });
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
