// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReplaceFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// The permissions a file created by open() would get: those of the old file if there is one.
mode_t ModeFor(const std::string& path) {
    struct stat old;
    if (stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, p, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        p += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Writes bytes to a new temporary file beside path; returns its name, or "" on failure.
std::string WriteTemporary(const FileContent& file) {
    std::string name = file.path + ".XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) return "";
    const bool ok =
        fchmod(fd, ModeFor(file.path)) == 0 && WriteAll(fd, file.bytes) && fsync(fd) == 0;
    if (close(fd) != 0 || !ok) {
        unlink(name.c_str());
        return "";
    }
    return name;
}

}  // namespace

bool ReplaceFiles(const std::vector<FileContent>& files, std::string& failedPath) {
    std::vector<std::string> temporaries;
    for (const FileContent& file : files) {
        std::string temporary = WriteTemporary(file);
        if (temporary.empty()) {
            for (const std::string& written : temporaries) unlink(written.c_str());
            failedPath = file.path;
            return false;
        }
        temporaries.push_back(std::move(temporary));
    }
    bool ok = true;
    for (size_t i = 0; i < files.size(); ++i) {
        if (ok && std::rename(temporaries[i].c_str(), files[i].path.c_str()) == 0) continue;
        if (ok) failedPath = files[i].path;
        ok = false;
        unlink(temporaries[i].c_str());
    }
    return ok;
}
