// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorkingFolder.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/FileReplacement.h"
#include "platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {

// The shipped data files by name, in a stable order.
std::vector<fs::path> DataFileNames(const fs::path& shippedData) {
    // A folder that cannot be read gives an empty list instead of an error. HoldsDataFiles then
    // answers true for whatever folder it is asked about, and ChooseWorkingFolder stays in the
    // current one.
    std::vector<fs::path> names;
    std::error_code ec;
    for (fs::directory_iterator it(shippedData, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".chs" && it->is_regular_file(ec))
            names.push_back(it->path().filename());
    // Directory iteration has no defined order; sorting fixes which file is copied first and so
    // which failure is reported.
    std::sort(names.begin(), names.end());
    return names;
}

// No shipped data file comes near this.
constexpr std::size_t kLargestDataFile = 64 << 20;

// Copies source to target unless target exists, through the one replacement routine, so that
// an interrupted copy never leaves a half file that a later start would take as the user's own.
void CopyIfMissing(const fs::path& source, const fs::path& target, std::error_code& ec) {
    std::error_code probe;
    // The link itself is looked at, not its target, so even a dangling link counts as present and
    // is left alone.
    if (fs::exists(fs::symlink_status(target, probe))) return;
    std::string bytes;
    bool tooLarge = false;
    std::error_code step = disk::ReadRegularFile(source, kLargestDataFile, bytes, tooLarge);
    if (!step && tooLarge) step = std::make_error_code(std::errc::file_too_large);
    if (!step) step = disk::ReplaceFile(target, bytes);
    // The first failure is kept; a later success or failure does not overwrite it.
    if (step && !ec) ec = step;
}

}  // namespace

bool HoldsDataFiles(const fs::path& folder, const fs::path& shippedData) {
    std::error_code ec;
    for (const auto& name : DataFileNames(shippedData))
        if (!fs::is_regular_file(folder / name, ec)) return false;
    return true;
}

fs::path ChooseWorkingFolder(const WorkingFolderPlaces& places, std::error_code& ec) {
    ec.clear();
    if (HoldsDataFiles(places.current, places.shippedData)) return places.current;

    // A folder that already exists is no error here. An empty personal path ends in the fallback
    // below, with ec set.
    fs::create_directories(places.personal, ec);
    if (ec || !fs::is_directory(places.personal, ec)) {
        // A plain file of that name makes is_directory answer false without an error, so one is
        // supplied for the caller.
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        return places.current;
    }
    // One failed copy does not stop the others.
    for (const auto& name : DataFileNames(places.shippedData))
        CopyIfMissing(places.shippedData / name, places.personal / name, ec);
    return places.personal;
}

fs::path ShippedDataFolder(const fs::path& exeFolder) {
    const fs::path installed = exeFolder.parent_path() / "share" / "tavlorex" / "data";
    std::error_code ec;
    // An executable in /usr/bin gives /usr/share/tavlorex/data; if that is no directory, /usr/data
    // is returned without a check.
    return fs::is_directory(installed, ec) ? installed : exeFolder.parent_path() / "data";
}

fs::path PersonalWorkingFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the user database is asked instead.
    if (home == nullptr || *home == '\0') {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0') return {};
    return fs::path(home) / "Tavlorex";
}

bool EnterWorkingFolder() {
    std::error_code ec;
    // Linux links this path to the running executable, so the result depends neither on argv[0]
    // nor on the current folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return false;
    WorkingFolderPlaces places;
    places.current = fs::current_path(ec);
    places.shippedData = ShippedDataFolder(exe.parent_path());
    places.personal = PersonalWorkingFolder();

    const fs::path chosen = ChooseWorkingFolder(places, ec);
    // Staying put is either the normal choice or the fallback after a failure; ec tells which.
    if (chosen == places.current) return !ec;
    fs::current_path(chosen, ec);
    return !ec;
}
