// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/external/ScriptedEngineFiles.h"

#include <fstream>

namespace tavlorex::test {

namespace fs = std::filesystem;

std::string InstallScriptedEngine(const fs::path& folder, const std::string& name,
                                  const std::vector<std::string>& script) {
    const fs::path engine = folder / name;
    // Creating a link fails where a name is taken. This removes the link itself, not the program
    // it points to.
    fs::remove(engine);
    fs::create_symlink(SCRIPTED_ENGINE_PROGRAM, engine);
    // Opening truncates an earlier script, and the return closes the file before an engine can
    // read it. The log stays and goes on growing.
    std::ofstream out(folder / (name + ".script"));
    for (const std::string& line : script) out << line << '\n';
    return engine.string();
}

std::vector<std::string> ReceivedLines(const fs::path& folder, const std::string& name) {
    std::vector<std::string> lines;
    // Without a log, as before the first start, the list is empty.
    std::ifstream in(folder / (name + ".log"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace tavlorex::test
