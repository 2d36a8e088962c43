// SPDX-License-Identifier: GPL-3.0-or-later
// What an external engine writes, line by line: its options, its move and its name as the
// client reads them. An option read keeps its default inside its range, a move read is a legal
// move that writes back as the same word, a text shown holds no control character.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "external/UciOption.h"
#include "formats/ChessPosition.h"
#include "formats/DecimalInt.h"
#include "formats/LegalMoves.h"
#include "formats/LongAlgebraic.h"
#include "formats/UciWords.h"
#include "fuzz/FuzzInput.h"

namespace {

void CheckOption(std::string_view line) {
    const std::optional<UciOption> option = ReadUciOption(line);
    if (!option) return;
    if (option->name.empty()) fuzz::Broken("option without a name");
    if (option->type != UciOption::Type::Spin) return;
    int value = 0;
    if (!ReadDecimalInt(option->defaultValue, value) || option->min > option->max ||
        value < option->min || value > option->max)
        fuzz::Broken("spin default not a number inside its range");
}

void CheckMove(const ChessPosition& position, const std::string& word) {
    const std::optional<ChessMove> move = ReadLongAlgebraic(position, word);
    if (!move) return;
    const std::vector<ChessMove> legal = LegalMoves(position);
    if (std::ranges::find(legal, *move) == legal.end()) fuzz::Broken("a move read is not legal");
    if (LongAlgebraic(*move) != word) fuzz::Broken("a move read writes back otherwise");
}

void CheckShown(std::string_view line) {
    constexpr std::size_t kLongest = 20;
    const std::string shown = UciShown(line, kLongest);
    if (shown.size() > kLongest + 3) fuzz::Broken("shown text too long");
    for (const char c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            fuzz::Broken("control in shown text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const ChessPosition start = StandardStartPosition();
    for (std::size_t at = 0; at <= input.size();) {
        std::size_t end = input.find('\n', at);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(at, end - at);
        CheckOption(line);
        CheckShown(line);
        for (const std::string& word : UciWords(line)) CheckMove(start, word);
        at = end + 1;
    }
    return 0;
}
