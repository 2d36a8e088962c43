// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PgnWriter.h"

#include "formats/Fen.h"

namespace {

// Builds the text of one game: the seven standard tags through TagValue, the remaining tags in
// their stored order, then numbered moves and the result through LineFiller, which breaks the
// lines. IsSevenTag keeps a standard tag from being written twice.
constexpr const char* kSevenTags[] = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};
constexpr size_t kLineWidth = 79;

std::string Quoted(const std::string& value) {
    std::string out = "\"";
    for (char ch : value) {
        if (ch == '"' || ch == '\\') out += '\\';
        // A tag value is one line; a line end in a name would break the file.
        out += ch == '\n' || ch == '\r' || ch == '\t' ? ' ' : ch;
    }
    return out + "\"";
}

bool IsSevenTag(const std::string& name) {
    for (const char* tag : kSevenTags)
        if (name == tag) return true;
    return false;
}

// Result comes from game.result and not from a stored tag, so the tag pair and the end of the move
// text agree.
std::string TagValue(const PgnGame& game, const char* name) {
    const std::string name_(name);
    if (name_ == "Result") return game.result.empty() ? "*" : game.result;
    const std::string value = game.Tag(name);
    if (!value.empty()) return value;
    return name_ == "Date" ? "????.??.??" : "?";
}

// Adds tokens to lines no wider than the export format allows.
class LineFiller {
public:
    void Add(const std::string& token) {
        // The 1 is the space before the token. A token longer than the limit is not split but gets
        // a line to itself.
        if (!line_.empty() && line_.size() + 1 + token.size() > kLineWidth) {
            text_ += line_ + "\n";
            line_.clear();
        }
        if (!line_.empty()) line_ += ' ';
        line_ += token;
    }
    std::string Text() const { return line_.empty() ? text_ : text_ + line_ + "\n"; }

private:
    std::string text_, line_;
};

}  // namespace

std::string WritePgn(const PgnGame& game) {
    std::string out;
    for (const char* tag : kSevenTags)
        out += std::string("[") + tag + " " + Quoted(TagValue(game, tag)) + "]\n";
    for (const auto& [name, value] : game.tags)
        if (!IsSevenTag(name)) out += "[" + name + " " + Quoted(value) + "]\n";
    out += "\n";

    int side = 1, number = 1;
    // Without a FEN tag, or with one ReadFen refuses, numbering starts at move 1 with White.
    if (const std::string fen = game.Tag("FEN"); !fen.empty())
        if (const FenReading start = ReadFen(fen); start.position) {
            side = start.position->sideToMove;
            number = start.position->fullMoveNumber;
        }
    LineFiller lines;
    // A move number stays on the line of its move.
    for (size_t i = 0; i < game.moves.size(); ++i) {
        // White's moves carry the number, Black's only at the very start: from move 12 with Black
        // to move the text runs "12... Nf6 13. e4".
        if (side == 1)
            lines.Add(std::to_string(number) + ". " + game.moves[i]);
        else if (i == 0)
            lines.Add(std::to_string(number) + "... " + game.moves[i]);
        else
            lines.Add(game.moves[i]);
        // The number grows after Black's move, as a full move ends there.
        if (side == 0) ++number;
        side = 1 - side;
    }
    lines.Add(TagValue(game, "Result"));
    return out + lines.Text() + "\n";
}
