// SPDX-License-Identifier: GPL-3.0-or-later
// An external engine that misbehaves never gives a move that is not legal: a scripted engine
// for every fault, and for the session the client keeps with a well-behaved one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "formats/Fen.h"
#include "tests/external/EngineFixture.h"
#include "tests/support/RunEvents.h"

namespace {

using tavlorex::test::EngineFixture;
using tavlorex::test::RequestAt;

// A white pawn on e7 may promote; White also has other moves.
const char* const kPromotion = "8/4P1k1/8/8/8/8/6K1/8 w - - 0 60";

// `fen` comes last with a default, so that a case in the initial position can leave it out.
struct FaultCase {
    const char* what;
    std::vector<std::string> script;
    // The line the engine must have received before the test lets the timer run out; none: the
    // timer is left alone.
    const char* timeOutAfter;
    UciFailure failure;
    const char* engineText;
    const char* fen = "";
};

class ScriptedEngine : public EngineFixture {};

TEST_F(ScriptedEngine, EachFaultIsAnsweredWithItsKindAndNoMove) {
    // Scripting a word replaces its built-in answer: with only "uci say id name Mute", no "uciok"
    // is ever sent. The illegal moves are tried in the initial position, or in kPromotion where a
    // pawn on e7 is needed.
    const FaultCase cases[] = {
        {"ends at once", {"uci exit 0"}, nullptr, UciFailure::NotUci, ""},
        {"never says uciok", {"uci say id name Mute"}, "uci", UciFailure::NotUci, ""},
        {"never says readyok", {"isready say id name Late"}, "isready", UciFailure::NotUci, ""},
        {"crashes in the search", {"go crash"}, nullptr, UciFailure::Crashed, ""},
        {"ends in the search", {"go exit 0"}, nullptr, UciFailure::Crashed, ""},
        {"hangs in the search", {"go hang"}, "go", UciFailure::Timeout, ""},
        {"thinks forever", {"go say info depth 30"}, "go", UciFailure::Timeout, ""},
        {"a move no piece makes",
         {"go say bestmove e2e5"},
         nullptr,
         UciFailure::IllegalMove,
         "e2e5"},
        {"the other side's move",
         {"go say bestmove e7e5"},
         nullptr,
         UciFailure::IllegalMove,
         "e7e5"},
        {"a promotion without its piece",
         {"go say bestmove e7e8"},
         nullptr,
         UciFailure::IllegalMove,
         "e7e8",
         kPromotion},
        {"a piece for a move that is none",
         {"go say bestmove g2g3q"},
         nullptr,
         UciFailure::IllegalMove,
         "g2g3q",
         kPromotion},
        {"no move", {"go say bestmove (none)"}, nullptr, UciFailure::IllegalMove, "(none)"},
        {"nothing after bestmove", {"go say bestmove"}, nullptr, UciFailure::IllegalMove, ""},
        {"a long word",
         {"go say bestmove e2e4e2e4e2e4e2e4"},
         nullptr,
         UciFailure::IllegalMove,
         "e2e4e2e4e2e4..."},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine_.Configure(InstallScriptedEngine(c.script), {});
        // Request and Answer are called apart, because the timer may have to run out between them.
        Request(RequestAt(c.fen));
        if (c.timeOutAfter) {
            // The stage at which the timer runs out decides the kind of fault: after "uci" or
            // "isready" it is NotUci, after "go" it is Timeout. Firing before the line has arrived
            // would test another stage.
            ASSERT_TRUE(Received(c.timeOutAfter));
            timer_->Fire();
        }
        const auto answer = Answer();
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->move);
        EXPECT_EQ(answer->failure, c.failure);
        // The engine's word is kept for the message but cut when long: of the 16 characters
        // "e2e4e2e4e2e4e2e4" the first 12 remain, followed by three dots.
        EXPECT_EQ(answer->engineText, c.engineText);
        EXPECT_FALSE(engine_.Busy());
        // The next engine of the table is another program.
        engine_.Configure("", {});
        // The engine appends to its log. With the old one left, Received would find an earlier
        // case's "go" at once and the timer would fire too soon.
        std::filesystem::remove(folder_ / "engine.log");
    }
}

