// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a UCI engine offers, one "option" line each:
//   option name Skill Level type spin default 20 min 0 max 20
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct UciOption {
    enum class Type { Check, Spin, Combo, Button, String };

    std::string name;
    Type type = Type::Button;
    std::string defaultValue;  // as the engine wrote it; "true"/"false" for a check
    int min = 0, max = 0;      // a spin's range, default inside it
    std::vector<std::string> vars;

    bool operator==(const UciOption&) const = default;
};

// The option an "option" line describes; nothing for a line that does not follow the protocol
// (no name, an unknown type, a spin without a whole-number range holding its default, a check
// whose default is neither true nor false).
std::optional<UciOption> ReadUciOption(std::string_view line);

// The option called `name` (the protocol's names are not case-sensitive), or nullptr.
const UciOption* FindUciOption(const std::vector<UciOption>& options, std::string_view name);
