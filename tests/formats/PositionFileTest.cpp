// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PositionFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// Checks that a SavedPosition turns into a text of blank-separated numbers and back without loss,
// and that the parser refuses text that breaks a range or contradicts itself. NewGame supplies the
// sound position that the round trips and the damage tests start from. The damage tests format it,
// split it with Tokens, overwrite numbers by their place in the enum, glue it with Join and parse
// the result. Squares run from 0 at the top left, row by row, so square 52 is row 6, column 4.
// Side 1 owns the odd piece codes and side 0 the even ones.
const int kStartBoard[64] = {
    8, 6, 4, 10, 12, 4, 6, 8,  //
    2, 2, 2, 2,  2,  2, 2, 2,  //
    0, 0, 0, 0,  0,  0, 0, 0,  //
    0, 0, 0, 0,  0,  0, 0, 0,  //
    0, 0, 0, 0,  0,  0, 0, 0,  //
    0, 0, 0, 0,  0,  0, 0, 0,  //
    1, 1, 1, 1,  1,  1, 1, 1,  //
    7, 5, 3, 9,  11, 3, 5, 7,
};

// The state right after a new game.
SavedPosition NewGame() {
    // The first five numbers, the castling offers, both en-passant fields and the status are not
    // set here, so the test of the known bytes also pins the defaults of SavedPosition, such as
    // side 1 and start -2.
    SavedPosition p;
    for (int i = 0; i < 64; ++i) p.board[i] = kStartBoard[i];
    for (int& t : p.targets) t = -1;
    for (int& f : p.rookFlag) f = -1;
    for (int& f : p.kingFlag) f = -1;
    for (int& a : p.atakFields) a = -1;
    for (int& e : p.tempCanP) e = -1;
    return p;
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(PositionFileTest, NewGameWritesTheKnownBytes) {
    // The text holds 116 numbers: 5 + 64 + 29 + 8 + 4 + 2 + 3 + 1. The only line feed follows the
    // fifth, and a blank follows the last.
    const std::string expected = "0 1 0 0 -2\n"
                                 "8 6 4 10 12 4 6 8 " +
                                 Repeat("2 ", 8) + Repeat("0 ", 32) + Repeat("1 ", 8) +
                                 "7 5 3 9 11 3 5 7 " + Repeat("-1 ", 29) +
                                 "-1 0 -1 0 -1 0 -1 0 "  // rook flags with the castling offers
                                 "-1 -1 -1 -1 "  // king flags with the en-passant attack squares
                                 "-1 -1 "        // en-passant target, last offered
                                 "-1 -1 -1 "     // en-passant history
                                 "0 ";           // status
    EXPECT_EQ(FormatPositionFile(NewGame()), expected);
}

TEST(PositionFileTest, ReadsBackEveryField) {
    SavedPosition p = NewGame();
    p.howManySteps = 7;
    // Side, phase and start must agree, or the parser refuses the text: with phase 1 the start
    // square needs a piece of the side to move. Here side 0 selects square 12, which holds code 2.
    p.blackOrWhite = 0;
    p.numbHfStep = 1;
    // Only two targets are filled below, so the count is held to its range but not compared with
    // the list.
    p.howManyCheckingFields = 5;
    p.start = 12;
    p.board[52] = 0;
    p.board[36] = 1;
    p.targets[0] = 28;
    p.targets[1] = 20;
    p.rookFlag[2] = 3;
    p.castle[1] = 1;
    p.kingFlag[0] = 4;
    p.atakFields[1] = 37;
    p.taking1 = 44;
    p.taking2 = 44;
    p.tempCanP[0] = 44;
    p.tempCanP[2] = 19;
    p.check = 1;
    const auto back = ParsePositionFile(FormatPositionFile(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
}

TEST(PositionFileTest, TextAfterTheLastNumberIsNotRead) {
    const auto back = ParsePositionFile(FormatPositionFile(NewGame()) + "\n17 junk\n");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, NewGame());
}

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

// The line feed after the fifth number becomes a blank here, which the parser accepts just as
// well.
std::string Join(const std::vector<std::string>& tokens) {
    std::string text;
    for (const auto& t : tokens) text += t + " ";
    return text;
}

// Number positions in the file.
enum {
    // The values are indexes into the result of Tokens and must follow the order in which the
    // formatter writes.
    kCount = 0,
    kSide,
    kPhase,
    kTargetCount,
    kStart,
    kBoard,
    kTargets = kBoard + 64,
    // Each rook flag is followed by its castling offer, so kPairs + 2 is the second flag and
    // kPairs + 3 its offer. The king pairs alternate in the same way with the attack squares.
    kPairs = kTargets + 29,
    kKingPairs = kPairs + 8,
    kTaking1 = kKingPairs + 4,
    kTaking2,
    kHistory,
    kStatus = kHistory + 3
};

// Replacements are text rather than int so that a case can also hold a word or a number too big
// for an int.
struct DamageCase {
    const char* what;
    std::vector<std::pair<int, const char*>> changes;
};

TEST(PositionFileTest, RefusesDamage) {
    // The last four cases keep each number within its range and break only the agreement between
    // them. 4294967296 is 2^32, which would pass as a count of 0 if it were cut to 32 bits.
    const DamageCase cases[] = {
        {"negative count", {{kCount, "-1"}}},
        {"side 2", {{kSide, "2"}}},
        {"phase 2", {{kPhase, "2"}}},
        {"target count 30", {{kTargetCount, "30"}}},
        {"start off the board", {{kStart, "64"}}},
        {"start below -2", {{kStart, "-3"}}},
        {"piece code 13", {{kBoard, "13"}}},
        {"piece code -1", {{kBoard + 10, "-1"}}},
        {"target off the board", {{kTargets + 3, "64"}}},
        {"rook flag -2", {{kPairs + 2, "-2"}}},
        {"castling offer 2", {{kPairs + 3, "2"}}},
        {"king flag -2", {{kKingPairs, "-2"}}},
        {"attack square 64", {{kKingPairs + 1, "64"}}},
        {"en-passant target 64", {{kTaking1, "64"}}},
        {"last offer -2", {{kTaking2, "-2"}}},
        {"history 70", {{kHistory + 1, "70"}}},
        {"status 6", {{kStatus, "6"}}},
        {"a word for a number", {{kBoard + 20, "x"}}},
        {"a number with a tail", {{kBoard + 20, "0x"}}},
        {"too big for an int", {{kCount, "4294967296"}}},
        {"selected without a square", {{kPhase, "1"}}},
        {"selected an empty square", {{kPhase, "1"}, {kStart, "36"}}},
        {"selected the other side's piece", {{kPhase, "1"}, {kStart, "4"}}},
        {"targets without a square", {{kTargets, "36"}}},
    };
    const std::vector<std::string> sound = Tokens(FormatPositionFile(NewGame()));
    for (const DamageCase& c : cases) {
        // A fresh copy for each case keeps one change from hiding the effect of the next.
        std::vector<std::string> tokens = sound;
        for (const auto& [at, value] : c.changes) tokens[at] = value;
        EXPECT_FALSE(ParsePositionFile(Join(tokens))) << c.what;
    }
    std::vector<std::string> shorter = sound;
    shorter.pop_back();
    EXPECT_FALSE(ParsePositionFile(Join(shorter))) << "one number short";
    EXPECT_FALSE(ParsePositionFile("")) << "empty";
}

// Also shows that text rebuilt by Join is accepted when its numbers agree, so the refusals in
// RefusesDamage come from the changed numbers and not from the lost line feed.
TEST(PositionFileTest, ASelectionOfTheMoversPieceIsSound) {
    std::vector<std::string> tokens = Tokens(FormatPositionFile(NewGame()));
    tokens[kPhase] = "1";
    tokens[kStart] = "52";
    tokens[kTargets] = "36";
    tokens[kTargets + 1] = "44";
    const auto p = ParsePositionFile(Join(tokens));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->start, 52);
    EXPECT_EQ(p->targets[1], 44);
}

// Five numbers are far from a full position, yet the count is read, so this reader does not depend
// on what follows.
TEST(PositionFileTest, HalfMoveCountIsTheFirstNumber) {
    EXPECT_EQ(ReadHalfMoveCount("251 0 0 0 -2\n"), 251);
    EXPECT_FALSE(ReadHalfMoveCount(""));
    EXPECT_FALSE(ReadHalfMoveCount("abc 1"));
}

}  // namespace
