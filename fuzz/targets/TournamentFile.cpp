// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament file (.cht): what decodes as sound must encode under other keys and decode
// again to the same content, and the file the next result writes must be sound too.

#include <cstdint>
#include <random>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "formats/TournamentFileFormat.h"
#include "tournament/TournamentSchedule.h"
#include "tournament/TournamentState.h"

namespace {

bool SameContent(const TournamentFileContent& a, const TournamentFileContent& b) {
    for (int field = 0; field < TournamentRecord::FieldCount; ++field)
        if (a.Record.Field(field) != b.Record.Field(field)) return false;
    const int n = a.Record.ParticipantCount;
    for (int cell = 0; cell < n * n; ++cell)
        if (a.Results[cell] != b.Results[cell]) return false;
    return a.Names == b.Names && a.GameFileName == b.GameFileName;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    TournamentFileContent content;
    if (DecodeTournamentFile(bytes, content) != TournamentFileFault::None) return 0;
    std::mt19937 random(static_cast<std::uint32_t>(size));
    const TournamentFileKeys keys = DrawTournamentFileKeys(random);
    const std::vector<unsigned char> encoded =
        EncodeTournamentFile(content, keys, [] { return static_cast<unsigned char>(0xA5); });
    TournamentFileContent again;
    if (DecodeTournamentFile(encoded, again) != TournamentFileFault::None ||
        !SameContent(content, again))
        fuzz::Broken("tournament file round trip");
    if (content.Record.TournamentFinished == 1) return 0;
    // The next game's result, as the program records it.
    Tournament = content.Record;
    NextPairing();
    ++Tournament.GamesPlayed;
    UpdateFinished();
    content.Record = Tournament;
    if (DecodeTournamentFile(EncodeTournamentFile(content, keys, [] { return 0; }), again) !=
        TournamentFileFault::None)
        fuzz::Broken("the next result makes a file that is refused");
    return 0;
}
