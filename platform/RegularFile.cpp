// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace disk {

namespace {

// A descriptor for reading path, or -1 with errno; O_NONBLOCK keeps a pipe from blocking the
// open, and is cleared again for the regular file.
int OpenRegular(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    // A folder, pipe or device opens without complaint, so the type is checked here and reported
    // as EINVAL, which FailureText words as "это не обычный файл".
    const int error = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
    if (error != 0) {
        ::close(fd);
        // close may change errno, so the saved value is put back for the caller.
        errno = error;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

// The descriptor is open for reading only, so mode has to be a reading mode such as "rb". The
// caller closes the returned stream, and the descriptor goes with it.
std::FILE* OpenRegularFile(const std::filesystem::path& path, const char* mode) {
    const int fd = OpenRegular(path);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, mode);
    // Without a stream nothing else would close the descriptor.
    if (!file) ::close(fd);
    return file;
}

// Going over the limit is no error: the result is then empty, tooLarge is set and bytes holds
// exactly the first limit bytes. After a read error bytes keeps what had arrived.
std::error_code ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                                std::string& bytes, bool& tooLarge) {
    bytes.clear();
    tooLarge = false;
    const int fd = OpenRegular(path);
    if (fd < 0) return std::error_code(errno, std::generic_category());
    char buffer[8192];
    std::error_code ec;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ec = std::error_code(errno, std::generic_category());
        if (got <= 0) break;
        // With a limit of 10000, a first read of 8192 fits; a second of 5000 would make 13192, so
        // only 1808 of it are added. A file of exactly limit bytes is not too large.
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            bytes.append(buffer, limit - bytes.size());
            tooLarge = true;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ec;
}

std::string FailureText(const std::error_code& ec) {
    // Numbers of other categories are not errno values, so the switch below would misread them.
    if (ec.category() != std::generic_category() && ec.category() != std::system_category())
        return ec.message();
    switch (ec.value()) {
    // The texts are worded for saving: ENOENT, for example, speaks of a missing folder, not a
    // missing file.
    case EACCES:
    case EPERM: return "нет прав на запись";
    case EROFS: return "диск доступен только для чтения";
    case ENOSPC: return "на диске нет места";
    case EDQUOT: return "превышена дисковая квота";
    case ENOENT: return "папка не существует";
    case ENOTDIR: return "часть пути не является папкой";
    case ENAMETOOLONG: return "слишком длинное имя";
    case EISDIR: return "на месте файла находится папка";
    case EINVAL: return "это не обычный файл";
    case EIO: return "ошибка ввода-вывода";
    default:
        return "системная ошибка " + std::to_string(ec.value()) + " (" + std::strerror(ec.value()) +
               ")";
    }
}

}  // namespace disk
