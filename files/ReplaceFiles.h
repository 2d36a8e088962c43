// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing files so that a failed or interrupted write never destroys the old version, and a
// set of files is replaced as a set: after any interruption, whoever reads the folder next
// (through RecoverInterruptedSaves) finds the whole old set or the whole new one.
#include <functional>
#include <string>
#include <vector>

struct FileContent {
    std::string path;
    std::string bytes;
};

// Writes every file to a temporary beside it and only when all of them are written and synced
// renames each over its old version; several files must share one folder, and go through a
// journal (files/SaveJournal.h). On a failure before the renames nothing is renamed, the
// temporaries are removed and failedPath names the file that could not be written.
bool ReplaceFiles(const std::vector<FileContent>& files, std::string& failedPath);

// The steps of a set replacement, for tests that interrupt it between them.
enum class ReplaceStep { TemporariesWritten, JournalWritten, FileRenamed };

// Called after each step (for FileRenamed with the index of the file); what it throws leaves
// the folder as a crash at that point would. Empty: no hook.
void SetReplaceStepHook(std::function<void(ReplaceStep, int)> hook);
