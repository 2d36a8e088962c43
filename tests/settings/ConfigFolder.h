// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh settings folder for one test: TAVLOREX_CONFIG_DIR points at a new temporary folder
// while the object lives; afterwards the folder is removed and the variable is as it was.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/FileBytes.h"

namespace settings_test {

class ConfigFolder {
public:
    ConfigFolder() {
        if (const char* previous = std::getenv("TAVLOREX_CONFIG_DIR")) previous_ = previous;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavlorex-settings-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        ::setenv("TAVLOREX_CONFIG_DIR", path_.c_str(), 1);
    }
    ~ConfigFolder() {
        if (previous_.empty())
            ::unsetenv("TAVLOREX_CONFIG_DIR");
        else
            ::setenv("TAVLOREX_CONFIG_DIR", previous_.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path StoreFile() const { return path_ / "settings.conf"; }

    std::string ReadStoreFile() const { return tavlorex::test::ReadBytes(StoreFile()); }
    void WriteStoreFile(const std::string& text) const {
        tavlorex::test::WriteBytes(StoreFile(), text);
    }

private:
    std::filesystem::path path_;
    std::string previous_;  // the folder an enclosing ConfigFolder set
};

}  // namespace settings_test
