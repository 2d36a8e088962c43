// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder that nothing can be created in, renamed in or removed from while the object lives,
// even when the tests run as root: the folder loses its write permission, and the calling
// thread gives up the capabilities that let root pass over permissions.

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace tavlorex::test {

class UnwritableFolder {
public:
    explicit UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
        struct stat info;
        ::stat(folder_.c_str(), &info);
        mode_ = info.st_mode & 07777;
        ::chmod(folder_.c_str(), 0555);
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~UnwritableFolder() {
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
        ::chmod(folder_.c_str(), mode_);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    std::filesystem::path folder_;
    mode_t mode_ = 0755;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool dropped_ = false;
};

}  // namespace tavlorex::test
