// SPDX-License-Identifier: GPL-3.0-or-later
// The engines offered are the known programs that can run, each once, ours first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "external/EngineLocations.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(EngineLocations, AreTheKnownExecutablesEachOnce) {
    const tavlorex::test::TemporaryFolder root{"tavlorex-locations"};
    for (const char* folder : {"program", "bin", "more", "empty"})
        fs::create_directories(root / folder);
    // The permissions are set after writing, so the two kinds of file differ only in whether their
    // owner may execute them.
    const auto program = [&](const fs::path& file, bool executable) {
        std::ofstream(file) << "#!/bin/sh\n";
        fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read);
    };
    program(root / "program" / "kestrune-uci", true);
    program(root / "bin" / "stockfish", true);
    program(root / "bin" / "fruit", false);           // not executable
    program(root / "bin" / "some-engine", true);      // not a known name
    fs::create_directories(root / "more" / "toga2");  // a folder, not a program
    program(root / "more" / "fruit", true);
    fs::create_symlink(root / "bin" / "stockfish", root / "more" / "stockfish");  // the same one

    // Besides the three folders of the test, the list has an empty entry (between the two colons)
    // and a relative one; neither may add an engine or stop the search before "more".
    const std::string path = (root / "bin").string() + "::relative:" + (root / "more").string() +
                             ":" + (root / "empty").string();
    const std::vector<std::string> found = FindUciEngines((root / "program").string(), path);
    // Engines installed on the machine may be found as well, so only paths under the test's own
    // folder are compared.
    std::vector<std::string> ours;
    for (const std::string& f : found)
        if (f.starts_with(root.Path().string())) ours.push_back(f);
    // The order is checked too: the program folder, then the list from left to right. "fruit"
    // comes from "more" because the one in "bin" cannot run, and the link to stockfish adds no
    // second entry.
    EXPECT_EQ(ours, (std::vector<std::string>{(root / "program" / "kestrune-uci").string(),
                                              (root / "bin" / "stockfish").string(),
                                              (root / "more" / "fruit").string()}));
}

}  // namespace