TEST_F(ScriptedEngine, AProgramThatDoesNotStartIsMissing) {
    std::ofstream(folder_ / "text") << "not a program\n";
    // In turn: a name with no file, a text file without execute permission, a folder, and no path
    // at all. Each must come back as an answer, not leave the request waiting.
    for (const std::string& path : {(folder_ / "nothing").string(), (folder_ / "text").string(),
                                    folder_.Path().string(), std::string()}) {
        engine_.Configure(path, {});
        const auto answer = Ask(RequestAt());
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->failure, UciFailure::Missing) << path;
        EXPECT_FALSE(answer->move);
    }
}

// The optional third number of `move` is the promotion piece: {12, 4, 1} is e7e8n.
struct MoveCase {
    const char* what;
    std::vector<std::string> script;
    ChessMove move;
    const char* fen = "";
};

TEST_F(ScriptedEngine, ALegalMoveIsTakenWhateverComesAroundIt) {
    // Just over the client's limit for one line, so that it has to drop the line and still read
    // what follows.
    const std::string overlong(ui::ChildProcess::MaxLineBytes + 10, 'x');
    // In the case of the overlong start, say-raw writes no line end, so "bestmove a2a3" is the
    // tail of the dropped line. The first whole line after it is "bestmove b2b3", hence {49, 41}.
    const MoveCase cases[] = {
        {"with a ponder move", {"go say bestmove e2e4 ponder e7e5"}, {52, 36}},
        {"after info lines and an overlong one",
         {"go say info depth 1 score cp 20 pv g1f3", "go say " + overlong, "go say bestmove g1f3"},
         {62, 45}},
        // The overlong line's end is not taken for a line of its own.
        {"after an overlong start of the same line",
         {"go say-raw " + overlong, "go say bestmove a2a3", "go say bestmove b2b3"},
         {49, 41}},
        {"with a carriage return", {"go say bestmove d2d4\r"}, {51, 35}},
        {"in two pieces", {"go say-raw best", "go say move c2c4"}, {50, 34}},
        {"before a promotion", {"go say bestmove e7e8n"}, {12, 4, 1}, kPromotion},
        {"blanks and tabs", {"go say \t bestmove\t\th2h4  "}, {55, 39}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine_.Configure(InstallScriptedEngine(c.script, "good"), {});
        const auto answer = Ask(RequestAt(c.fen));
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->failure);
        EXPECT_EQ(answer->move, c.move);
        // The cases share one path, and a script is read only when the program starts. Dropping
        // the path between them makes the next case start the program with its own script.
        engine_.Configure("", {});
    }
}

// Counts whole lines, unlike Received: "ucinewgame" does not count as "uci".
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::ranges::count(lines, line));
}

TEST_F(ScriptedEngine, IsStartedOnceForAGameAndToldOfANewOne) {
    engine_.Configure(InstallScriptedEngine({"go say bestmove g1f3"}), {});
    ASSERT_TRUE(Ask(RequestAt()));
    // The game goes on: 1. e4 e5, White to move.
    const ChessPosition start = StandardStartPosition();
    const ChessPosition current =
        *ReadFen("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2").position;
    // The time of 70 differs from the default 50, so the log shows which request each "go" belongs
    // to. The scripted g1f3 is legal in both positions asked about.
    const auto second = Ask({start, {{52, 36}, {12, 28}}, current, 70, std::nullopt});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->move, (ChessMove{62, 45}));
    // Taken back to the start: a new game for the engine.
    ASSERT_TRUE(Ask(RequestAt()));

    const std::vector<std::string> lines = ReceivedLines();
    EXPECT_EQ(Count(lines, "uci"), 1);
    // The first request and the one taken back to the start each open a game; the second continues
    // the first game and sends none. The single "uci" shows that one process served all three.
    EXPECT_EQ(Count(lines, "ucinewgame"), 2);
    const std::vector<std::string> searches = {
        "position startpos", "go movetime 50",    "position startpos moves e2e4 e7e5",
        "go movetime 70",    "position startpos", "go movetime 50"};
    // Only the searches are compared, so the other lines of the session may vary without failing
    // this check.
    std::vector<std::string> seen;
    std::ranges::copy_if(lines, std::back_inserter(seen), [](const std::string& l) {
        return l.starts_with("position") || l.starts_with("go");
    });
    EXPECT_EQ(seen, searches);
    EXPECT_EQ(lines.front(), "uci");
}

