// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/MoveTextParser.h"

#include <optional>
#include <string>

#include "formats/LegalMoves.h"
#include "formats/PieceKind.h"

namespace {

// One sign of the text: a piece letter, a file, a rank or a separator.
struct Sign {
    enum Type { Piece, File, Rank, Separator, Equals } type;
    int value = 0;  // the kind, the column 0..7, the row 0..7, or the separator character
};

// The piece letters, Russian first so that "Кр" is tried before "К".
struct Letter {
    std::string_view text;
    int kind;
};
constexpr Letter kLetters[] = {
    {"Кр", King}, {"кр", King}, {"К", Knight}, {"к", Knight}, {"Ф", Queen},
    {"ф", Queen}, {"Л", Rook},  {"л", Rook},   {"С", Bishop}, {"с", Bishop},
    {"K", King},  {"Q", Queen}, {"R", Rook},   {"B", Bishop}, {"N", Knight},
    {"q", Queen}, {"r", Rook},  {"n", Knight}, {"k", King},
};

// The signs of the text, or nothing when it holds anything else. Lower-case b is the file.
std::optional<std::vector<Sign>> SignsOf(std::string_view text) {
    std::vector<Sign> signs;
    size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch >= 'a' && ch <= 'h') {
            signs.push_back({Sign::File, ch - 'a'});
            ++i;
            continue;
        }
        if (ch >= '1' && ch <= '8') {
            signs.push_back({Sign::Rank, 8 - (ch - '0')});
            ++i;
            continue;
        }
        if (ch == 'x' || ch == 'X' || ch == ':' || ch == '-') {
            signs.push_back({Sign::Separator, ch});
            ++i;
            continue;
        }
        if (ch == '=') {
            signs.push_back({Sign::Equals, 0});
            ++i;
            continue;
        }
        bool matched = false;
        for (const Letter& letter : kLetters) {
            if (text.substr(i, letter.text.size()) != letter.text) continue;
            signs.push_back({Sign::Piece, letter.kind});
            i += letter.text.size();
            matched = true;
            break;
        }
        if (!matched) return std::nullopt;
    }
    return signs;
}

// What the text says about the move.
struct Pattern {
    int kind = 0;  // 0: a pawn, unless the start square is given in full
    int fromCol = -1, fromRow = -1;
    int to = -1;
    int promotion = kNoPromotion;  // as the program's choice: 0 bishop .. 3 queen
};

int PromotionOfKind(int kind) {
    switch (kind) {
    case Bishop: return 0;
    case Knight: return 1;
    case Rook: return 2;
    case Queen: return 3;
    default: return -2;  // a pawn becomes no king or pawn
    }
}

std::optional<Pattern> PatternOf(std::vector<Sign> s) {
    Pattern p;
    // Other programs send a bishop promotion as "e7e8b": a "b" after the target square.
    if (s.size() >= 5 && s.back().type == Sign::File && s.back().value == 1 &&
        s[s.size() - 2].type == Sign::Rank)
        s.back() = {Sign::Piece, Bishop};
    // A promotion letter at the end, with or without "=".
    if (s.size() >= 3 && s.back().type == Sign::Piece && s[s.size() - 2].type != Sign::Piece) {
        p.promotion = PromotionOfKind(s.back().value);
        if (p.promotion == -2) return std::nullopt;
        s.pop_back();
        if (!s.empty() && s.back().type == Sign::Equals) s.pop_back();
    }
    // The target square.
    if (s.size() < 2 || s.back().type != Sign::Rank || s[s.size() - 2].type != Sign::File)
        return std::nullopt;
    p.to = s.back().value * 8 + s[s.size() - 2].value;
    s.resize(s.size() - 2);
    // The rest: a piece letter, a file, a rank, a separator, each at most once, in that order.
    size_t i = 0;
    if (i < s.size() && s[i].type == Sign::Piece) p.kind = s[i++].value;
    if (i < s.size() && s[i].type == Sign::File) p.fromCol = s[i++].value;
    if (i < s.size() && s[i].type == Sign::Rank) p.fromRow = s[i++].value;
    if (i < s.size() && s[i].type == Sign::Separator) ++i;
    if (i != s.size()) return std::nullopt;
    return p;
}

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' && ch != '\t') out += ch;
    return out;
}

// Drops the marks after a move: check, mate and the annotation signs.
void DropMarks(std::string& text) {
    while (!text.empty() && std::string_view("+#!?").find(text.back()) != std::string_view::npos)
        text.pop_back();
}

bool IsCastling(const std::string& text, int& rookSide) {
    const std::string normal = [&] {
        std::string n;
        for (char ch : text) n += ch == '0' || ch == 'o' ? 'O' : ch;
        return n;
    }();
    for (const std::string_view mate : {"", "x"}) {
        if (normal == std::string("O-O") + std::string(mate)) return rookSide = 1, true;
        if (normal == std::string("O-O-O") + std::string(mate)) return rookSide = -1, true;
    }
    return false;
}

MoveTextMatch Outcome(std::vector<ChessMove> moves) {
    MoveTextMatch match;
    match.outcome = moves.empty()       ? MoveTextMatch::NoSuchMove
                    : moves.size() == 1 ? MoveTextMatch::Found
                                        : MoveTextMatch::Ambiguous;
    match.moves = std::move(moves);
    return match;
}

}  // namespace

MoveTextMatch ParseMoveText(const ChessPosition& position, std::string_view raw) {
    std::string text = WithoutBlanks(raw);
    DropMarks(text);
    const std::vector<ChessMove> legal = LegalMoves(position);
    std::vector<ChessMove> found;

    if (int side = 0; IsCastling(text, side)) {
        for (const ChessMove& m : legal) {
            const int code = position.board[m.from];
            if ((code == 11 || code == 12) && m.to - m.from == 2 * side) found.push_back(m);
        }
        return Outcome(found);
    }

    std::optional<std::vector<Sign>> signs = SignsOf(text);
    // The move list marks a mate with an "x" after the move: "Фh5:f7x", "d7:c8Кx".
    if (signs && !signs->empty() && signs->back().type == Sign::Separator &&
        signs->back().value == 'x')
        signs->pop_back();
    const std::optional<Pattern> pattern = signs ? PatternOf(*signs) : std::nullopt;
    if (!pattern) return Outcome(found);
    const Pattern& p = *pattern;
    const bool fullStart = p.fromCol != -1 && p.fromRow != -1;
    for (const ChessMove& m : legal) {
        const int kind = KindOf(position.board[m.from]);
        if (m.to != p.to) continue;
        if (p.kind != 0 ? kind != p.kind : !fullStart && kind != Pawn) continue;
        if (p.fromCol != -1 && m.from % 8 != p.fromCol) continue;
        if (p.fromRow != -1 && m.from / 8 != p.fromRow) continue;
        if (p.promotion != kNoPromotion && m.promotion != p.promotion) continue;
        found.push_back(m);
    }
    return Outcome(found);
}
