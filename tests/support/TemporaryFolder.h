// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh, empty folder of its own under the system's temporary folder, gone again with all it
// holds when the object goes, however the test ends.

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace tavlorex::test {

class TemporaryFolder {
public:
    // The folder's name starts with prefix; the rest makes it unique.
    explicit TemporaryFolder(const std::string& prefix = "tavlorex") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "no temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

}  // namespace tavlorex::test
