// SPDX-License-Identifier: GPL-3.0-or-later
// A game begun from a FEN of a later move counts its moves on from that move everywhere a move
// number shows: the move list, the summary, the caption while looking back, the PGN export and
// the game saved and loaded again; the FEN's fifty-move count also survives the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Caption.h"
#include "engine/kestrune.h"
#include "exchange/ExchangeCommands.h"
#include "exchange/GameToPgn.h"
#include "files/LoadGameFiles.h"
#include "files/SaveGameFiles.h"
#include "formats/GameStatus.h"
#include "formats/PgnWriter.h"
#include "game/NewGame.h"
#include "game/Review.h"
#include "platform/Clipboard.h"
#include "res/resource.h"
#include "tests/game/GameFixture.h"

namespace tavlorex::test {
namespace {

using ui::test::DialogDriver;

struct Case {
    const char* name;
    const char* fen;
    std::vector<std::pair<const char*, const char*>> moves;  // the last one mates
    const char* outcome;
    std::vector<std::string> moveList;
    const char* caption;  // one half-move back from the end
    const char* pgnMoves;
};

const Case kCases[] = {
    {"WhiteToMove",
     "6k1/5ppp/8/8/8/8/2p2PPP/R5K1 w - - 0 30",
     {{"a1", "a8"}},
     "Белыми объявлен мат на 30 ходу.",
     {"30. Лa1-a8 x"},
     " (просмотр: начальная позиция)",
     "30. Ra8# 1-0"},
    {"BlackToMove",
     "r5k1/5ppp/8/8/8/8/2P2PPP/6K1 b - - 7 30",
     {{"h7", "h6"}, {"c2", "c3"}, {"a8", "a1"}},
     "Черными объявлен мат на 31 ходу.",
     {"30. ... h7-h6 ", "31. c2-c3  Лa8-a1 x"},
     " (просмотр: после 31-го хода белых)",
     "30... h6 31. c3 Ra1# 0-1"},
    {"InitialPosition",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 30",
     {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}},
     "Черными объявлен мат на 31 ходу.",
     {"30. f2-f3  e7-e5 ", "31. g2-g4  Фd8-h4 x"},
     " (просмотр: после 31-го хода белых)",
     "30. f3 e5 31. g4 Qh4# 0-1"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SetUpMoveNumberTest : public GameFixture, public testing::WithParamInterface<Case> {
protected:
    // The summary of the mate, the game then kept on the board.
    void ExpectSummary(const std::string& outcome) {
        user.RunDialog(IDD_GAME_RESULT, [outcome](DialogDriver& d) {
            EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(), outcome);
            d.Click(IDC_RESULT_REVIEW);
        });
    }
};

TEST_P(SetUpMoveNumberTest, EveryMoveNumberCountsFromTheFen) {
    const Case& c = GetParam();
    ui::SetClipboardText(c.fen);
    PasteFenCommand();
    ExpectSummary(c.outcome);
    for (const auto& [from, to] : c.moves) ClickHalfMove(from, to);
    ASSERT_EQ(Check, StatusCheckmate);
    EXPECT_EQ(MoveListEntries(), c.moveList);

    const std::string pgn = WritePgn(CurrentGameAsPgn(""));
    EXPECT_NE(pgn.find("[SetUp \"1\"]\n"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find(std::string("[FEN \"") + c.fen + "\"]\n"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find(std::string("\n") + c.pgnMoves + "\n"), std::string::npos) << pgn;

    ReviewBack();
    EXPECT_TRUE(CaptionText().ends_with(c.caption)) << CaptionText();
    ReviewLast();

    // Saved and loaded, the game keeps its list and its numbers.
    ASSERT_TRUE(SaveGameFiles(InFolder("later.chp")));
    ui::SetClipboardText("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    PasteFenCommand();
    ExpectSummary(c.outcome);
    ASSERT_TRUE(LoadGameFiles(InFolder("later.chp")));
    EXPECT_EQ(MoveListEntries(), c.moveList);
    EXPECT_NE(WritePgn(CurrentGameAsPgn("")).find(std::string("\n") + c.pgnMoves + "\n"),
              std::string::npos);
}

// The FEN's count of half-moves without a capture or a pawn move goes on after a save and a
// load: the fifty-move rule ends the game when the rules say, not fifty moves after the load.
class FenClocksTest : public GameFixture {};

TEST_F(FenClocksTest, TheFiftyMoveCountOfAFenSurvivesASaveAndALoad) {
    ui::SetClipboardText("4k3/8/8/8/8/8/4P3/4K3 w - - 98 60");
    PasteFenCommand();
    ASSERT_TRUE(SaveGameFiles(InFolder("quiet.chp")));
    ResetGame();
    ASSERT_TRUE(LoadGameFiles(InFolder("quiet.chp")));
    user.RunDialog(IDD_GAME_RESULT, [](DialogDriver& d) {
        EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(),
                  "Ничья по правилу 50 ходов на 60 ходу.");
        d.Click(IDC_RESULT_REVIEW);
    });
    ClickHalfMove("e1", "d1");
    ClickHalfMove("e8", "d8");
    EXPECT_EQ(user.DialogsRun(), (std::vector<int>{IDD_GAME_RESULT}));
}

INSTANTIATE_TEST_SUITE_P(Sides, SetUpMoveNumberTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavlorex::test
