// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReplaceFiles.h"

#include <unistd.h>

#include <filesystem>

#include "files/SaveJournal.h"
#include "platform/FileReplacement.h"

namespace {

std::function<void(ReplaceStep, int)>& StepHook() {
    static std::function<void(ReplaceStep, int)> hook;
    return hook;
}

void Step(ReplaceStep step, int index = 0) {
    if (StepHook()) StepHook()(step, index);
}

// A journal file while it is written and held: closed (and so released) when this goes.
struct HeldFile {
    int fd = -1;
    ~HeldFile() {
        if (fd >= 0) ::close(fd);
    }
};

// Puts the journal of entries on the disk, with its name in the folder.
bool WriteJournal(const std::filesystem::path& folder, const std::vector<JournalEntry>& entries,
                  HeldFile& journal, std::filesystem::path& path) {
    std::error_code ec;
    journal.fd = disk::CreateOwnFile(folder, kJournalSuffix, path, ec);
    if (journal.fd < 0) return false;
    if (!disk::WriteSynced(journal.fd, FormatJournal(entries)) && !disk::SyncFolder(folder))
        return true;
    ::unlink(path.c_str());
    return false;
}

bool ReplaceSet(const std::vector<FileContent>& files, std::string& failedPath) {
    const std::filesystem::path folder = disk::FolderOf(files[0].path);
    for (const FileContent& file : files) {
        if (disk::FolderOf(file.path) != folder) {
            failedPath = file.path;
            return false;
        }
    }
    // An earlier interrupted save of this folder is completed first, so that it cannot later
    // overwrite this one.
    if (!RecoverInterruptedSaves(folder)) {
        failedPath = files[0].path;
        return false;
    }
    std::vector<disk::FileReplacement> replacements(files.size());
    std::vector<JournalEntry> entries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (replacements[i].Write(files[i].path, files[i].bytes)) {
            failedPath = files[i].path;
            return false;
        }
        entries.push_back({replacements[i].Temporary().filename().string(),
                           replacements[i].Target().filename().string()});
    }
    Step(ReplaceStep::TemporariesWritten);

    HeldFile journal;
    std::filesystem::path journalPath;
    if (!WriteJournal(folder, entries, journal, journalPath)) {
        failedPath = files[0].path;
        return false;
    }
    // From here the new set is saved: what is not renamed now, the next recovery renames.
    for (disk::FileReplacement& replacement : replacements) replacement.Keep();
    Step(ReplaceStep::JournalWritten);
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        if (replacements[i].Rename()) {
            failedPath = files[i].path;
            return false;
        }
        Step(ReplaceStep::FileRenamed, static_cast<int>(i));
    }
    if (disk::SyncFolder(folder)) {
        failedPath = files[0].path;
        return false;
    }
    ::unlink(journalPath.c_str());
    return true;
}

}  // namespace

bool ReplaceFiles(const std::vector<FileContent>& files, std::string& failedPath) {
    if (files.empty()) return true;
    if (files.size() > 1) return ReplaceSet(files, failedPath);
    if (!disk::ReplaceFile(files[0].path, files[0].bytes)) return true;
    failedPath = files[0].path;
    return false;
}

void SetReplaceStepHook(std::function<void(ReplaceStep, int)> hook) {
    StepHook() = std::move(hook);
}
