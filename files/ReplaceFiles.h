// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing files so that a failed or interrupted write never destroys the old version.
#include <string>
#include <vector>

struct FileContent {
    std::string path;
    std::string bytes;
};

// Writes every file to a temporary file in its own folder and only when all of them are
// written and flushed renames each over its old version. On a failure nothing is renamed, the
// temporaries are removed and failedPath names the file that could not be written.
bool ReplaceFiles(const std::vector<FileContent>& files, std::string& failedPath);
