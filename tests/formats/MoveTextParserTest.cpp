// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/MoveTextParser.h"

#include <gtest/gtest.h>

#include "formats/Fen.h"
#include "formats/SquareName.h"

namespace {

// Checks how a typed move is matched with the legal moves of a position, in long or short notation
// and with English or Russian piece letters. Each case reads a FEN, parses the text and turns the
// match into one line, the outcome followed by the moves. That line is compared whole, so the
// order of ambiguous moves matters as well.
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Between king and rooks the squares are empty, so both castlings are legal, and Rb1 and Rf1 can
// each be played by one rook only.
constexpr const char* kCastles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
// The pawn can promote on e8 or by taking on d8. A bare "e8" fits four moves, one for each piece.
constexpr const char* kPromotes = "3r4/4P3/8/8/8/8/k7/4K3 w - - 0 1";
// Both knights reach d4 from the b-file, so only the rank can tell them apart: "N5d4" is the one
// from b5.
constexpr const char* kTwoKnights = "4k3/8/8/1N6/8/1N6/8/4K3 w - - 0 1";
constexpr const char* kPassant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";

std::string Describe(const ChessMove& m) {
    std::string text = SquareName(m.from) + SquareName(m.to);
    // The number is an index into the letters, so 1 gives "e7d8N". kNoPromotion is not an index
    // and must be kept out.
    if (m.promotion != kNoPromotion) text += "BNRQ"[m.promotion];
    return text;
}

std::string Describe(const MoveTextMatch& match) {
    std::string text = match.outcome == MoveTextMatch::Found       ? "found"
                       : match.outcome == MoveTextMatch::Ambiguous ? "ambiguous"
                                                                   : "none";
    for (const ChessMove& m : match.moves) text += " " + Describe(m);
    return text;
}

// The Cyrillic "К" is the knight and "Кр" the king, while the Latin "K" is the king: "Кf3" finds
// g1f3, "Крf1" finds e1f1, and "Kg1" finds the castling move. Signs after the move are ignored,
// but a promotion that cannot happen, as in "e3=Q", finds nothing.
TEST(MoveTextParserTest, TextsFindTheirMoves) {
    struct Case {
        const char* fen;
        const char* text;
        const char* found;  // outcome and moves
    } cases[] = {
        {kStart, "e4", "found e2e4"},
        {kStart, "e2e4", "found e2e4"},
        {kStart, "e2-e4", "found e2e4"},
        {kStart, "Nf3", "found g1f3"},
        {kStart, "Кf3", "found g1f3"},
        {kStart, "Кg1-f3", "found g1f3"},
        {kStart, "Ng1f3", "found g1f3"},
        {kStart, "g1f3", "found g1f3"},
        {kStart, "Nf3!?", "found g1f3"},
        {kStart, " e4 ", "found e2e4"},
        {kCastles, "O-O", "found e1g1"},
        {kCastles, "0-0", "found e1g1"},
        {kCastles, "O-O-O+", "found e1c1"},
        {kCastles, "0-0-0", "found e1c1"},
        {kCastles, "O - O", "found e1g1"},
        {kCastles, "O - O - Ox", "found e1c1"},
        {kCastles, "e1g1", "found e1g1"},
        {kCastles, "Kg1", "found e1g1"},
        {kCastles, "Крf1", "found e1f1"},
        {kCastles, "Rb1", "found a1b1"},
        {kCastles, "Лb1", "found a1b1"},
        {kCastles, "Rf1", "found h1f1"},
        {kPromotes, "e8=Q", "found e7e8Q"},
        {kPromotes, "e8Q", "found e7e8Q"},
        {kPromotes, "e8Ф", "found e7e8Q"},
        {kPromotes, "e8=Ф+", "found e7e8Q"},
        {kPromotes, "exd8=N", "found e7d8N"},
        {kPromotes, "exd8К", "found e7d8N"},
        {kPromotes, "e7:d8Кx", "found e7d8N"},
        {kPromotes, "e7e8q", "found e7e8Q"},
        {kPromotes, "e7e8b", "found e7e8B"},
        {kPassant, "exd6", "found e5d6"},
        {kPassant, "e5:d6", "found e5d6"},
        {kTwoKnights, "N5d4", "found b5d4"},
        {kTwoKnights, "Nb3d4", "found b3d4"},
        {kTwoKnights, "К3d4", "found b3d4"},
        // The capture sign is not held against the board.
        {kStart, "Nxf3", "found g1f3"},
        // Ambiguous: every candidate is named.
        {kTwoKnights, "Nd4", "ambiguous b5d4 b3d4"},
        {kTwoKnights, "Кd4", "ambiguous b5d4 b3d4"},
        {kPromotes, "e8", "ambiguous e7e8B e7e8N e7e8R e7e8Q"},
        // No such move.
        {kStart, "e5", "none"},
        {kStart, "Nf4", "none"},
        {kStart, "O-O", "none"},
        {kStart, "Ke2", "none"},
        {kStart, "e2e5", "none"},
        {kStart, "", "none"},
        {kStart, "hello", "none"},
        {kStart, "Kpe2", "none"},
        {kStart, "e4e4e4", "none"},
        {kPromotes, "e8=K", "none"},
        {kStart, "e3=Q", "none"},
        {kStart, "\xff\xfe", "none"},
    };
    for (const Case& c : cases) {
        const FenReading reading = ReadFen(c.fen);
        ASSERT_TRUE(reading.position) << c.fen;
        // The text is printed in quotes because some cases differ only in their blanks.
        EXPECT_EQ(Describe(ParseMoveText(*reading.position, c.text)), c.found)
            << "\"" << c.text << "\" in " << c.fen;
    }
}

}  // namespace
