// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scripted engine (ScriptedEngine.cpp) installed for a test, for the tests of every area that
// speaks to engines.
#include <filesystem>
#include <string>
#include <vector>

namespace tavlorex::test {

// The scripted engine as `folder`/`name` with these script lines (see ScriptedEngine.cpp),
// replacing one installed there before; its path.
std::string InstallScriptedEngine(const std::filesystem::path& folder, const std::string& name,
                                  const std::vector<std::string>& script);

// The lines the scripted engine `folder`/`name` received so far.
std::vector<std::string> ReceivedLines(const std::filesystem::path& folder,
                                       const std::string& name);

}  // namespace tavlorex::test
