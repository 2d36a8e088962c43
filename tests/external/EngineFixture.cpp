// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/external/EngineFixture.h"

#include "formats/Fen.h"
#include "platform/Application.h"
#include "tests/support/RunEvents.h"

namespace tavlorex::test {

namespace fs = std::filesystem;

// A non-empty `fen` must be readable, as the position is dereferenced without a check. No moves
// are played, so the start also serves as the current position, and the empty clocks make it a
// search by move time.
UciMoveRequest RequestAt(const std::string& fen, int moveTimeMs) {
    const ChessPosition start = fen.empty() ? StandardStartPosition() : *ReadFen(fen).position;
    return {start, {}, start, moveTimeMs, std::nullopt};
}

namespace {
// Gives ownership away and leaves the fixture an observing pointer. It runs while engine_ is being
// constructed, and timer_ has no initializer that could overwrite the pointer afterwards.
std::unique_ptr<ManualTimer> NewTimer(ManualTimer*& timer) {
    auto made = std::make_unique<ManualTimer>();
    timer = made.get();
    return made;
}
}  // namespace

EngineFixture::EngineFixture() : engine_(NewTimer(timer_)) { ui::EnsureApplication(); }

std::string EngineFixture::InstallScriptedEngine(const std::vector<std::string>& script,
                                                 const std::string& name) {
    // The qualification is needed: the member of the same name would hide the free function.
    return tavlorex::test::InstallScriptedEngine(folder_.Path(), name, script);
}

std::vector<std::string> EngineFixture::ReceivedLines(const std::string& name) const {
    return tavlorex::test::ReceivedLines(folder_.Path(), name);
}

bool EngineFixture::Received(const std::string& start, int count) const {
    return RunEventsUntil([&] {
        int seen = 0;
        // The log is read anew on each check and counted from its beginning, so lines of earlier
        // requests count too. The match is by prefix: "uci" also matches "ucinewgame".
        for (const std::string& line : ReceivedLines()) seen += line.starts_with(start) ? 1 : 0;
        return seen >= count;
    });
}

void EngineFixture::Request(const UciMoveRequest& request) {
    // Without the reset, Answer() would return at once with the previous answer.
    answer_.reset();
    engine_.AskMove(request, [this](const UciMoveAnswer& a) {
        answer_ = a;
        ++answers_;
    });
}

std::optional<UciMoveAnswer> EngineFixture::Answer() {
    // When the wait runs out, answer_ is still empty and the caller gets nullopt.
    RunEventsUntil([&] { return answer_.has_value(); });
    return answer_;
}

std::optional<UciMoveAnswer> EngineFixture::Ask(const UciMoveRequest& request) {
    Request(request);
    return Answer();
}

}  // namespace tavlorex::test
