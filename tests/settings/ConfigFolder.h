// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh settings folder for one test: TAVLOREX_CONFIG_DIR points at a new temporary folder
// while the object lives; afterwards the folder is removed and the variable is as it was.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

namespace settings_test {

class ConfigFolder {
public:
    ConfigFolder() {
        if (const char* previous = std::getenv("TAVLOREX_CONFIG_DIR")) previous_ = previous;
        ::setenv("TAVLOREX_CONFIG_DIR", folder_.Path().c_str(), 1);
    }
    ~ConfigFolder() {
        if (previous_.empty())
            ::unsetenv("TAVLOREX_CONFIG_DIR");
        else
            ::setenv("TAVLOREX_CONFIG_DIR", previous_.c_str(), 1);
    }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path StoreFile() const { return folder_ / "settings.conf"; }

    std::string ReadStoreFile() const { return tavlorex::test::ReadBytes(StoreFile()); }
    void WriteStoreFile(const std::string& text) const {
        tavlorex::test::WriteBytes(StoreFile(), text);
    }

private:
    tavlorex::test::TemporaryFolder folder_{"tavlorex-settings"};
    std::string previous_;  // the folder an enclosing ConfigFolder set
};

}  // namespace settings_test
