// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/UciWords.h"

namespace {
// Splits, lowers and trims protocol text with plain ASCII tests, so the locale has no effect.
bool Blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

std::vector<std::string> UciWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Blank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !Blank(line[i])) ++i;
        // Trailing blanks leave i equal to start, so no empty word is added.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::string UciLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// text[size] is the first byte dropped; while it continues a character, the cut moves back. A
// one-byte letter and a two-byte one with longest 2 keep one byte. The dots come on top of
// longest.
std::string UciShown(std::string_view text, std::size_t longest) {
    const bool cut = text.size() > longest;
    std::size_t size = cut ? longest : text.size();
    // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (cut && size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    std::string shown;
    for (char c : text.substr(0, size))
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    if (cut) shown += "...";
    return shown;
}
