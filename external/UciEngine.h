// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An external chess program as an opponent, spoken to over the UCI protocol. It is started as a
// child on the first request, kept for the following ones and started again when its path
// changes or after it failed. Nothing waits for it: answers come on the window thread while the
// event loop runs. Whatever it writes is checked before it is believed; a failure ends the child
// and is answered with its kind.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "external/UciOption.h"
#include "formats/ChessMove.h"
#include "formats/ChessPosition.h"
#include "platform/ChildProcess.h"
#include "platform/SingleShotTimer.h"

// How strong the engine should play: at full strength, or limited to a rating (where it offers
// UCI_LimitStrength and UCI_Elo) or else to a skill level (where it offers "Skill Level"); the
// values are brought into the engine's own ranges.
struct UciStrength {
    bool limited = false;
    int elo = 1500;
    int skill = 10;
    bool operator==(const UciStrength&) const = default;
};

// What the engine said of itself in answer to "uci".
struct UciIdentity {
    std::string name;  // shown as it is: control characters replaced, length limited
    std::vector<UciOption> options;
};

enum class UciFailure {
    Missing,      // the program does not start
    NotUci,       // it started but did not answer "uci" with "uciok" and "readyok" in time
    Crashed,      // it ended while it had to answer
    Timeout,      // no move within the time given and the grace after it
    IllegalMove,  // a move that is not legal in the position, or no move where there is one
};

// A game's clocks as the engine is told them: the time left to each side and the increment.
struct UciClocks {
    std::int64_t whiteMs = 0, blackMs = 0;
    std::int64_t incrementMs = 0;
};

struct UciMoveRequest {
    ChessPosition start;              // where the game began
    std::vector<ChessMove> moves;     // the half-moves made since
    ChessPosition current;            // the position they lead to, where the engine is to move
    int moveTimeMs = 1000;            // the time for the move, in a game without clocks
    std::optional<UciClocks> clocks;  // a game with clocks: the engine shares out its own time
};

// The "go" line of a request: "go movetime N", or the clocks of a game that has them.
std::string UciGoCommand(const UciMoveRequest& request);

struct UciMoveAnswer {
    std::optional<ChessMove> move;      // a legal move of the current position
    std::optional<UciFailure> failure;  // else why there is none
    std::string engineText;             // the engine's word for its move, as it may be shown
};

// The options of an engine that limit its strength: a rating (UCI_Elo, with UCI_LimitStrength)
// and a skill level ("Skill Level"); nullptr for what it does not offer.
struct UciStrengthOptions {
    const UciOption* limit = nullptr;
    const UciOption* elo = nullptr;  // only together with limit
    const UciOption* skill = nullptr;
};
UciStrengthOptions StrengthOptionsOf(const std::vector<UciOption>& options);

// The "setoption" lines that bring an engine with `options` to `strength`, in order.
std::vector<std::string> UciStrengthCommands(const std::vector<UciOption>& options,
                                             const UciStrength& strength);

class UciEngine {
public:
    // How long the engine may take for "uci" and "isready", and beyond the time for a move.
    static constexpr int HandshakeMs = 10000, GraceMs = 5000;

    explicit UciEngine(
        std::unique_ptr<ui::SingleShotTimer> timer = std::make_unique<ui::SingleShotTimer>());
    // Says "quit" to a running engine and ends it.
    ~UciEngine();
    UciEngine(const UciEngine&) = delete;
    UciEngine& operator=(const UciEngine&) = delete;

    // The program to use and how strong it plays. A new path ends the engine running now (a
    // request under way is answered as failed); a new strength is sent before the next search.
    void Configure(const std::string& path, const UciStrength& strength);
    const std::string& Path() const { return path_; }

    // Asks for the move of the request's current position; `answer` is called once, on the
    // window thread, unless Cancel comes first. A request still under way is cancelled.
    void AskMove(UciMoveRequest request, std::function<void(const UciMoveAnswer&)> answer);
    // Starts the engine if need be and calls `told` once it has said what it is (nullptr with
    // the failure when it could not).
    void Identify(std::function<void(const UciIdentity*, std::optional<UciFailure>)> told);
    // The request under way is answered no more; a search is stopped, its move thrown away.
    void Cancel();

    // Whether an answer is awaited.
    bool Busy() const { return static_cast<bool>(answer_) || static_cast<bool>(told_); }
    // What the engine running now said of itself (empty before its "uciok").
    const UciIdentity& Identity() const { return identity_; }

private:
    enum class State { Stopped, Handshaking, Syncing, Ready, Thinking, Stopping };

    void Advance();
    void StartChild();
    void SendRequest();
    void OnLine(std::string_view line);
    void OnEnded(ui::ChildProcess::End end);
    void OnBestMove(const std::vector<std::string>& words);
    void Fail(UciFailure failure);
    // The engine must answer within `ms`, or it failed.
    void Expect(int ms);

    std::unique_ptr<ui::SingleShotTimer> timer_;
    ui::ChildProcess child_;
    State state_ = State::Stopped;
    std::string path_;
    UciStrength strength_;
    UciIdentity identity_;
    std::vector<std::string> optionsSent_;  // the setoption lines in force in the engine
    std::optional<std::string> lastGame_;   // the position line of the last search
    bool handshakeDone_ = false;            // "readyok" came since the start
    std::optional<UciMoveRequest> request_;
    std::function<void(const UciMoveAnswer&)> answer_;
    std::function<void(const UciIdentity*, std::optional<UciFailure>)> told_;
};