TEST_F(ScriptedEngine, AGameWithClocksIsPlayedByThemAndMayTakeTheTimeLeft) {
    engine_.Configure(InstallScriptedEngine({"go hang"}), {});
    // The clocks are White's time, Black's time and the increment, which is sent for both sides.
    // `timeLeft` is that of the side to move: with Black to move in the second game it is 4200,
    // not 61000.
    const struct {
        const char* fen;
        UciClocks clocks;
        const char* go;
        int timeLeft;
    } games[] = {
        {"", {180000, 175500, 2000}, "go wtime 180000 btime 175500 winc 2000 binc 2000", 180000},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1",
         {61000, 4200, 0},
         "go wtime 61000 btime 4200 winc 0 binc 0",
         4200},
        // A flag fallen meanwhile is no negative time.
        {"", {-30, 9000, 0}, "go wtime 0 btime 9000 winc 0 binc 0", 0},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.go);
        UciMoveRequest request = RequestAt(g.fen);
        request.clocks = g.clocks;
        Request(request);
        // One log serves all three games, but their "go" lines differ, so a line from an earlier
        // game cannot satisfy the wait.
        ASSERT_TRUE(Received(g.go));
        // The engine may use all the time its side has left, plus the grace: 180000 + GraceMs in
        // the first game. A fallen flag leaves the grace alone.
        EXPECT_EQ(timer_->Milliseconds(), g.timeLeft + UciEngine::GraceMs);
        timer_->Fire();
        ASSERT_TRUE(Answer());
        EXPECT_EQ(answer_->failure, UciFailure::Timeout);
    }
}

TEST_F(ScriptedEngine, SaysWhatItIsAndItsStrengthIsSentWhenItChanges) {
    // These lines replace the built-in answer to "uci", so the script has to say "uciok" itself.
    // The option Broken is a spin without its bounds and must be left out of the list.
    const std::string path = InstallScriptedEngine({
        "uci say id name Scripted\x01 Engine 1.0",
        "uci say id author Tester",
        "uci say option name Hash type spin default 16 min 1 max 33554432",
        "uci say option name UCI_LimitStrength type check default false",
        "uci say option name UCI_Elo type spin default 1350 min 1350 max 2850",
        "uci say option name Broken type spin default 5",
        "uci say uciok",
        "go say bestmove e2e4",
    });
    engine_.Configure(path, {true, 1200, 3});
    const UciIdentity* told = nullptr;
    // Starts with a value, so the check below passes only if the callback has cleared it.
    std::optional<UciFailure> failure = UciFailure::Crashed;
    engine_.Identify([&](const UciIdentity* identity, std::optional<UciFailure> f) {
        told = identity;
        failure = f;
    });
    // `told` is the pointer handed to the callback, not a copy; it is read only before the engine
    // is configured again.
    ASSERT_TRUE(tavlorex::test::RunEventsUntil([&] { return told != nullptr; }));
    EXPECT_FALSE(failure);
    // The control character in the name is shown as a question mark.
    EXPECT_EQ(told->name, "Scripted? Engine 1.0");
    std::vector<std::string> names;
    for (const UciOption& o : told->options) names.push_back(o.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Hash", "UCI_LimitStrength", "UCI_Elo"}));

    ASSERT_TRUE(Ask(RequestAt()));
    // The same strength a second time must add no setoption line.
    ASSERT_TRUE(Ask(RequestAt()));
    engine_.Configure(path, {true, 2000, 3});
    ASSERT_TRUE(Ask(RequestAt()));
    engine_.Configure(path, {false, 2000, 3});
    ASSERT_TRUE(Ask(RequestAt()));

    std::vector<std::string> options;
    for (const std::string& line : ReceivedLines())
        if (line.starts_with("setoption")) options.push_back(line);
    // The 1200 asked for lies below the engine's minimum and is raised to 1350; 2000 lies within
    // 1350 to 2850 and is sent as it is. Switching the limit off sends that one option and no
    // rating.
    EXPECT_EQ(options, (std::vector<std::string>{
                           "setoption name UCI_LimitStrength value true",
                           "setoption name UCI_Elo value 1350",
                           "setoption name UCI_LimitStrength value true",
                           "setoption name UCI_Elo value 2000",
                           "setoption name UCI_LimitStrength value false",
                       }));
    // A new strength is told to the running program without a restart. Asking again from the same
    // start with no moves between is no new game either.
    EXPECT_EQ(Count(ReceivedLines(), "uci"), 1);
    EXPECT_EQ(Count(ReceivedLines(), "ucinewgame"), 1);
}

TEST_F(ScriptedEngine, StartsAgainAfterItFailed) {
    const struct {
        const char* fault;
        bool timesOut;
    } faults[] = {{"go crash", false}, {"go hang", true}};
    for (const auto& f : faults) {
        SCOPED_TRACE(f.fault);
        // The crash ends the search by itself, while the hanging engine needs the timer, fired
        // once "go" has arrived.
        engine_.Configure(InstallScriptedEngine({f.fault}), {});
        Request(RequestAt());
        if (f.timesOut) {
            ASSERT_TRUE(Received("go"));
            timer_->Fire();
        }
        ASSERT_TRUE(Answer());
        EXPECT_TRUE(answer_->failure);
        // Mended: the same program, started anew for the next move.
        InstallScriptedEngine({"go say bestmove e2e4"});
        const auto answer = Ask(RequestAt());
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->move, (ChessMove{52, 36}));
        // One "uci" for each start: the failed one and the new one. The log removed below lets the
        // second fault count from zero.
        EXPECT_EQ(Count(ReceivedLines(), "uci"), 2);
        engine_.Configure("", {});
        std::filesystem::remove(folder_ / "engine.log");
    }
}

