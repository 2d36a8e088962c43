// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GameExtrasFile.h"

#include "engine/kestrune.h"
#include "game/GameClock.h"
#include "game/GameEndCause.h"
#include "game/GameState.h"
#include "platform/RegularFile.h"

namespace {
// The file is a few short lines.
constexpr std::size_t kReadLimit = 1024;
}  // namespace

// Carries the clock, the end cause and the starting clocks from the game's globals to the extras
// file and back. ReadGameExtras only returns what it parsed; ApplyGameExtras is what changes the
// globals. The checksum ties the file to its set, so both sides must pass the exact position and
// record bytes that lie beside it.
FileContent GameExtrasFile(const std::string& base, const std::string& positionBytes,
                           const std::string& recordBytes) {
    const ChessClock& clock = GameClock();
    GameExtras extras;
    extras.checksum = GameSetChecksum(positionBytes, recordBytes);
    extras.control = clock.Control();
    extras.whiteMs = ClockRemaining(1);
    extras.blackMs = ClockRemaining(0);
    extras.side = BlackOrWhite;
    extras.endCause = static_cast<int>(GameEndCause);
    extras.startHalfMoveClock = GameStartClocks.halfMoveClock;
    extras.startMoveNumber = GameStartClocks.fullMoveNumber;
    return {base + kGameExtrasExtension, FormatGameExtras(extras)};
}

std::optional<GameExtras> ReadGameExtras(const std::string& base, const std::string& positionBytes,
                                         const std::string& recordBytes) {
    std::string bytes;
    bool tooLarge = false;
    // A true result means the reading failed, so an absent file ends here as well as one over the
    // limit.
    if (disk::ReadRegularFile(base + kGameExtrasExtension, kReadLimit, bytes, tooLarge) || tooLarge)
        return std::nullopt;
    const std::optional<GameExtras> extras = ParseGameExtras(bytes);
    if (!extras || extras->checksum != GameSetChecksum(positionBytes, recordBytes))
        return std::nullopt;
    return extras;
}

void ApplyGameExtras(const std::optional<GameExtras>& extras) {
    // The loaded position must already be on the board, as the stored side is compared with the
    // side to move there.
    const bool fits = extras && extras->side == BlackOrWhite && extras->endCause < EndCauseCount;
    if (!fits) {
        // Only the clock is set here; the end cause and starting clocks stay as the caller left
        // them.
        StartGameClock({});
        return;
    }
    GameEndCause = static_cast<EndCause>(extras->endCause);
    GameStartClocks.halfMoveClock = extras->startHalfMoveClock;
    GameStartClocks.fullMoveNumber = extras->startMoveNumber;
    RestoreGameClock(extras->control, extras->whiteMs, extras->blackMs);
}
