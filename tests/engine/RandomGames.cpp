// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/RandomGames.h"

#include "engine/kestrune.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/Position.h"

namespace tavlorex::test {
namespace {

// Produces engine positions for tests, either by playing random legal games from given starts or
// by scattering pieces on an empty board. LegalMoves asks the engine for the targets, and PlayMove
// carries out one of them with all the bookkeeping a half-move needs, so that the next query sees
// a consistent state. Both producers return snapshots and draw from a generator seeded by the
// caller, which makes a run repeatable. Pieces are placed through Put, which keeps board code and
// generator in step.
PieceGenerator generatorOfKind(int kind) {
    static const PieceGenerator byKind[] = {nullptr, GetPawn,  GetBishop, GetKnight,
                                            GetRook, GetQueen, GetKing};
    return byKind[kind];
}

void Put(int square, int code) {
    Chess_Board[square] = code;
    OBJ[square] = code ? generatorOfKind((code + 1) / 2) : nullptr;
}

// A move onto or off a rook's home square ends castling on that wing.
void TouchRookHome(int square) {
    // In the order of Rook_Flag: h1, a1, h8, a8. A flag of -1 means untouched, and the first touch
    // stores the step number, which later ones must not replace.
    const int homes[4] = {63, 56, 7, 0};
    for (int i = 0; i < 4; ++i)
        if (square == homes[i] && Rook_Flag[i] == -1) Rook_Flag[i] = How_Many_Steps;
}

}  // namespace

std::vector<Move> LegalMoves() {
    std::vector<Move> moves;
    const int side = BlackOrWhite;
    for (int square = 0; square < 64; ++square)
        if (Chess_Board[square] != 0 && Chess_Board[square] % 2 == side)
            for (int target : LegalTargets(square)) moves.push_back({square, target});
    BlackOrWhite = side;
    return moves;
}

void PlayMove(const Move& move, int promotionKind) {
    const int side = BlackOrWhite;
    // Piece kinds are read before CommonRemove, after which the from-square no longer holds the
    // piece.
    const bool pawn = OBJ[move.from] == GetPawn;
    const bool king = OBJ[move.from] == GetKing;
    // En passant: the taken pawn stands on the row the capturer leaves and the column it enters.
    // For e5 to d6 that is 28 / 8 * 8 + 19 % 8 = 27, d5. This must come before the move, while the
    // target is still empty.
    if (pawn && move.to == Taking1 && Chess_Board[move.to] == 0 && move.from % 8 != move.to % 8)
        Put(move.from / 8 * 8 + move.to % 8, 0);
    TouchRookHome(move.from);
    TouchRookHome(move.to);
    CommonRemove(move.from, move.to);
    if (king) {
        const int home = side == 1 ? 60 : 4;
        // The rook follows the king: for White's short castling from 60 to 62 it goes from 63 to
        // 61, for the long one to 58 from 56 to 59.
        if (move.from == home && move.to == home + 2) CommonRemove(home + 3, home + 1);
        if (move.from == home && move.to == home - 2) CommonRemove(home - 4, home - 1);
        int& flag = King_Flag[side == 1 ? 0 : 1];
        if (flag == -1) flag = How_Many_Steps;
    }
    // Turns a kind into a coloured code: a queen, kind 5, becomes 9 for White (side 1) and 10 for
    // Black (side 0).
    if (pawn && (move.to / 8 == 0 || move.to / 8 == 7)) Put(move.to, 2 * promotionKind - side);
    // Has to follow the move, since TakingInPass looks at the pawn on its new square. It also
    // clears the target of the previous half-move.
    if (side == 1)
        TakingInPass(1, 6, 4, 2, move.to, move.from, +1);
    else
        TakingInPass(2, 1, 3, 1, move.to, move.from, -1);
    // Generating moves leaves castling flags and Taking2 behind; they must not carry over to the
    // other side.
    for (int& flag : Castle) flag = 0;
    Taking2 = -1;
    // Shifts from the oldest entry down, so that no value is overwritten before it is copied;
    // entry 0 then holds the newest target.
    TempCanP[2] = TempCanP[1];
    TempCanP[1] = TempCanP[0];
    TempCanP[0] = Taking1;
    ++How_Many_Steps;
    BlackOrWhite = side == 1 ? 0 : 1;
    ClearOurArray();
}

std::vector<EngineSnapshot> RandomGamePositions(const std::vector<const char*>& starts, int count,
                                                unsigned seed) {
    std::mt19937 random(seed);
    std::vector<EngineSnapshot> positions;
    while (static_cast<int>(positions.size()) < count) {
        // Indexed by the positions kept so far, so a game that is thrown away is replaced by
        // another from the same start. With a count above 0 the list of starts must not be empty.
        SetUpPosition(starts[positions.size() % starts.size()]);
        const int length = std::uniform_int_distribution<int>(1, 160)(random);
        for (int ply = 0; ply < length; ++ply) {
            const std::vector<Move> moves = LegalMoves();
            if (moves.empty()) break;
            std::vector<Move> favoured;
            for (const Move& m : moves) {
                const bool doubleStep =
                    OBJ[m.from] == GetPawn && (m.to - m.from == 16 || m.from - m.to == 16);
                const bool promotion = OBJ[m.from] == GetPawn && (m.to / 8 == 0 || m.to / 8 == 7);
                if (doubleStep || promotion) favoured.push_back(m);
            }
            // One time in three the choice is limited to double steps and promotions, if there are
            // some, as plain random play would seldom reach them.
            const std::vector<Move>& pool =
                !favoured.empty() && random() % 3 == 0 ? favoured : moves;
            PlayMove(pool[random() % pool.size()], 2 + static_cast<int>(random() % 4));
        }
        // Finished games are kept one time in four, so that mates and stalemates occur without
        // crowding out the rest.
        if (!LegalMoves().empty() || random() % 4 == 0) positions.push_back(EngineSnapshot::Take());
    }
    return positions;
}

std::vector<EngineSnapshot> RandomPlacements(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<EngineSnapshot> positions;
    for (int n = 0; n < count; ++n) {
        SetUpPosition("8/8/8/8/8/8/8/8 w - -");
        BlackOrWhite = random() % 2;
        if (random() % 3 == 0) {
            // An en-passant state as TakingInPass leaves it after a double step of the other side.
            const int side = BlackOrWhite;
            const int col = random() % 8;
            // The other side's pawn after its double step: with White to move and column 3 it is
            // 27 (d5), and the target below becomes 19 (d6).
            const int pawn = (side == 1 ? 3 : 4) * 8 + col;
            Put(pawn, side == 1 ? 2 : 1);
            // On an edge column the one neighbour that exists is taken; elsewhere chance decides.
            const int beside = col > 0 && (col == 7 || random() % 2) ? pawn - 1 : pawn + 1;
            Put(beside, side == 1 ? 1 : 2);
            Taking1 = pawn + (side == 1 ? -8 : 8);
            Put(Taking1, random() % 3 == 0 ? 1 + static_cast<int>(random() % 10) : 0);
            AtakFields[0] = col > 0 ? pawn - 1 : -1;
            AtakFields[1] = col < 7 ? pawn + 1 : -1;
        }
        if (random() % 8 != 0) {
            // Kings mostly on their home squares, so that castling flags matter.
            for (int code : {11, 12}) {
                int square;
                // Half the draws aim at the home square. If that is taken, the loop goes on until
                // a random draw finds a free one.
                do square = random() % 2 ? (code == 11 ? 60 : 4) : static_cast<int>(random() % 64);
                while (Chess_Board[square] != 0);
                Put(square, code);
            }
        }
        const int pieces = std::uniform_int_distribution<int>(1, 14)(random);
        for (int i = 0; i < pieces; ++i) {
            const int square = random() % 64;
            // Now and then a second king of one colour.
            const int code = random() % 40 == 0 ? 11 + static_cast<int>(random() % 2)
                                                : 1 + static_cast<int>(random() % 10);
            // Taken squares are skipped, so kings and en-passant pawns stay, and fewer pieces than
            // drawn may land.
            if (Chess_Board[square] == 0) Put(square, code);
        }
        if (random() % 6 == 0) {
            // An en-passant state no game leaves: a target anywhere, offered to pawns of either colour
            // standing diagonally beside it.
            const int target = 8 + static_cast<int>(random() % 48);
            Taking1 = target;
            for (int k = 0; k < 2; ++k) {
                const int row = target / 8 + (random() % 2 ? 1 : -1);
                const int col = target % 8 + (k == 0 ? -1 : 1);
                AtakFields[k] = col >= 0 && col < 8 ? row * 8 + col : -1;
                if (AtakFields[k] != -1 && random() % 2)
                    Put(AtakFields[k], 1 + static_cast<int>(random() % 2));
            }
        }
        for (int& flag : King_Flag) flag = random() % 3 ? -1 : 0;
        for (int& flag : Rook_Flag) flag = random() % 3 ? -1 : 0;
        How_Many_Steps = random() % 12;
        positions.push_back(EngineSnapshot::Take());
    }
    return positions;
}

}  // namespace tavlorex::test
