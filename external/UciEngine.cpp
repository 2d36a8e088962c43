// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/UciEngine.h"

#include <algorithm>

#include "external/UciPositionCommand.h"
#include "formats/LongAlgebraic.h"
#include "formats/UciWords.h"

namespace {

// An engine that lists more options than this is not believed beyond them.
constexpr std::size_t kMostOptions = 256;
// Limits for text that is shown to the user. An ordinary move such as "e7e8q" has five characters,
// so only odd answers reach the second one.
constexpr std::size_t kLongestName = 80, kLongestMoveText = 12;

std::string SetOption(const UciOption& option, const std::string& value) {
    return "setoption name " + option.name + " value " + value;
}

const UciOption* Offered(const std::vector<UciOption>& options, const char* name,
                         UciOption::Type type) {
    // An option with the right name but another type counts as not offered, because callers rely
    // on the type when they write a value or use min and max.
    const UciOption* option = FindUciOption(options, name);
    return option && option->type == type ? option : nullptr;
}

// Whether `position` goes on from the game of `last`: the same start and the same moves, and
// perhaps more of them.
bool GoesOn(const std::string& last, const std::string& position) {
    // After "... moves e2e4", the line "... moves e2e4 e7e5" goes on, but a take-back to a shorter
    // line does not. The space test keeps "e7e8" from matching "e7e8q", which is a different move.
    return position.starts_with(last) &&
           (position.size() == last.size() || position[last.size()] == ' ');
}

template <typename F> F Take(F& f) {
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly.
    // Busy and Advance test these members.
    F taken = std::move(f);
    f = nullptr;
    return taken;
}

}  // namespace

UciStrengthOptions StrengthOptionsOf(const std::vector<UciOption>& options) {
    using T = UciOption::Type;
    // The pointers lead into the caller's vector and hold only while it is unchanged. A rating
    // counts only when both of its options are there, so limit and elo are set together or both
    // null.
    UciStrengthOptions offered;
    offered.limit = Offered(options, "UCI_LimitStrength", T::Check);
    offered.elo = offered.limit ? Offered(options, "UCI_Elo", T::Spin) : nullptr;
    if (!offered.elo) offered.limit = nullptr;
    offered.skill = Offered(options, "Skill Level", T::Spin);
    return offered;
}

std::vector<std::string> UciStrengthCommands(const std::vector<UciOption>& options,
                                             const UciStrength& strength) {
    const auto [limit, elo, skill] = StrengthOptionsOf(options);
    // A rating takes precedence over a skill level. With a range of 1400 to 2800, a wish for 1200
    // is sent as 1400.
    if (elo) {
        if (!strength.limited) return {SetOption(*limit, "false")};
        return {SetOption(*limit, "true"),
                SetOption(*elo, std::to_string(std::clamp(strength.elo, elo->min, elo->max)))};
    }
    if (skill) {
        // Full strength is sent as the maximum rather than left out, because the engine keeps the
        // last level it was given.
        const int level =
            strength.limited ? std::clamp(strength.skill, skill->min, skill->max) : skill->max;
        return {SetOption(*skill, std::to_string(level))};
    }
    return {};
}

std::string UciGoCommand(const UciMoveRequest& request) {
    if (!request.clocks) return "go movetime " + std::to_string(std::max(1, request.moveTimeMs));
    const UciClocks& c = *request.clocks;
    // A clock that has run below zero is sent as 0.
    const auto ms = [](std::int64_t t) { return std::to_string(std::max<std::int64_t>(t, 0)); };
    return "go wtime " + ms(c.whiteMs) + " btime " + ms(c.blackMs) + " winc " + ms(c.incrementMs) +
           " binc " + ms(c.incrementMs);
}

UciEngine::UciEngine(std::unique_ptr<ui::SingleShotTimer> timer) : timer_(std::move(timer)) {}

UciEngine::~UciEngine() {
    // The timer goes first because its callback holds this object.
    timer_->Stop();
    child_.WriteLine("quit");
    child_.Kill();
}

