/*
 * Builds the About box from the dialog template IDD_ABOUTBOX and adds no behaviour of its own.
 */
#include "app/AboutDlg.h"

#include "res/resource.h"

CAboutDlg::CAboutDlg() : Dialog(IDD_ABOUTBOX) {}