TEST_F(ScriptedEngine, ACancelledSearchIsStoppedAndItsMoveNeverTaken) {
    // "go" brings only an info line, so a search here never ends by itself; a move comes only in
    // reply to "stop".
    engine_.Configure(
        InstallScriptedEngine({"go say info string searching", "stop say bestmove a2a3"}), {});
    Request(RequestAt());
    // Waiting for "go" makes sure that the cancel meets a running search and not a request still
    // being prepared.
    ASSERT_TRUE(Received("go"));
    engine_.Cancel();
    EXPECT_FALSE(engine_.Busy());
    // The next request waits for the stopped search's move, then searches itself.
    Request(RequestAt());
    ASSERT_TRUE(Received("go", 2));
    // answers_ counts the callbacks and, unlike answer_, is not reset by Request. Zero here means
    // that neither the cancelled request nor the late a2a3 was reported.
    EXPECT_EQ(answers_, 0);
    const std::vector<std::string> lines = ReceivedLines();
    const auto stop = std::ranges::find(lines, "stop");
    ASSERT_NE(stop, lines.end());
    // Looking from "stop" onwards leaves out the first "go": the second search must have begun
    // after the first was told to stop.
    EXPECT_NE(std::find(stop, lines.end(), "go movetime 50"), lines.end());
    // Its own search never ends: the move the stopped one gave is not its answer.
    timer_->Fire();
    ASSERT_TRUE(Answer());
    // Two requests, one answer: the cancelled one stays silent, and the timeout belongs to the
    // second.
    EXPECT_EQ(answers_, 1);
    EXPECT_EQ(answer_->failure, UciFailure::Timeout);
}

TEST_F(ScriptedEngine, ANewPathEndsTheEngineAndStartsTheOther) {
    // The two names give each engine its own script and log, so their starts can be counted apart.
    const std::string first = InstallScriptedEngine({"go say bestmove e2e4"}, "first");
    const std::string second = InstallScriptedEngine({"go say bestmove d2d4"}, "second");
    engine_.Configure(first, {});
    ASSERT_TRUE(Ask(RequestAt()));
    engine_.Configure(second, {});
    const auto answer = Ask(RequestAt());
    ASSERT_TRUE(answer);
    // {51, 35} is d2d4, the second engine's move; the first would have given e2e4.
    EXPECT_EQ(answer->move, (ChessMove{51, 35}));
    EXPECT_EQ(Count(ReceivedLines("first"), "uci"), 1);
    EXPECT_EQ(Count(ReceivedLines("second"), "uci"), 1);
}

}  // namespace
