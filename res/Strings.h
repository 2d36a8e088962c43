// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string table: texts by resource number.

#include <string>

namespace res {

// The text of string `id` (UTF-8); empty when the table has no such entry.
const std::string& String(int id);

}  // namespace res
