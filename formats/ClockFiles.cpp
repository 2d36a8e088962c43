// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ClockFiles.h"

#include <charconv>
#include <vector>

namespace {

// Turns a game's extras and a tournament's clock into short line-based texts and reads them back
// strictly. The formatters join one line per item. The parsers split the bytes with Lines, match
// each line to its key with ReadKeyLine and then check ranges, giving a value only when the whole
// text fits. The split lines are views into the caller's bytes, so those must outlive the parsing.
// GameSetChecksum is separate: a caller computes it over the position and record bytes and stores
// or compares it.
constexpr std::string_view kGameHeader = "Tavlorex game extras 1";
constexpr std::string_view kTournamentHeader = "Tavlorex tournament clock 1";

// Reads the lines of a file that ends with a line feed; nothing for any other shape.
std::optional<std::vector<std::string_view>> Lines(std::string_view bytes) {
    // The required final line feed also guarantees that each find below succeeds, so `end + 1`
    // stays within the remaining bytes.
    if (bytes.empty() || bytes.back() != '\n') return std::nullopt;
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// Reads "key v1 v2 ..." with exactly `values.size()` decimal (or, with base 16, hex) numbers.
template <typename T>
bool ReadKeyLine(std::string_view line, std::string_view key, std::vector<T*> values,
                 int base = 10) {
    // The space must follow the key directly, so a longer word that merely begins with the key is
    // refused.
    if (!line.starts_with(key) || line.size() == key.size() || line[key.size()] != ' ')
        return false;
    line.remove_prefix(key.size() + 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The last number takes the whole rest of the line. In "control 5 3 9" the second field is
        // "3 9", which the full-match check below refuses, as it does a trailing space.
        const std::size_t end = i + 1 < values.size() ? line.find(' ') : line.size();
        if (end == std::string_view::npos || end == 0) return false;
        const std::string_view field = line.substr(0, end);
        const auto [ptr, ec] =
            std::from_chars(field.data(), field.data() + field.size(), *values[i], base);
        // Numbers before the bad one are already stored by now, so callers drop their targets when
        // this returns false.
        if (ec != std::errc() || ptr != field.data() + field.size()) return false;
        line.remove_prefix(i + 1 < values.size() ? end + 1 : end);
    }
    return true;
}

template <typename T> bool InRange(T value, T low, T high) { return value >= low && value <= high; }

bool ReadControl(std::string_view line, TimeControl& control) {
    int minutes = 0, increment = 0;
    if (!ReadKeyLine<int>(line, "control", {&minutes, &increment})) return false;
    const std::optional<TimeControl> valid = ValidTimeControl(minutes, increment);
    // The control must come back from validation with the very numbers read; one that validation
    // changed is refused rather than taken over.
    if (!valid || *valid != TimeControl{minutes, increment}) return false;
    control = *valid;
    return true;
}

std::string ControlLine(const TimeControl& control) {
    return "control " + std::to_string(control.minutes) + " " + std::to_string(control.increment) +
           "\n";
}

std::string Hex(std::uint64_t value) {
    // Sixteen hex digits hold any 64-bit value, and to_chars writes no leading zeros, so they are
    // added here: 0xab becomes fourteen zeros and "ab". The reader insists on this full width.
    char text[17];
    const auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value, 16);
    return std::string(16 - static_cast<std::size_t>(end - text), '0') + std::string(text, end);
}

// The line of a game's start clocks; none for those of a new game, so that the file stays as it
// was for every game not begun from a FEN.
std::string StartLine(const GameExtras& e) {
    if (e.startHalfMoveClock == 0 && e.startMoveNumber == 1) return "";
    return "start " + std::to_string(e.startHalfMoveClock) + " " +
           std::to_string(e.startMoveNumber) + "\n";
}

}  // namespace

std::uint64_t GameSetChecksum(std::string_view positionBytes, std::string_view recordBytes) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](unsigned char c) {
        hash ^= c;
        hash *= 1099511628211ull;
    };
    for (char c : positionBytes) mix(static_cast<unsigned char>(c));
    // The zero byte marks the boundary: without it "ab" with "c" and "a" with "bc" would hash the
    // same.
    mix(0);
    for (char c : recordBytes) mix(static_cast<unsigned char>(c));
    return hash;
}

std::string FormatGameExtras(const GameExtras& e) {
    return std::string(kGameHeader) + "\n" + "checksum " + Hex(e.checksum) + "\n" +
           ControlLine(e.control) + "white " + std::to_string(e.whiteMs) + "\n" + "black " +
           std::to_string(e.blackMs) + "\n" + "side " + std::to_string(e.side) + "\n" + "end " +
           std::to_string(e.endCause) + "\n" + StartLine(e);
}

std::optional<GameExtras> ParseGameExtras(std::string_view bytes) {
    const auto lines = Lines(bytes);
    // The line count is checked before any line is indexed; seven lines are required and the
    // eighth is optional.
    if (!lines || lines->size() < 7 || lines->size() > 8 || (*lines)[0] != kGameHeader)
        return std::nullopt;
    const std::vector<std::string_view>& l = *lines;
    GameExtras e;
    // The key and its space take 9 characters, so this line must have exactly 25; ReadKeyLine
    // alone would accept fewer digits.
    if (l[1].size() != std::string_view("checksum ").size() + 16 ||
        !ReadKeyLine<std::uint64_t>(l[1], "checksum", {&e.checksum}, 16) ||
        !ReadControl(l[2], e.control) || !ReadKeyLine<std::int64_t>(l[3], "white", {&e.whiteMs}) ||
        !ReadKeyLine<std::int64_t>(l[4], "black", {&e.blackMs}) ||
        !ReadKeyLine<int>(l[5], "side", {&e.side}) || !ReadKeyLine<int>(l[6], "end", {&e.endCause}))
        return std::nullopt;
    // The number reader accepts a minus sign, so negative times and sides are turned away here.
    if (!InRange<std::int64_t>(e.whiteMs, 0, kMaxClockMs) ||
        !InRange<std::int64_t>(e.blackMs, 0, kMaxClockMs) || !InRange(e.side, 0, 1) ||
        !InRange(e.endCause, 0, kMaxEndCause))
        return std::nullopt;
    // Without this line the fields keep their defaults 0 and 1, the very pair for which StartLine
    // writes nothing.
    if (l.size() == 8 &&
        (!ReadKeyLine<int>(l[7], "start", {&e.startHalfMoveClock, &e.startMoveNumber}) ||
         !InRange(e.startHalfMoveClock, 0, kMaxFenCount) ||
         !InRange(e.startMoveNumber, 1, kMaxFenCount)))
        return std::nullopt;
    return e;
}

std::string FormatTournamentClock(const TimeControl& control) {
    return std::string(kTournamentHeader) + "\n" + ControlLine(control);
}

std::optional<TimeControl> ParseTournamentClock(std::string_view bytes) {
    const auto lines = Lines(bytes);
    TimeControl control;
    if (!lines || lines->size() != 2 || (*lines)[0] != kTournamentHeader ||
        !ReadControl((*lines)[1], control))
        return std::nullopt;
    return control;
}
