// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PGN files of the tests' data folder.
#include <string>

#include "tests/support/FileBytes.h"

inline std::string PgnData(const std::string& name) {
    return tavlorex::test::ReadBytes(std::string(TAVLOREX_PGN_DATA) + "/" + name);
}