void UciEngine::Configure(const std::string& path, const UciStrength& strength) {
    // Stored before the early return, so a change of strength alone keeps the child running.
    // SendRequest notices the different option lines at the next search.
    strength_ = strength;
    if (path == path_) return;
    path_ = path;
    Cancel();
    timer_->Stop();
    child_.Kill();
    state_ = State::Stopped;
}

void UciEngine::AskMove(UciMoveRequest request, std::function<void(const UciMoveAnswer&)> answer) {
    // Ends any earlier request first. The new one is only stored, and if the engine is not ready
    // for it, a later call of Advance sends it.
    Cancel();
    request_ = std::move(request);
    answer_ = std::move(answer);
    Advance();
}

void UciEngine::Identify(std::function<void(const UciIdentity*, std::optional<UciFailure>)> told) {
    told_ = std::move(told);
    Advance();
}

void UciEngine::Cancel() {
    request_.reset();
    answer_ = nullptr;
    told_ = nullptr;
    // Only a search needs stopping; during a handshake the "readyok" is still due and is left to
    // arrive. After "stop" the engine still sends a "bestmove", and the Stopping state swallows it
    // so that it is not taken for the answer to the next request.
    if (state_ != State::Thinking) return;
    child_.WriteLine("stop");
    state_ = State::Stopping;
    Expect(GraceMs);
}

void UciEngine::Advance() {
    // Starts the next piece of work if the state allows it, and does nothing while an answer from
    // the engine is pending. A waiting told_ goes before request_, which is served when "readyok"
    // calls this again.
    if (state_ == State::Stopped && Busy()) {
        StartChild();
    } else if (state_ == State::Ready && told_) {
        // Alive and listening: "readyok" tells.
        child_.WriteLine("isready");
        state_ = State::Syncing;
        Expect(HandshakeMs);
    } else if (state_ == State::Ready && request_) {
        SendRequest();
    }
}

void UciEngine::StartChild() {
    // A new process knows no options and no game, so everything remembered of the last one is
    // cleared. Otherwise SendRequest would leave out lines the new process needs.
    identity_ = {};
    optionsSent_.clear();
    lastGame_.reset();
    handshakeDone_ = false;
    state_ = State::Handshaking;
    child_.Start(path_, {},
                 {[this](std::string_view line) { OnLine(line); },
                  [this](ui::ChildProcess::End end, int) { OnEnded(end); }});
    child_.WriteLine("uci");
    Expect(HandshakeMs);
}

void UciEngine::SendRequest() {
    const std::string position = UciPositionCommand(request_->start, request_->moves);
    const std::vector<std::string> options = UciStrengthCommands(identity_.options, strength_);
    // Sent only when they differ from those in force, and before any "isready" or search.
    if (options != optionsSent_) {
        for (const std::string& line : options) child_.WriteLine(line);
        optionsSent_ = options;
    }
    if (!lastGame_ || !GoesOn(*lastGame_, position)) {
        // Another game, or one taken back: the engine forgets what it learnt of the last.
        lastGame_ = position;
        child_.WriteLine("ucinewgame");
        child_.WriteLine("isready");
        // The search waits for "readyok", whose handler calls Advance and so comes back here with
        // request_ still set. lastGame_ now equals the position, so the second pass goes on to the
        // search instead of repeating this branch.
        state_ = State::Syncing;
        Expect(HandshakeMs);
        return;
    }
    lastGame_ = position;
    child_.WriteLine(position);
    child_.WriteLine(UciGoCommand(*request_));
    state_ = State::Thinking;
    // At most the whole time left to the side to move, then the grace.
    std::int64_t ms = std::max(1, request_->moveTimeMs);
    if (const auto& c = request_->clocks)
        ms = std::max<std::int64_t>(0, request_->current.sideToMove == 1 ? c->whiteMs : c->blackMs);
    // A move time of 1000 gives 6000 ms with the grace. The cap of one day keeps the sum within
    // int however long the clock is.
    Expect(static_cast<int>(std::min<std::int64_t>(ms, 24 * 3600 * 1000)) + GraceMs);
}

