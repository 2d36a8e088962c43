// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/TournamentFileFormat.h"

#include "formats/LittleEndian.h"
#include "formats/RoundRobinSchedule.h"

#include <chrono>

namespace {

// These are indexes into K. Each key masks the record field of its own number, and these four have
// a second use in the names and results that follow the record.
constexpr int FillerKey = 4;
constexpr int LengthKey = 5;
constexpr int CharacterKey = 6;
constexpr int ResultKey = 7;
constexpr int MaxFillerCount = 3;

// Works modulo 256, so the key may be negative or large. Value 250 with key 10 gives 260, stored
// as 4; Unmasked takes 4 - 10 = -6 back to 250.
unsigned char Masked(int value, int16_t key) {
    return static_cast<unsigned char>((value + key) & 0xFF);
}

int Unmasked(unsigned char byte, int16_t key) { return (byte - key) & 0xFF; }

// The name of the tournament's game: the rest of the file up to a line end or a zero byte.
std::string GameFileName(LittleEndianReader& in) {
    // The length is tested before the read, so no byte is consumed once the limit is reached. At
    // the end of the data the name is simply what was read so far, possibly empty.
    std::string text;
    unsigned char b = 0;
    while (text.size() < static_cast<size_t>(TournamentGameFileNameLimit) && in.Read(b) &&
           b != '\n' && b != '\r' && b != '\0')
        text.push_back(static_cast<char>(b));
    return text;
}

}  // namespace

TournamentFileKeys DrawTournamentFileKeys(std::mt19937& random) {
    std::uniform_int_distribution<int> anyWord(INT16_MIN, INT16_MAX);
    std::uniform_int_distribution<int> fillerCount(0, MaxFillerCount);
    TournamentFileKeys keys;
    // The filler key is a count of bytes and so stays within 0..3; the other keys only shift
    // values and may be any 16-bit word.
    for (int k = 0; k < TournamentRecord::FieldCount; ++k)
        keys.K[k] = static_cast<int16_t>(k == FillerKey ? fillerCount(random) : anyWord(random));
    return keys;
}

std::vector<unsigned char> EncodeTournamentFile(const TournamentFileContent& content,
                                                const TournamentFileKeys& keys,
                                                const std::function<unsigned char()>& filler) {
    const auto& K = keys.K;
    std::vector<unsigned char> out;
    // The keys go first and unmasked, because the decoder needs them for everything after.
    for (int k = 0; k < TournamentRecord::FieldCount; ++k)
        AppendLittleEndian(out, static_cast<uint16_t>(K[k]));
    for (int j = 0; j < TournamentRecord::FieldCount; ++j) {
        // Fields are written last to first, yet each is masked with the key of its own number. The
        // decoder repeats the same reversal.
        const int field = TournamentRecord::FieldCount - 1 - j;
        // The sum is cut to 16 bits and the decoder's subtraction wraps back: 5 with key -8 is
        // stored as 65533, and 65533 + 8 = 65541 becomes 5 again.
        AppendLittleEndian(out, static_cast<uint16_t>(content.Record.Field(field) + K[field]));
    }

    const int n = content.Record.ParticipantCount;
    // Names must hold at least ParticipantCount entries.
    for (int k = 0; k < n; ++k) {
        const std::string& name = content.Names[k];
        // The length is that of the name alone, without fillers: 5 characters with key -7 are
        // stored as -2.
        AppendLittleEndian(out,
                           static_cast<int32_t>(static_cast<int32_t>(name.size()) + K[LengthKey]));
        for (char c : name) {
            out.push_back(Masked(static_cast<unsigned char>(c), K[CharacterKey]));
            // Fillers follow the last character too, so a name takes exactly length * (1 + filler
            // count) bytes.
            for (int f = 0; f < K[FillerKey]; ++f) out.push_back(filler());
        }
    }
    for (int cell = 0; cell < n * n; ++cell)
        out.push_back(Masked(content.Results[cell], K[ResultKey]));
    // The name is neither masked nor given a length; it runs to the end of the file.
    out.insert(out.end(), content.GameFileName.begin(), content.GameFileName.end());
    return out;
}

