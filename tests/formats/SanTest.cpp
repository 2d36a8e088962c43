// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/San.h"

#include <gtest/gtest.h>

#include "formats/Fen.h"
#include "formats/LegalMoves.h"
#include "formats/SquareName.h"

namespace {

// Checks the short notation of moves, the status of a position and the list of legal moves. Each
// case builds its position from FEN through this helper, which records a failure for a bad FEN and
// goes on with a default position instead of dereferencing an empty one. The notation cases first
// look the move up among the legal ones, so that a mistake in the table does not pass for a
// mistake in the writer.
ChessPosition Position(const char* fen) {
    const FenReading reading = ReadFen(fen);
    EXPECT_TRUE(reading.position) << fen << ": " << reading.error;
    return reading.position.value_or(ChessPosition());
}

// A square of origin is named only against rivals that may legally go there: the knight on g3 is
// pinned by the bishop on h4, so "Ne2" is enough. Three queens reach e1; the one on h4 shares its
// rank with e4 and its file with h1, so it needs both, "Qh4e1".
TEST(SanTest, MovesAreWrittenAsEveryProgramReadsThem) {
    struct Case {
        const char* what;
        const char* fen;
        const char* from;
        const char* to;
        // -1 is no promotion; 1, 2 and 3 are knight, rook and queen.
        int promotion;
        // The caller passes the status of the position after the move: 1 adds "+", 3 adds "#".
        int status;
        const char* san;
    } cases[] = {
        {"pawn step", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2", "e4", -1, 0,
         "e4"},
        {"knight", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1", "f3", -1, 0,
         "Nf3"},
        {"pawn capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5", -1, 0, "exd5"},
        {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", -1, 0, "exd6"},
        {"rooks told apart by file", "4k3/8/8/8/8/8/8/R4RK1 w - - 0 1", "a1", "d1", -1, 0, "Rad1"},
        {"knights told apart by rank", "4k3/8/8/1N6/8/1N6/8/4K3 w - - 0 1", "b5", "d4", -1, 0,
         "N5d4"},
        {"queens told apart by both", "2k5/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "h4", "e1", -1, 0,
         "Qh4e1"},
        {"a pinned rival needs no naming", "4k3/8/8/8/7b/2N3N1/8/4K3 w - - 0 1", "c3", "e2", -1, 0,
         "Ne2"},
        {"capture with check", "4k3/8/8/5p2/8/8/8/4KQ2 w - - 0 1", "f1", "f5", -1, 1, "Qxf5+"},
        {"mate", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1", "a8", -1, 3, "Ra8#"},
        {"promotion", "8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7", "e8", 3, 1, "e8=Q+"},
        {"capturing underpromotion", "3r4/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7", "d8", 1, 0,
         "exd8=N"},
        {"black promotion to a rook", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2", "a1", 2, 1, "a1=R+"},
        {"short castling", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", -1, 0, "O-O"},
        {"long castling with check", "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1", "c1", -1, 1, "O-O-O+"},
        {"black long castling", "r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8", "c8", -1, 0, "O-O-O"},
        {"king", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1", "d2", -1, 0, "Kd2"},
    };
    for (const Case& c : cases) {
        const ChessPosition before = Position(c.fen);
        // Castling is given as the king's move of two squares, such as e1 to g1.
        const ChessMove move{SquareOfName(c.from), SquareOfName(c.to), c.promotion};
        const std::vector<ChessMove> legal = LegalMoves(before);
        EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end()) << c.what;
        EXPECT_EQ(WriteSan(before, move, c.status), c.san) << c.what;
    }
}

TEST(SanTest, StatusOfAPositionComesFromTheEngine) {
    EXPECT_EQ(PositionStatus(Position("4k3/8/8/8/8/8/8/4K3 w - - 0 1")), 0);
    EXPECT_EQ(PositionStatus(Position("4k3/8/8/8/8/8/8/r3K3 w - - 0 1")), 1);
    // Stalemate: the king on a8 is not attacked, but a7, b7 and b8 all are.
    EXPECT_EQ(PositionStatus(Position("k7/2Q5/1K6/8/8/8/8/8 b - - 0 1")), 2);
    // Mate on the back rank: the king's own pawns take its way out.
    EXPECT_EQ(PositionStatus(Position("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1")), 3);
}

TEST(SanTest, PromotionsCountOncePerPiece) {
    const std::vector<ChessMove> legal = LegalMoves(Position("8/4P3/8/8/8/8/k7/4K3 w - - 0 1"));
    int promotions = 0;
    // The comparison adds 1 for each promotion, and the single pawn on e7 can promote only on e8.
    for (const ChessMove& m : legal) promotions += m.promotion != kNoPromotion;
    EXPECT_EQ(promotions, 4);
}

}  // namespace
