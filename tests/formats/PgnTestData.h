// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PGN files of the tests' data folder.
#include <fstream>
#include <sstream>
#include <string>

inline std::string PgnData(const std::string& name) {
    std::ifstream in(std::string(TAVLOREX_PGN_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