std::vector<unsigned char> MaskTournamentFile(const TournamentFileContent& content) {
    // The clock alone could repeat within its resolution; the counter keeps every write of
    // a run on a seed of its own.
    static uint64_t writes = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const uint64_t stamp = static_cast<uint64_t>(now);
    // The stamp is split because a seed_seq keeps only 32 bits of each value; passed whole, its
    // upper half would be lost.
    std::seed_seq seed{static_cast<uint32_t>(stamp), static_cast<uint32_t>(stamp >> 32),
                       static_cast<uint32_t>(++writes)};
    std::mt19937 random(seed);
    const TournamentFileKeys keys = DrawTournamentFileKeys(random);
    std::uniform_int_distribution<int> anyByte(0, 255);
    return EncodeTournamentFile(content, keys,
                                [&] { return static_cast<unsigned char>(anyByte(random)); });
}

TournamentFileFault DecodeTournamentFile(const std::vector<unsigned char>& bytes,
                                         TournamentFileContent& content) {
    LittleEndianReader in(bytes);
    TournamentFileKeys keys;
    auto& K = keys.K;
    for (int16_t& key : K)
        if (!in.Read(key)) return TournamentFileFault::EndsEarly;
    // From here on a fault leaves content partly filled, so it is meaningful only when None is
    // returned.
    content = TournamentFileContent{};
    uint16_t word = 0;
    for (int j = 0; j < TournamentRecord::FieldCount; ++j) {
        if (!in.Read(word)) return TournamentFileFault::EndsEarly;
        const int field = TournamentRecord::FieldCount - 1 - j;
        content.Record.Field(field) = static_cast<int16_t>(word - K[field]);
    }

    const TournamentRecord& record = content.Record;
    const int n = record.ParticipantCount;
    // The count is checked before it sizes the name loop, the n * n read and the indexes into
    // Results.
    if (n < MinParticipants || n > MaxParticipants) return TournamentFileFault::BadParticipantCount;
    if (record.Scheme != SimpleScheme) return TournamentFileFault::UnknownScheme;
    // A key of -1 would make bytesPerCharacter 0, and the loop that picks out the characters would
    // never advance.
    if (K[FillerKey] < 0) return TournamentFileFault::BadNameLength;

    const size_t bytesPerCharacter = 1 + static_cast<size_t>(K[FillerKey]);
    for (int k = 0; k < n; ++k) {
        int32_t stored = 0;
        if (!in.Read(stored)) return TournamentFileFault::EndsEarly;
        // The subtraction is done in 64 bits because a stored value near the int32_t limits could
        // overflow with the key.
        const int64_t length = int64_t{stored} - K[LengthKey];
        if (length < 0) return TournamentFileFault::BadNameLength;
        std::string masked;
        if (!in.Take(static_cast<size_t>(length) * bytesPerCharacter, masked))
            return TournamentFileFault::EndsEarly;
        std::string name;
        // Only the first byte of each group is a character: with two fillers those at 0, 3, 6 and
        // so on.
        for (size_t c = 0; c < masked.size(); c += bytesPerCharacter)
            name.push_back(static_cast<char>(
                Unmasked(static_cast<unsigned char>(masked[c]), K[CharacterKey])));
        content.Names.push_back(std::move(name));
    }

    std::string results;
    if (!in.Take(static_cast<size_t>(n * n), results)) return TournamentFileFault::EndsEarly;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int value =
                Unmasked(static_cast<unsigned char>(results[n * r + c]), K[ResultKey]);
            // Unmasked yields 0..255, so an upper bound is enough. The diagonal pairs a
            // participant with itself and must hold ResultLoss.
            if (value > ResultWin || (r == c && value != ResultLoss))
                return TournamentFileFault::BadResult;
            content.Results[n * r + c] = static_cast<int8_t>(value);
        }
    }
    content.GameFileName = GameFileName(in);

    // A finished tournament has no next game, so its distance and index are not examined.
    if (record.TournamentFinished != 1 &&
        !ScheduleHasGame(n, record.ScheduleDistance, record.ScheduleIndex))
        return TournamentFileFault::BadSchedule;
    // The next game of an unfinished tournament follows as many games as were played; a
    // finished one has played them all. Otherwise the next result would make a file that
    // cannot be read.
    const int total = TournamentGameCount(n);
    const bool finished = record.TournamentFinished == 1;
    // Comparing the two truths refuses both a finished tournament with games left and an
    // unfinished one with all played. With four participants, an unfinished file at distance 1,
    // index 0 must have GamesPlayed 3.
    if ((!finished && record.TournamentFinished != 0) || record.GamesPlayed < 0 ||
        finished != (record.GamesPlayed == total) ||
        (!finished &&
         GamesBefore(n, record.ScheduleDistance, record.ScheduleIndex) != record.GamesPlayed))
        return TournamentFileFault::BadGameCount;
    return TournamentFileFault::None;
}
