// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/EngineLocations.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Finds installed engines by trying each known name in each candidate folder, so this order
// decides the order of the result before the folder order does. Folders come from the program's
// own place, then the search path, then /usr/games, and a file reached by several routes is listed
// once.
const std::vector<std::string> KnownUciEngines = {"kestrune-uci", "stockfish", "fruit", "toga2"};

bool IsProgramFile(const std::string& path) {
    std::error_code error;
    // The regular-file test follows links and rules out folders, which can also pass X_OK. With
    // the error code a missing path gives false instead of an exception.
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> FindUciEngines(const std::string& programFolder,
                                        const std::string& searchPath) {
    std::vector<std::string> folders = {programFolder};
    // For "/a:/b" the passes start at 0 and 3, and the next start, 6, ends the loop. An empty
    // search path makes one pass and adds nothing.
    for (std::size_t start = 0; start <= searchPath.size();) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string::npos) end = searchPath.size();
        // An empty entry would mean the working folder: not a place to run programs from.
        if (end > start) folders.push_back(searchPath.substr(start, end - start));
        start = end + 1;
    }
    folders.push_back("/usr/games");

    std::vector<std::string> found;
    std::vector<fs::path> seen;
    for (const std::string& name : KnownUciEngines)
        for (const std::string& folder : folders) {
            // Relative folders would depend on the working folder. The empty test must come first,
            // since programFolder may be empty.
            if (folder.empty() || folder[0] != '/') continue;
            const fs::path file = fs::path(folder) / name;
            if (!IsProgramFile(file.string())) continue;
            std::error_code error;
            const fs::path real = fs::canonical(file, error);
            // Comparing resolved paths catches links, so two known names that lead to one file
            // give only the first.
            if (error || std::ranges::find(seen, real) != seen.end()) continue;
            seen.push_back(real);
            found.push_back(file.lexically_normal().string());
        }
    return found;
}
