// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a page of the program: an HTML page (tables, headings, simple styles) laid out on A4
// in portrait, either on a printer the user picks or into a PDF file.

#include <filesystem>
#include <string>

namespace ui {

// Shows the desktop's print dialog and prints `html` there; false when the user cancels it or
// the printer refuses the job.
bool PrintHtmlPage(const std::string& html, const std::string& documentName);

// Writes `html` as an A4 PDF file at `path`; on failure false and `error` says why in Russian.
bool SaveHtmlPageAsPdf(const std::string& html, const std::string& documentName,
                       const std::filesystem::path& path, std::string& error);

}  // namespace ui