void UciEngine::Expect(int ms) {
    timer_->Start(ms, [this] {
        // Running out of time is a failure except while stopping, when no caller waits for the old
        // search. Before the first "readyok" it means the program does not speak UCI, afterwards
        // that it is too slow.
        if (state_ != State::Stopping) {
            Fail(handshakeDone_ ? UciFailure::Timeout : UciFailure::NotUci);
            return;
        }
        // A stopped search that never ends: the engine goes, the next request starts another.
        child_.Kill();
        state_ = State::Stopped;
        Advance();
    });
}

void UciEngine::OnLine(std::string_view line) {
    const std::vector<std::string> words = UciWords(line);
    if (words.empty()) return;
    const std::string& command = words[0];
    // The state decides which words count; other lines are ignored, such as the "info" lines of a
    // search.
    switch (state_) {
    case State::Handshaking:
        if (command == "id" && words.size() >= 3 && words[1] == "name") {
            std::string name = words[2];
            for (std::size_t i = 3; i < words.size(); ++i) name += ' ' + words[i];
            identity_.name = UciShown(name, kLongestName);
        } else if (command == "option" && identity_.options.size() < kMostOptions) {
            if (std::optional<UciOption> option = ReadUciOption(line))
                identity_.options.push_back(std::move(*option));
        } else if (command == "uciok") {
            state_ = State::Syncing;
            child_.WriteLine("isready");
            Expect(HandshakeMs);
        }
        break;
    case State::Syncing:
        if (command == "readyok") {
            timer_->Stop();
            state_ = State::Ready;
            handshakeDone_ = true;
            // Taken out before Advance, which would otherwise see told_ still waiting and send
            // another "isready".
            auto told = Take(told_);
            Advance();
            // Last: the call may end this engine.
            if (told) told(&identity_, std::nullopt);
        }
        break;
    case State::Thinking:
        if (command == "bestmove") OnBestMove(words);
        break;
    case State::Stopping:
        if (command == "bestmove") {
            timer_->Stop();
            // This move belongs to the cancelled search and is dropped. A request stored meanwhile
            // can now be sent.
            state_ = State::Ready;
            Advance();
        }
        break;
    case State::Stopped:
    case State::Ready: break;
    }
}

void UciEngine::OnBestMove(const std::vector<std::string>& words) {
    timer_->Stop();
    state_ = State::Ready;
    // A bare "bestmove" gives an empty word, and without a legal move the answer carries
    // IllegalMove. request_ is set here, because Cancel leaves the Thinking state when it clears
    // it.
    const std::string word = words.size() >= 2 ? words[1] : "";
    UciMoveAnswer answer;
    answer.engineText = UciShown(word, kLongestMoveText);
    answer.move = ReadLongAlgebraic(request_->current, word);
    if (!answer.move) answer.failure = UciFailure::IllegalMove;
    // Cleared before Advance, which would otherwise send the same request again. The callback
    // comes last, from a local copy, so it may ask for the next move or end this engine.
    request_.reset();
    auto told = Take(answer_);
    Advance();
    if (told) told(answer);
}

void UciEngine::OnEnded(ui::ChildProcess::End end) {
    state_ = State::Stopped;
    timer_->Stop();
    // An engine that ended while nothing was asked of it starts again with the next request.
    if (!Busy()) return;
    Fail(end == ui::ChildProcess::End::FailedToStart ? UciFailure::Missing
         : handshakeDone_                            ? UciFailure::Crashed
                                                     : UciFailure::NotUci);
}

void UciEngine::Fail(UciFailure failure) {
    timer_->Stop();
    child_.Kill();
    state_ = State::Stopped;
    // The members are cleared before the calls, so a callback finds the engine stopped and idle
    // and may make a new request. From there on only locals are used, which stay valid even if the
    // first callback ends this engine.
    request_.reset();
    auto answer = Take(answer_);
    auto told = Take(told_);
    if (answer) answer({std::nullopt, failure, ""});
    if (told) told(nullptr, failure);
}
