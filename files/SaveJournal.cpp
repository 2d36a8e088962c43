// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveJournal.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/FileReplacement.h"
#include "platform/RegularFile.h"

namespace {

// Writes and reads the journal of a set replacement and finishes replacements that were
// interrupted. RecoverInterruptedSaves gathers the folder's journals and passes each to Complete,
// which parses it, repeats the renames, syncs the folder and only then deletes the journal.
// Repeating is harmless, since a temporary that is already gone counts as renamed. Temporaries are
// cleared only after every journal found has been dealt with.
constexpr std::string_view kHeader = "Tavlorex save journal 1\n";
constexpr std::string_view kEnd = "end\n";
// No set of ours comes near this.
constexpr std::size_t kLargestJournal = 1 << 16;

// Keeps a target inside the folder and stops an entry from renaming over another temporary or a
// journal.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && !disk::IsOwnFileName(name) &&
           !disk::IsOwnFileName(name, kJournalSuffix);
}

// Finishes one journal: renames what is still to rename, then removes it.
bool Complete(const std::filesystem::path& folder, const std::filesystem::path& journal) {
    const int fd = disk::OpenUnheld(journal);
    if (fd < 0) return true;  // a writer is at work, or it is gone
    std::string bytes;
    bool tooLarge = false;
    bool done = true;
    // A read error keeps the journal for a later attempt, while one that is too large or does not
    // parse leaves done true and is removed below without any rename.
    if (disk::ReadRegularFile(journal, kLargestJournal, bytes, tooLarge)) {
        done = false;
    } else if (const auto entries = tooLarge ? std::nullopt : ParseJournal(bytes)) {
        for (const JournalEntry& entry : *entries) {
            const std::filesystem::path from = folder / entry.temporary;
            // ENOENT means an earlier attempt already renamed this temporary, so the loop goes on
            // to the remaining entries.
            if (std::rename(from.c_str(), (folder / entry.target).c_str()) == 0 || errno == ENOENT)
                continue;
            done = false;
            break;
        }
        // The renames must reach the disk before the journal goes, or a crash could lose both.
        done = done && !disk::SyncFolder(folder);
    }
    if (done) ::unlink(journal.c_str());
    ::close(fd);
    return done;
}

}  // namespace

std::string FormatJournal(const std::vector<JournalEntry>& entries) {
    std::string bytes(kHeader);
    for (const JournalEntry& entry : entries) {
        bytes += entry.temporary;
        bytes += '\0';
        bytes += entry.target;
        bytes += '\0';
    }
    bytes += kEnd;
    return bytes;
}

std::optional<std::vector<JournalEntry>> ParseJournal(const std::string& bytes) {
    std::string_view rest(bytes);
    if (!rest.starts_with(kHeader) || !rest.ends_with(kEnd)) return std::nullopt;
    rest.remove_prefix(kHeader.size());
    rest.remove_suffix(kEnd.size());
    std::vector<JournalEntry> entries;
    while (!rest.empty()) {
        const std::size_t first = rest.find('\0');
        // Without a first zero byte the second search is skipped, because npos + 1 would wrap to
        // 0.
        const std::size_t second =
            first == std::string_view::npos ? first : rest.find('\0', first + 1);
        if (second == std::string_view::npos) return std::nullopt;
        JournalEntry entry{std::string(rest.substr(0, first)),
                           std::string(rest.substr(first + 1, second - first - 1))};
        if (!disk::IsOwnFileName(entry.temporary) || !IsPlainName(entry.target))
            return std::nullopt;
        entries.push_back(std::move(entry));
        rest.remove_prefix(second + 1);
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

bool RecoverInterruptedSaves(const std::filesystem::path& folder) {
    // The names are collected first because Complete deletes journals, which would change the
    // folder during the listing.
    std::vector<std::filesystem::path> journals;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (disk::IsOwnFileName(it->path().filename().string(), kJournalSuffix))
            journals.push_back(it->path());
    bool all = true;
    // Complete stands left of && so that it still runs after an earlier journal has failed.
    for (const std::filesystem::path& journal : journals) all = Complete(folder, journal) && all;
    // The temporaries of a journal that stays are needed for its next attempt.
    if (all) disk::RemoveStaleTemporaries(folder);
    return all;
}
