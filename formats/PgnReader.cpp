// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PgnReader.h"

#include <cctype>
#include <string>

namespace {

// Turns the bytes of a PGN file into games. ReadPgn first brings the text to UTF-8, then Reader
// walks it once: Step looks at the character at i_ and hands over to a method that moves i_ past
// what it consumes. Tags, moves and the result collect in game_ until Finish moves it to games_.
// Comments, variations and "$" codes are skipped, so only the main line remains, and its moves are
// not checked against the rules of chess.
bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int follow = c < 0x80                ? 0
                           : c >= 0xC2 && c < 0xE0 ? 1
                           : c >= 0xE0 && c < 0xF0 ? 2
                           : c >= 0xF0 && c < 0xF5 ? 3
                                                   : -1;
        if (follow < 0 || i + static_cast<size_t>(follow) >= s.size()) return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += static_cast<size_t>(follow) + 1;
    }
    return true;
}

bool IsResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// Holds only a view of the text, which must outlive it, and serves for one call of Games, which
// moves the result out.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::vector<PgnGame> Games() {
        while (i_ < text_.size()) Step();
        Finish();
        return std::move(games_);
    }

private:
    // Gives '\0' past the end, so that looking ahead needs no bounds test.
    char At(size_t k) const { return k < text_.size() ? text_[k] : '\0'; }

    void NewLine() {
        ++line_;
        lineStart_ = true;
    }

    void SkipLine() {
        while (i_ < text_.size() && text_[i_] != '\n') ++i_;
    }

    // Skips a brace comment from its "{" to its "}" (or to the end of the text).
    void SkipBraceComment() {
        for (++i_; i_ < text_.size() && text_[i_] != '}'; ++i_)
            if (text_[i_] == '\n') ++line_;
        // After an unclosed comment i_ stands one past the text's size, so tests for the end must
        // use < and not !=.
        ++i_;
    }

    // Skips a variation from its "(" to the ")" that closes it, with any nested in it.
    void SkipVariation() {
        // "(a (b) c)" takes depth through 1, 2, 1 and 0, where the method returns. An unclosed
        // variation runs to the end of the text.
        int depth = 0;
        while (i_ < text_.size()) {
            const char c = text_[i_];
            // Skipped as a whole, so that brackets inside a comment do not change the depth.
            if (c == '{') {
                SkipBraceComment();
                continue;
            }
            // SkipLine stops on the newline or at the end of the text; hence the test that
            // follows, and the newline is then counted below.
            if (c == ';') SkipLine();
            if (i_ >= text_.size()) break;
            if (text_[i_] == '\n') ++line_;
            if (text_[i_] == '(') ++depth;
            if (text_[i_] == ')' && --depth == 0) {
                ++i_;
                return;
            }
            ++i_;
        }
    }

    // Called before anything is stored in game_. Only the first call for a game records its line.
    void Begin() {
        if (!hasContent_) game_.line = line_;
        hasContent_ = true;
    }

    // Without content nothing is added, so the final call from Games yields no empty game after a
    // result has already closed the last one.
    void Finish() {
        if (hasContent_) games_.push_back(std::move(game_));
        game_ = PgnGame();
        hasContent_ = false;
        inMoves_ = false;
    }

    // A tag pair: [Name "value"], all on one line.
    void ReadTag() {
        // A tag after moves starts a new game even when the previous one has no result; a tag
        // after tags belongs to the same game.
        if (inMoves_) Finish();
        Begin();
        ++i_;
        while (At(i_) == ' ' || At(i_) == '\t') ++i_;
        std::string name;
        for (char c = At(i_); std::isalnum(static_cast<unsigned char>(c)) || c == '_'; c = At(++i_))
            name += c;
        while (At(i_) == ' ' || At(i_) == '\t') ++i_;
        // A malformed tag is dropped with the rest of its line, though Begin has already opened
        // the game.
        if (name.empty() || At(i_) != '"') return SkipLine();
        std::string value;
        for (++i_; i_ < text_.size() && text_[i_] != '"' && text_[i_] != '\n'; ++i_) {
            if (text_[i_] == '\\' && (At(i_ + 1) == '"' || At(i_ + 1) == '\\')) ++i_;
            value += text_[i_];
        }
        while (i_ < text_.size() && text_[i_] != ']' && text_[i_] != '\n') ++i_;
        if (At(i_) == ']') ++i_;
        game_.SetTag(name, value);
    }

    void ReadSymbol() {
        const size_t start = i_;
        while (i_ < text_.size() &&
               std::string_view(" \t\r\n\f\v[]{}();$\"").find(text_[i_]) == std::string_view::npos)
            ++i_;
        std::string_view token = text_.substr(start, i_ - start);
        // A move number, alone ("12.", "12...") or joined to its move ("12.e4") or to the
        // result ("12.*"); numbers joined to one another ("5.5.e5") go together.
        for (;;) {
            size_t digits = 0;
            while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits])))
                ++digits;
            // "5.5.e5" becomes "5.e5", then "e5". Digits without a dot after them stop the loop,
            // which leaves "1-0" and "0-0" whole.
            if (digits == 0 || digits == token.size() || token[digits] != '.') break;
            token.remove_prefix(digits);
            while (!token.empty() && token.front() == '.') token.remove_prefix(1);
        }
        while (!token.empty() && (token.back() == '!' || token.back() == '?'))
            token.remove_suffix(1);
        // Tested after the number is stripped, so "12.*" ends the game too. A result with no tags
        // or moves before it still makes a game.
        if (IsResult(token)) {
            Begin();
            game_.result = std::string(token);
            return Finish();
        }
        // Nothing but digits and dots ("12", "12.5", "...") is no move, nor what begins with the
        // escape sign: written at the start of a line, it would not read back.
        if (token.find_first_not_of("0123456789.") == std::string_view::npos ||
            token.front() == '%')
            return;
        Begin();
        inMoves_ = true;
        game_.moves.emplace_back(token);
    }

    void Step() {
        const char c = text_[i_];
        if (c == '\n') {
            NewLine();
            ++i_;
            return;
        }
        const bool atLineStart = lineStart_;
        lineStart_ = false;
        if (c == '%' && atLineStart) return SkipLine();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            // A carriage return keeps the line start; a blank or a tab ends it, so a "%" after one
            // does not skip the line.
            lineStart_ = atLineStart && c == '\r';
            ++i_;
            return;
        }
        switch (c) {
        case '[': return ReadTag();
        case '{': return SkipBraceComment();
        case ';': return SkipLine();
        case '(': return SkipVariation();
        case ')':
        case ']':
        case '}':
        case '"': ++i_; return;  // stray closers and quotes: skipped, or nothing would move on
        case '$':
            for (++i_; std::isdigit(static_cast<unsigned char>(At(i_)));) ++i_;
            return;
        default: return ReadSymbol();
        }
    }

    std::string_view text_;
    size_t i_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
    std::vector<PgnGame> games_;
    PgnGame game_;
    bool hasContent_ = false;
    bool inMoves_ = false;
};

}  // namespace

// The choice is made for the whole text: if any part fails IsUtf8, each byte is taken as a Latin-1
// character.
std::string PgnTextAsUtf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (IsUtf8(bytes)) return std::string(bytes);
    std::string text;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            text += ch;
        } else {
            // Two-byte UTF-8 form: 0xE9 becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::vector<PgnGame> ReadPgn(std::string_view bytes) {
    // A named local, because Reader keeps only a view of it while Games runs.
    const std::string text = PgnTextAsUtf8(bytes);
    return Reader(text).Games();
}
