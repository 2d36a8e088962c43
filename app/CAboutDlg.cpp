// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CAboutDlg.h"

#include "res/resource.h"

// Only names the template; RunModal, called from the menu commands, shows it.
CAboutDlg::CAboutDlg() : Dialog(IDD_ABOUTBOX) {}
