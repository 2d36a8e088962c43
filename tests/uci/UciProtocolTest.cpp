// SPDX-License-Identifier: GPL-3.0-or-later
// kestrune-uci as another chess program uses it: whole sessions on its standard input, its
// answers on standard output. Its moves are held to the program's own: the same game played by
// the program's move execution, then the search the program makes for the computer's move.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "settings/OptionIndex.h"
#include "tests/game/GameFixture.h"
#include "tests/install/ProgramRun.h"
#include "tests/support/Position.h"

namespace tavlorex::test {
namespace {

// The tests fall into two suites that share Session, which feeds a complete input text to the UCI
// executable and returns its output as lines. UciSearch tests set up the same game in this
// process, let ProgramsAnswer run the engine on its global board and options, and compare the
// resulting text with the session's. UciProtocol tests leave the engine in this process alone:
// they compare a session with literal answers or with a second session that asks for the same
// thing plainly. Node counts are part of the compared text, so both sides must search identically.
constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A final newline adds no empty entry: "a\nb\n" gives two lines, and empty text gives none. Blank
// lines in between are kept, so stray blank output makes a comparison fail.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The session's answers, one per line; the program must end by itself with status 0.
std::vector<std::string> Session(const std::string& input) {
    // The input is fixed before the program starts, so a session cannot react to an answer;
    // whatever it needs must be in the text from the beginning.
    const ProgramRun run =
        RunProgram({KESTRUNE_UCI_PROGRAM}, std::filesystem::temp_directory_path(), {}, input);
    // EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one. After a bad status the lines are still returned and compared.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Lines(run.output);
}

// Comparing one string instead of two vectors lets a failure show as a difference of lines. An
// empty list gives an empty string, which is how a silent session is expected.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// What the program answers for the side to move in its current game: the search of its
// computer move (bound 9999, the level's depth), as UCI lines.
std::vector<std::string> ProgramsAnswer(int depth) {
    // The bound and the depth reach the search through globals, so both must be set before
    // SuperIntellect is called.
    GDT = 9999;
    Opt[SearchDepth] = depth;
    // The counter is read before and after the search, and the difference is reported, so
    // positions counted by earlier cases do not enter the node count.
    const int before = How_Positions;
    const int score = SuperIntellect(0);
    // The chosen move is packed as from * 64 + to and is read after the search has set it. For
    // e2e4, with a8 as square 0, that is 52 * 64 + 36 = 3364; dividing gives 52 back and the
    // remainder 36.
    const int from = Determin / 64, to = Determin % 64;
    std::string move = SquareName(from) + SquareName(to);
    // The move has not been played on the board, so the moving piece is still on its starting
    // square. Codes 1 and 2 are the pawns, and a pawn arriving on row 0 or 7 must promote: a7a8
    // goes from 8 to 0 and becomes "a7a8q".
    if ((Chess_Board[from] == 1 || Chess_Board[from] == 2) && (to / 8 == 0 || to / 8 == 7))
        move += 'q';
    // Score and node count are compared along with the move, so a session that finds the same move
    // by a different search still fails.
    return {"info depth " + std::to_string(depth) + " score cp " + std::to_string(score) +
                " nodes " + std::to_string(How_Positions - before),
            "bestmove " + move};
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class UciSearch : public GameFixture {};

// Each case writes its game twice, as start and moves for this process and as UCI text for the
// session. A change to one must be made in the other, or two different positions are compared.
TEST_F(UciSearch, BestMoveIsTheProgramsChoice) {
    struct Case {
        const char* what;
        const char* fen;                 // the game's start
        std::vector<const char*> moves;  // then played by the program's move execution
        int depth;
        const char* position;  // the same for UCI
        const char* go;
    };
    // The depth here must match the one in the go command. The first case sends a bare go, so its
    // 4 must equal the default that the handshake test expects for the Depth option.
    const std::vector<Case> cases = {
        {"start, the Depth option's default", startFen, {}, 4, "position startpos", "go"},
        {"opening moves, castling short",
         startFen,
         {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1"},
         3,
         "position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1",
         "go depth 3"},
        {"early queen sortie within the first eight half-moves",
         startFen,
         {"e2e4", "e7e5", "d1h5"},
         3,
         "position startpos moves e2e4 e7e5 d1h5",
         "go depth 3"},
        {"FEN with both castlings, long castling played",
         "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10",
         {"e1c1", "e8g8"},
         3,
         "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10 "
         "moves e1c1 e8g8",
         "go depth 3"},
        {"double step beside an enemy pawn, taken en passant",
         "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10",
         {"a2a4", "b4a3"},
         3,
         "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10 "
         "moves a2a4 b4a3",
         "go depth 3"},
        {"en passant square in the FEN, searched at once",
         "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
         {},
         3,
         "position fen rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
         "go depth 3"},
        {"promotion with capture to a queen",
         "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
         {"d7c8"},
         2,
         "position fen rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8 moves d7c8q",
         "go depth 2"},
        {"the best move promotes",
         "8/P6k/8/8/8/8/8/K7 w - - 0 60",
         {},
         2,
         "position fen 8/P6k/8/8/8/8/8/K7 w - - 0 60",
         "go depth 2"},
        {"master depth",
         "8/5pk1/6p1/8/3R4/6P1/5PKP/3r4 w - - 0 40",
         {},
         5,
         "position fen 8/5pk1/6p1/8/3R4/6P1/5PKP/3r4 w - - 0 40",
         "go depth 5"},
    };
    // The moves played in this process carry no promotion letter. With asking switched off, the
    // piece comes from these options, and a queen agrees with the "q" in the UCI text of d7c8q.
    Opt[AskPromotionWhite] = Opt[AskPromotionBlack] = 0;
    Opt[PromotionPieceWhite] = Opt[PromotionPieceBlack] = 3;  // queen
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFrom(c.fen);
        // "e2e4" is split into "e2", copied to get its own terminator, and "e4", which is the tail
        // of the literal. The temporary string lives until the call has returned.
        for (const char* move : c.moves) PlayHalfMove(std::string(move, 2).c_str(), move + 2);
        const std::vector<std::string> expected = ProgramsAnswer(c.depth);
        // Every case starts a new process, so no position or option carries over from the case
        // before.
        EXPECT_EQ(Joined(Session(std::string(c.position) + "\n" + c.go + "\nquit\n")),
                  Joined(expected));
    }
}

// An underpromotion the other program plays is made as such: the position after it is the one
// the FEN names.
TEST_F(UciSearch, UnderpromotionOnInputBecomesThatPiece) {
    // The position is entered as already reached, with the knight on c8 and Black to move, so the
    // promotion options play no part in the expected answer.
    StartFrom("rnNq1k1r/pp2bppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R b KQ - 0 8");
    const std::vector<std::string> expected = ProgramsAnswer(2);
    EXPECT_EQ(Joined(Session("position fen rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - "
                             "1 8 moves d7c8n\ngo depth 2\n")),
              Joined(expected));
}

TEST(UciProtocol, SessionsAnswerLineByLine) {
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> expected;
    };
    // TAVLOREX_VERSION is joined to the neighbouring text by literal concatenation and so must be
    // a string literal. In the control character case \x01 and \x7f come back as "?", while \xff
    // comes back unchanged. The castling e1g1 is refused because the bishop is still on f1.
    // Refused option values leave the default 4 in force, which is why every such message names
    // it.
    const std::vector<Case> cases = {
        {"handshake",
         "uci\nisready\n",
         {"id name Kestrune " TAVLOREX_VERSION, "id author Tavlorex",
          "option name Depth type spin default 4 min 1 max 5", "uciok", "readyok"}},
        {"blank lines, carriage returns and a new game are answered by nothing",
         "\n   \r\nucinewgame\r\nisready\r\n",
         {"readyok"}},
        {"stop with no search running", "stop\nisready\n", {"readyok"}},
        {"quit ends the session", "quit\nisready\n", {}},
        {"no quit: the end of the input ends it", "isready", {"readyok"}},
        {"unknown command", "hello world\n", {"info string неизвестная команда «hello» пропущена"}},
        {"control characters are not echoed",
         std::string("\x01\x7f\xff") + "\n",
         {"info string неизвестная команда «??\xff» пропущена"}},
        {"position without startpos or fen",
         "position\nposition e2e4\n",
         {"info string позиция не изменена: после position ожидается startpos или fen",
          "info string позиция не изменена: после position ожидается startpos или fen"}},
        {"a word where moves belongs",
         "position startpos e2e4\n",
         {"info string позиция не изменена: вместо «e2e4» ожидается moves"}},
        {"illegal and malformed moves",
         "position startpos moves e2e5\nposition startpos moves e2e4 e7\n"
         "position startpos moves e2e4 e7e5 g1f3 b8c6 e1g1\nposition startpos moves e2e4q\n",
         {"info string позиция не изменена: ход «e2e5» в этой позиции невозможен",
          "info string позиция не изменена: ход «e7» в этой позиции невозможен",
          "info string позиция не изменена: ход «e1g1» в этой позиции невозможен",
          "info string позиция не изменена: ход «e2e4q» в этой позиции невозможен"}},
        {"a promotion without its piece",
         "position fen 8/P6k/8/8/8/8/8/K7 w - - 0 60 moves a7a8\n",
         {"info string позиция не изменена: ход «a7a8» в этой позиции невозможен"}},
        {"options",
         "setoption name Depth value 0\nsetoption name Depth value six\nsetoption name Depth\n"
         "setoption name Hash value 16\nsetoption\n",
         {"info string Depth остается 4: значение должно быть целым от 1 до 5",
          "info string Depth остается 4: значение должно быть целым от 1 до 5",
          "info string Depth остается 4: значение должно быть целым от 1 до 5",
          "info string параметра «Hash» нет; есть только Depth",
          "info string параметра «» нет; есть только Depth"}},
        {"a position with no move",
         "position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1\ngo\n",
         {"info string ходов нет: позиция завершена", "bestmove 0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole output is compared, so an additional line fails as surely as a missing one.
        EXPECT_EQ(Joined(Session(c.input)), Joined(c.expected));
    }
}

// Two of the refused lines begin with playable moves and fail at the last one, h5h5 or a8a8. They
// show that the moves before the bad one do not remain in the position either.
TEST(UciProtocol, RefusedPositionKeepsTheOneBefore) {
    const std::string setUp = "position fen 8/P6k/8/8/8/8/8/K7 w - - 0 60\n";
    const std::vector<std::string> plain = Session(setUp + "go depth 1\n");
    // The size is asserted before the lines are indexed below, since a shorter answer would be
    // read past its end.
    ASSERT_EQ(plain.size(), 2u);
    for (const char* refused :
         {"position fen 8/8/8/8/8/8/8/8 w - - 0 1", "position fen rnbqkbnr/pppppppp w KQkq - 0 1",
          "position startpos moves e2e4 e7e5 e1e2 e8e7 e2e3 e7e6 d1h5 h5h5",
          "position fen 8/P6k/8/8/8/8/8/K7 w - - 0 60 moves a7a8q h7h6 a8a8"}) {
        SCOPED_TRACE(refused);
        const std::vector<std::string> answer = Session(setUp + refused + "\ngo depth 1\n");
        ASSERT_EQ(answer.size(), 3u) << Joined(answer);
        // rfind with start 0 can match only at the beginning, so this tests the prefix and leaves
        // the reason after it open.
        EXPECT_EQ(answer[0].rfind("info string позиция не изменена: ", 0), 0u) << answer[0];
        EXPECT_EQ(answer[1], plain[0]);
        EXPECT_EQ(answer[2], plain[1]);
    }
}

// The info line names the depth searched, so an option that was ignored would show as depth 4
// instead of 1.
TEST(UciProtocol, TheDepthOptionInAnyCaseSetsTheDepthOfGo) {
    const std::string position = "position fen 8/P6k/8/8/8/8/8/K7 w - - 0 60\n";
    EXPECT_EQ(Joined(Session("setoption name DEPTH value 1\n" + position + "go\n")),
              Joined(Session(position + "go depth 1\n")));
}

TEST(UciProtocol, GoDepthOutsideTheRangeSearchesAtTheNearestAndSaysSo) {
    // Each baseline is the same search requested correctly. The faulty request must put one
    // message before those two lines and change nothing else.
    const std::vector<std::string> deep = Session("position startpos\ngo depth 5\n");
    EXPECT_EQ(Joined(Session("position startpos\ngo depth 99\n")),
              Joined({"info string глубина 99 вне 1..5; поиск на 5", deep[0], deep[1]}));
    const std::vector<std::string> shallow = Session("position startpos\ngo depth 1\n");
    EXPECT_EQ(Joined(Session("position startpos\ngo depth -3\n")),
              Joined({"info string глубина -3 вне 1..5; поиск на 1", shallow[0], shallow[1]}));
    // With no number after depth, the search falls back to the option's depth, so a bare go is the
    // baseline. The clock times must not affect the result.
    const std::vector<std::string> level = Session("position startpos\ngo\n");
    EXPECT_EQ(Joined(Session("position startpos\ngo wtime 1000 btime 1000 depth\n")),
              Joined({"info string глубина после depth не число; поиск на глубину 4", level[0],
                      level[1]}));
}

// Whatever comes in, the program keeps answering: many lines of random words and bytes (every
// search a shallow one), then a line too long to read, then a question it must still answer.
TEST(UciProtocol, SurvivesRandomInput) {
    // "go depth 1" is a single entry because a go without it would search at the option's depth,
    // far slower over thousands of lines. "quit!" has its extra sign so that it does not end the
    // session before the last question. 2147483648 is one more than a 32-bit int can hold.
    const std::vector<std::string> words = {"uci",
                                            "isready",
                                            "position",
                                            "startpos",
                                            "fen",
                                            "moves",
                                            "depth",
                                            "1",
                                            "0",
                                            "-1",
                                            "e2e4",
                                            "e7e5",
                                            "a7a8q",
                                            "quit!",
                                            "setoption",
                                            "go depth 1",
                                            "name",
                                            "value",
                                            "Depth",
                                            "8/8/8/8",
                                            "w",
                                            "KQkq",
                                            "-",
                                            "e3",
                                            "stop",
                                            "ucinewgame",
                                            "2147483648",
                                            "\t",
                                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"};
    // A fixed seed with plain remainders, not the library's distributions, gives the same input
    // with every standard library, so a failure can be repeated.
    std::mt19937 random(19);
    std::string input;
    for (int line = 0; line < 3000; ++line) {
        // From 0 to 7 entries; 0 gives an empty line.
        const int count = static_cast<int>(random() % 8);
        for (int i = 0; i < count; ++i) {
            // About one entry in ten is a raw byte. It may be a zero, which std::string keeps, or
            // a newline, which splits the line in two.
            if (random() % 10 == 0)
                input += static_cast<char>(random() % 256);
            else
                input += words[random() % words.size()];
            input += ' ';
        }
        input += '\n';
    }
    // 70000 characters exceed the 65536 named in the expected message. The isready after them
    // shows that reading resumes at the next line.
    input += std::string(70000, 'x') + "\nisready\n";
    const std::vector<std::string> answer = Session(input);
    ASSERT_GE(answer.size(), 2u);
    // Just the last two answers are known in advance; those to the random lines are not checked.
    EXPECT_EQ(answer[answer.size() - 2], "info string строка длиннее 65536 знаков пропущена");
    EXPECT_EQ(answer.back(), "readyok");
}

}  // namespace
}  // namespace tavlorex::test
