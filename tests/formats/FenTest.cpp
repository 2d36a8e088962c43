// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/Fen.h"

#include <gtest/gtest.h>

#include "engine/kestrune.h"
#include "formats/PositionProblem.h"

namespace {

// Checks the reading of FEN text into a position and the writing of it back. ReadFen returns
// either a position or a Russian error text, so accepted cases are compared after writing them out
// again, and refused ones by a fragment of their message. Reading must also leave the global state
// of the engine as it was.
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(FenTest, TheStartPositionReadsAndWritesBack) {
    const FenReading reading = ReadFen(kStart);
    // ASSERT and not EXPECT, because the next line dereferences the position.
    ASSERT_TRUE(reading.position) << reading.error;
    EXPECT_EQ(*reading.position, StandardStartPosition());
    EXPECT_EQ(WriteFen(StandardStartPosition()), kStart);
}

// With a white pawn on e5 and a black one on d5, the square d6 is kept, since exd6 is possible.
// When both clocks are missing they are written as "0 1".
TEST(FenTest, PositionsReadAsTheyAreWritten) {
    struct Case {
        const char* fen;
        const char* written;  // nullptr: the same
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R b Kq - 7 40", nullptr},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", nullptr},
        {"4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 2", nullptr},
        // No pawn can take on e3: the square is not kept, as the engine does not keep it.
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"},
        // The clocks may be missing; blanks around do not matter.
        {"  8/8/8/8/8/8/8/K6k w - -  ", "8/8/8/8/8/8/8/K6k w - - 0 1"},
    };
    for (const Case& c : cases) {
        const FenReading reading = ReadFen(c.fen);
        ASSERT_TRUE(reading.position) << c.fen << ": " << reading.error;
        EXPECT_EQ(WriteFen(*reading.position), c.written ? c.written : c.fen);
    }
}

TEST(FenTest, ReadingLeavesTheEngineAlone) {
    Chess_Board[10] = 7;
    // Zero means Black to move, while the FEN below has White to move, so a reader that loaded its
    // position into the engine would change this value.
    BlackOrWhite = 0;
    ASSERT_TRUE(ReadFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2").position);
    EXPECT_EQ(Chess_Board[10], 7);
    EXPECT_EQ(BlackOrWhite, 0);
    // The board array outlives the test, so the marker is taken out again for tests that run later
    // in the same process.
    Chess_Board[10] = 0;
}

// Every refusal names its reason; a part of the message shows it is the right one.
TEST(FenTest, MalformedAndImpossiblePositionsAreRefused) {
    struct Case {
        const char* fen;
        // nullptr marks a position that must be accepted. The right "k" needs the king on e8 and a
        // rook on h8, so "4k2r" passes, while "r3k3" has its rook on the wrong side.
        const char* says;
    } cases[] = {
        {"", "ожидаются"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "ожидаются"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra", "ожидаются"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "8 горизонталей"},
        {"rnbqkbnr/pppppppp/8p/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "8 горизонталей"},
        {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "8 горизонталей"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq - 0 1", "8 горизонталей"},
        {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "8 горизонталей"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1", "знак «X»"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNФ w KQkq - 0 1", "неизвестный знак"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "очередь хода"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkqK - 0 1", "KQkq"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w A - 0 1", "KQkq"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq i9 0 1", "не существует"},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e8 0 1", "на 3-й горизонтали"},
        {"rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq e1 0 1", "на 6-й горизонтали"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -1 1", "полуходов"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0", "номер хода"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 x", "номер хода"},
        // Positions no game can reach.
        {"8/8/8/8/8/8/8/K7 w - - 0 1", "ровно один король"},
        {"k7/8/8/8/8/8/8/K6K w - - 0 1", "ровно один король"},
        {"k6P/8/8/8/8/8/8/K7 w - - 0 1", "Пешка на h8"},
        {"k7/8/8/8/8/8/8/K5p1 b - - 0 1", "Пешка на g1"},
        {"k7/8/8/8/8/8/8/R6K w - - 0 1", "Король черных под шахом, а ход белых"},
        {"k7/8/8/8/QQQQQQQQ/QQQQQQQQ/QQQQQQQ1/K7 w - - 0 1", "У белых 24 фигур"},
        {"4k3/8/8/8/8/8/8/4K2R w Q - 0 1", "длинная рокировка белых"},
        {"4k2r/8/8/8/8/8/8/4K3 w k - 0 1", nullptr},
        {"r3k3/8/8/8/8/8/8/4K3 w k - 0 1", "короткая рокировка черных"},
        {"4k3/8/8/3p4/8/8/8/4K3 w - e6 0 1", "нет черной пешки"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d3 0 1", "6-й горизонтали"},
        {"4k3/8/8/8/3Pp3/8/8/4K3 b - d6 0 1", "3-й горизонтали"},
        {"4k3/3p4/8/3pP3/8/8/8/4K3 w - d6 0 1", "нет черной пешки"},
    };
    for (const Case& c : cases) {
        const FenReading reading = ReadFen(c.fen);
        if (!c.says) {
            EXPECT_TRUE(reading.position) << c.fen << ": " << reading.error;
            continue;
        }
        EXPECT_FALSE(reading.position) << c.fen;
        // Finding the fragment proves that the text was refused for the intended reason, not by
        // some earlier check.
        EXPECT_NE(reading.error.find(c.says), std::string::npos)
            << c.fen << " said: " << reading.error;
    }
}

}  // namespace
