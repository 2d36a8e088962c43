// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/UciOption.h"

#include <algorithm>
#include <array>

#include "formats/DecimalInt.h"
#include "formats/UciWords.h"

namespace {

// Turns "option" lines into checked UciOption values and finds one of them by name. ReadUciOption
// gathers the words of a line into fields, has TypeOfName translate the type, and gives an option
// only once the fields suit that type. Type names are compared exactly, while FindUciOption
// compares option names in lower case.
std::optional<UciOption::Type> TypeOfName(const std::string& name) {
    using T = UciOption::Type;
    static constexpr std::array<std::pair<std::string_view, T>, 5> kTypes = {
        {{"check", T::Check},
         {"spin", T::Spin},
         {"combo", T::Combo},
         {"button", T::Button},
         {"string", T::String}}};
    for (const auto& [text, type] : kTypes)
        if (name == text) return type;
    return std::nullopt;
}

}  // namespace

std::optional<UciOption> ReadUciOption(std::string_view line) {
    const std::vector<std::string> words = UciWords(line);
    // The size is tested first, so that words[0] and words[1] exist.
    if (words.size() < 2 || words[0] != "option" || words[1] != "name") return std::nullopt;
    // Each keyword opens a field that runs to the next keyword. The name comes first; the
    // others follow "type", each once, except "var", which opens a new value every time.
    enum Field { Name, Type, Default, Min, Max, Var };
    static constexpr std::array<std::string_view, 6> kKeywords = {"",    "type", "default",
                                                                  "min", "max",  "var"};
    // Var serves as the size: Name to Max have a place each, and the "var" values go to vars
    // instead. An unset field means its keyword has not been seen yet.
    std::array<std::optional<std::string>, Var> fields;
    fields[Name] = "";
    std::vector<std::string> vars;
    std::string* text = &*fields[Name];
    for (std::size_t i = 2; i < words.size(); ++i) {
        // A word that is no keyword gives 6, the size of the table, which the next test turns
        // away.
        const auto keyword = std::ranges::find(kKeywords, words[i]) - kKeywords.begin();
        // A keyword that may not open a field here is plain text: in "option name min depth type
        // spin" the "min" comes before "type" and stays in the name "min depth".
        const bool opens = keyword > Name && keyword < static_cast<long>(kKeywords.size()) &&
                           (keyword == Type ? !fields[Type]
                                            : fields[Type] && (keyword == Var || !fields[keyword]));
        if (!opens) {
            if (!text->empty()) *text += ' ';
            *text += words[i];
        } else if (keyword == Var) {
            // Growing vars can move its strings, so text is pointed at the new one at once.
            text = &vars.emplace_back();
        } else {
            text = &fields[keyword].emplace();
        }
    }
    const std::optional<UciOption::Type> type =
        fields[Type] ? TypeOfName(*fields[Type]) : std::nullopt;
    if (fields[Name]->empty() || !type) return std::nullopt;
    UciOption option{*fields[Name], *type, fields[Default].value_or(""), 0, 0, std::move(vars)};
    if (*type == UciOption::Type::Spin) {
        // The number serves only the range test; the option keeps its default as text. With min 0
        // and max 20, a default of 20 passes and 21 refuses the line.
        int value = 0;
        if (!ReadDecimalInt(option.defaultValue, value) ||
            !ReadDecimalInt(fields[Min].value_or(""), option.min) ||
            !ReadDecimalInt(fields[Max].value_or(""), option.max) || value < option.min ||
            value > option.max)
            return std::nullopt;
    }
    if (*type == UciOption::Type::Check && option.defaultValue != "true" &&
        option.defaultValue != "false")
        return std::nullopt;
    return option;
}

// The result points into options, so it holds only while that vector is unchanged; of equal names
// the first wins.
const UciOption* FindUciOption(const std::vector<UciOption>& options, std::string_view name) {
    const std::string wanted = UciLower(name);
    const auto it = std::ranges::find_if(
        options, [&](const UciOption& o) { return UciLower(o.name) == wanted; });
    return it == options.end() ? nullptr : &*it;
}
