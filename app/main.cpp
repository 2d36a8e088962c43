// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CChessApp.h"

int main(int argc, char** argv) {
    CChessApp app;
    return app.Run(argc, argv);
}
