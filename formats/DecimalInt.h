// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole word read as one decimal int, as the text formats and protocols write their numbers.
#include <charconv>
#include <string_view>

// True when all of `text` is an int ("-12", not "+12", " 12" or "12x") that fits; `value` holds
// it then.
inline bool ReadDecimalInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && next == end;
}
