// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal that makes the replacement of a set of files (a game's three files) atomic as a
// set. Before the first rename, the writer puts a journal in the folder that names each
// temporary and the file it replaces; once the journal is on the disk the new set counts as
// saved, and whoever finds the journal later (the next start, the next load or save in that
// folder) completes the renames and removes it. A journal that is not whole was written before
// any rename: it is dropped, and the old set stands.
//
// Journal bytes: "Tavlorex save journal 1\n", then per file its temporary's name and its own
// name, each ended by a zero byte, then "end\n". Names are bare names in the journal's folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct JournalEntry {
    std::string temporary;
    std::string target;
    bool operator==(const JournalEntry&) const = default;
};

// The suffix of a journal's name after the temporaries' naming.
inline constexpr const char* kJournalSuffix = ".jnl";

std::string FormatJournal(const std::vector<JournalEntry>& entries);

// Nothing when the bytes are not a whole journal, or name anything but a temporary of ours
// and a plain file name of the folder.
std::optional<std::vector<JournalEntry>> ParseJournal(const std::string& bytes);

// Completes the interrupted set replacements of folder, then removes the temporaries nobody
// holds. False when a journal could not be completed (it stays, with every temporary, for the
// next attempt): the files it names may be a mix of two sets.
bool RecoverInterruptedSaves(const std::filesystem::path& folder);
