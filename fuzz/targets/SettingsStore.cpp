// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store file: whatever the file holds, the store reads it (or sets it aside) and
// what it then writes reads back as the same tree of keys and values.

#include <stdlib.h>

#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int kDeepest = 8;

// The keys below path with their "DefaultName" values, one line each, in enumeration order.
std::string Tree(const store::KeyPath& path, int depth) {
    const store::StoreKey key = store::OpenStoreKey(path);
    if (!key.IsOpen()) return "-";
    std::string text = std::to_string(depth) + ":" + path.back() + "=" +
                       key.ReadString("DefaultName").value_or("") + "/" +
                       std::to_string(key.ReadNumber("DefaultName").value_or(0)) + "\n";
    for (int i = 0; depth < kDeepest && i < key.SubkeyCount(); ++i) {
        store::KeyPath below = path;
        below.push_back(key.SubkeyName(i).value_or("?"));
        text += Tree(below, depth + 1);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = fuzz::ScratchFolder() / "settings";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ::setenv("TAVLOREX_CONFIG_DIR", folder.c_str(), 1);
    fuzz::WriteFile(folder / "settings.conf",
                    std::string(reinterpret_cast<const char*>(data), size));

    const std::string before = Tree({"Software"}, 0);
    store::TakeSetAsideReport();
    {
        store::StoreKey key = store::CreateStoreKey({"Software", "Fuzz"});
        key.WriteNumber("Written", 1);
        if (!key.Close()) fuzz::Broken("the store could not be written");
    }
    store::StoreKey written = store::OpenStoreKey({"Software", "Fuzz"});
    if (written.ReadNumber("Written") != 1) fuzz::Broken("a written value did not come back");
    static_cast<void>(written.Close());
    std::string after = Tree({"Software"}, 0);
    // The key the write added is the only difference.
    const std::string added = "1:Fuzz=/0\n";
    if (const std::size_t at = after.find(added);
        at != std::string::npos && before.find(added) == std::string::npos)
        after.erase(at, added.size());
    if (before != "-" && after != before) fuzz::Broken("the store did not read back the same");
    return 0;
}
