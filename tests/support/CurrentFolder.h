// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process works in a given folder while the object lives, and in the one before afterwards.

#include <filesystem>

namespace tavlorex::test {

class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace tavlorex::test
