// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileReplacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace disk {

namespace {

// Replaces files by way of a temporary in the same folder and clears away temporaries that nobody
// holds. ReplaceFile runs the whole sequence: Write creates, locks, fills and syncs the temporary,
// Rename puts it in the target's place, and SyncFolder makes the new name durable. An open fd_
// marks a temporary that FileReplacement still has to rename or discard. The lock taken in
// CreateOwnFile is what RemoveStaleTemporaries tests through OpenUnheld, so it has to last until
// the rename is done.
constexpr std::string_view kPrefix = ".tavlorex-";
constexpr std::size_t kRandomLength = 6;

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// The permissions the replacement gets: those of the old file, or those of a new file.
mode_t ModeFor(const std::filesystem::path& target) {
    // The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits.
    struct stat old;
    if (::stat(target.c_str(), &old) == 0) return old.st_mode & 07777;
    // umask can only be read by setting it, so the old value is put back at once. A mask of 022
    // gives a new file 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare name has an empty parent path, which could not be opened as a folder.
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::error_code WriteSynced(int fd, std::string_view bytes) {
    // write may take only part of the bytes, so the rest is offered again. An interrupted call is
    // repeated, and a result of zero ends in an error because it would otherwise loop forever.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        if (written == 0) return std::make_error_code(std::errc::io_error);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0 ? std::error_code() : LastError();
}

int CreateOwnFile(const std::filesystem::path& folder, std::string_view suffix,
                  std::filesystem::path& created, std::error_code& ec) {
    std::string name = (folder / kPrefix).string();
    name.append(kRandomLength, 'X');
    name.append(suffix);
    // mkstemps replaces the six X in place, so name holds the real file name afterwards; the
    // suffix length tells it where they end.
    const int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0) {
        ec = LastError();
        return -1;
    }
    // Held until the file is renamed or removed: the sign that a writer is still at work.
    ::flock(fd, LOCK_EX);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    created = name;
    ec.clear();
    return fd;
}

bool IsOwnFileName(std::string_view name, std::string_view suffix) {
    // The exact length comes first: it keeps prefix and suffix from overlapping and makes the six
    // characters between them certain to exist.
    if (name.size() != kPrefix.size() + kRandomLength + suffix.size() ||
        !name.starts_with(kPrefix) || !name.ends_with(suffix))
        return false;
    for (const char c : name.substr(kPrefix.size(), kRandomLength))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

int OpenUnheld(const std::filesystem::path& path) {
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a pipe of that name from blocking
    // the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    // The lock belongs to the open file, not to the process, so a temporary being written by this
    // same process is refused too. On success the caller holds the lock until it closes the
    // descriptor.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Errors end the walk quietly. The file is unlinked while its lock is still held. A temporary left
// by Keep loses its lock with its object and then counts as unheld here.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!IsOwnFileName(it->path().filename().string())) continue;
        if (const int fd = OpenUnheld(it->path()); fd >= 0) {
            ::unlink(it->path().c_str());
            ::close(fd);
        }
    }
}

std::error_code SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code ec;
    // Some file systems cannot sync a folder (EINVAL): their renames are as durable as they get.
    if (::fsync(fd) != 0 && errno != EINVAL) ec = LastError();
    ::close(fd);
    return ec;
}

FileReplacement::~FileReplacement() { Discard(); }

// The source is left with fd_ at -1, so its destructor neither unlinks nor closes what now belongs
// to this object.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)), kept_(other.kept_) {
    other.temporary_.clear();
}

void FileReplacement::Discard() {
    if (fd_ < 0) return;
    if (!kept_) ::unlink(temporary_.c_str());
    ::close(fd_);
    fd_ = -1;
}

std::error_code FileReplacement::Write(const std::filesystem::path& target,
                                       std::string_view bytes) {
    // An object can be used again: an earlier temporary that was not renamed is dropped first, or
    // merely closed if it was kept.
    Discard();
    target_ = target;
    kept_ = false;
    std::error_code ec;
    fd_ = CreateOwnFile(FolderOf(target), "", temporary_, ec);
    if (fd_ < 0) return ec;
    // mkstemps creates the file with mode 0600, and fchmod is not subject to the umask. Setting
    // the mode before the sync lets the sync cover it as well.
    ec = ::fchmod(fd_, ModeFor(target)) == 0 ? WriteSynced(fd_, bytes) : LastError();
    if (ec) Discard();
    return ec;
}

std::error_code FileReplacement::Rename() {
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    // On failure fd_ stays open, so the destructor still removes the temporary. The lock is
    // released only after the rename, so a cleanup cannot take the file before it.
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return LastError();
    ::close(fd_);
    fd_ = -1;
    return {};
}

std::error_code ReplaceFile(const std::filesystem::path& target, std::string_view bytes) {
    FileReplacement replacement;
    if (std::error_code ec = replacement.Write(target, bytes)) return ec;
    if (std::error_code ec = replacement.Rename()) return ec;
    // An error from here comes after the rename: the target already has the new bytes.
    return SyncFolder(FolderOf(target));
}

}  // namespace disk
