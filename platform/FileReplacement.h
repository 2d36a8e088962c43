// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file so that a failure or a crash at any moment leaves either the old version or
// the new one, whole: the bytes go to a temporary in the target's folder, which is flushed and
// synced, given the target's mode and renamed over it; then the folder is synced, so that the
// rename itself is on the disk. Plain C++ (no Qt).
//
// Temporaries have a short name of fixed length (".tavlorex-" and six letters), so that any
// name that can be opened can also be replaced. A writer holds a lock on its temporary while it
// lives; a temporary nobody holds is left over from an interrupted write.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace disk {

// One replacement: Write makes the temporary, Commit renames it over the target. Destroyed
// before Commit, it removes the temporary, unless Keep handed it on.
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement();
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes the temporary beside target: all bytes, synced, with the target's permissions
    // (or those a new file gets).
    [[nodiscard]] std::error_code Write(const std::filesystem::path& target,
                                        std::string_view bytes);
    // Renames the temporary over the target. The folder is not synced: call SyncFolder once
    // for all the renames of a folder.
    [[nodiscard]] std::error_code Rename();
    // Leaves the temporary on disk when this object goes (a journal now names it).
    void Keep() { kept_ = true; }

    const std::filesystem::path& Target() const { return target_; }
    const std::filesystem::path& Temporary() const { return temporary_; }

private:
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;  // open, and locked, until renamed or discarded
    bool kept_ = false;
};

// Replaces target with bytes through a FileReplacement and syncs the folder.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& target,
                                          std::string_view bytes);

// The folder a file's name lies in ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Writes all bytes to the descriptor and syncs it.
[[nodiscard]] std::error_code WriteSynced(int fd, std::string_view bytes);

// Makes the folder's entries (names made, renamed or removed) durable.
[[nodiscard]] std::error_code SyncFolder(const std::filesystem::path& folder);

// Creates a new file of the temporaries' naming in folder, with the given suffix after the six
// letters, and returns its descriptor, opened for writing and locked (-1 and ec on failure).
int CreateOwnFile(const std::filesystem::path& folder, std::string_view suffix,
                  std::filesystem::path& created, std::error_code& ec);

// Whether name is of the temporaries' naming, with the given suffix.
bool IsOwnFileName(std::string_view name, std::string_view suffix = "");

// Opens an existing regular file of folder for reading and takes its lock without waiting;
// -1 when it is no regular file, cannot be opened, or a live writer holds it.
int OpenUnheld(const std::filesystem::path& path);

// Removes the temporaries in folder that no writer holds (left by an interrupted write).
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace disk
