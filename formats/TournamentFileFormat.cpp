// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/TournamentFileFormat.h"

#include "formats/RoundRobinSchedule.h"

#include <chrono>

namespace {

constexpr int FillerKey = 4;
constexpr int LengthKey = 5;
constexpr int CharacterKey = 6;
constexpr int ResultKey = 7;
constexpr int MaxFillerCount = 3;

void PutWord(std::vector<unsigned char>& out, uint16_t word) {
    out.push_back(static_cast<unsigned char>(word & 0xFF));
    out.push_back(static_cast<unsigned char>(word >> 8));
}

void PutLong(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

unsigned char Masked(int value, int16_t key) {
    return static_cast<unsigned char>((value + key) & 0xFF);
}

int Unmasked(unsigned char byte, int16_t key) { return (byte - key) & 0xFF; }

// Bounds-checked little-endian reading.
class ByteReader {
public:
    explicit ByteReader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    size_t Remaining() const { return bytes_.size() - pos_; }
    bool Word(uint16_t& word) {
        if (Remaining() < 2) return false;
        word = static_cast<uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return true;
    }
    bool Long(int32_t& value) {
        if (Remaining() < 4) return false;
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = v << 8 | bytes_[pos_ + k];
        value = static_cast<int32_t>(v);
        pos_ += 4;
        return true;
    }
    unsigned char Byte() { return bytes_[pos_++]; }
    void Skip(size_t count) { pos_ += count; }
    std::string Rest(size_t limit) {
        std::string text;
        while (pos_ < bytes_.size() && text.size() < limit) {
            const unsigned char b = bytes_[pos_++];
            if (b == '\n' || b == '\r' || b == '\0') break;
            text.push_back(static_cast<char>(b));
        }
        return text;
    }

private:
    const std::vector<unsigned char>& bytes_;
    size_t pos_ = 0;
};

}  // namespace

TournamentFileKeys DrawTournamentFileKeys(std::mt19937& random) {
    std::uniform_int_distribution<int> anyWord(INT16_MIN, INT16_MAX);
    std::uniform_int_distribution<int> fillerCount(0, MaxFillerCount);
    TournamentFileKeys keys;
    for (int k = 0; k < TournamentRecord::FieldCount; ++k)
        keys.K[k] = static_cast<int16_t>(k == FillerKey ? fillerCount(random) : anyWord(random));
    return keys;
}

std::vector<unsigned char> EncodeTournamentFile(const TournamentFileContent& content,
                                                const TournamentFileKeys& keys,
                                                const std::function<unsigned char()>& filler) {
    const auto& K = keys.K;
    std::vector<unsigned char> out;
    for (int k = 0; k < TournamentRecord::FieldCount; ++k)
        PutWord(out, static_cast<uint16_t>(K[k]));
    for (int j = 0; j < TournamentRecord::FieldCount; ++j) {
        const int field = TournamentRecord::FieldCount - 1 - j;
        PutWord(out, static_cast<uint16_t>(content.Record.Field(field) + K[field]));
    }

    const int n = content.Record.ParticipantCount;
    for (int k = 0; k < n; ++k) {
        const std::string& name = content.Names[k];
        PutLong(out, static_cast<uint32_t>(static_cast<int32_t>(name.size()) + K[LengthKey]));
        for (char c : name) {
            out.push_back(Masked(static_cast<unsigned char>(c), K[CharacterKey]));
            for (int f = 0; f < K[FillerKey]; ++f) out.push_back(filler());
        }
    }
    for (int cell = 0; cell < n * n; ++cell)
        out.push_back(Masked(content.Results[cell], K[ResultKey]));
    out.insert(out.end(), content.GameFileName.begin(), content.GameFileName.end());
    return out;
}

std::vector<unsigned char> MaskTournamentFile(const TournamentFileContent& content) {
    // The clock alone could repeat within its resolution; the counter keeps every write of
    // a run on a seed of its own.
    static uint64_t writes = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const uint64_t stamp = static_cast<uint64_t>(now);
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
    ByteReader in(bytes);
    TournamentFileKeys keys;
    auto& K = keys.K;
    uint16_t word = 0;
    for (int k = 0; k < TournamentRecord::FieldCount; ++k) {
        if (!in.Word(word)) return TournamentFileFault::EndsEarly;
        K[k] = static_cast<int16_t>(word);
    }
    content = TournamentFileContent{};
    for (int j = 0; j < TournamentRecord::FieldCount; ++j) {
        if (!in.Word(word)) return TournamentFileFault::EndsEarly;
        const int field = TournamentRecord::FieldCount - 1 - j;
        content.Record.Field(field) = static_cast<int16_t>(word - K[field]);
    }

    const TournamentRecord& record = content.Record;
    const int n = record.ParticipantCount;
    if (n < MinParticipants || n > MaxParticipants) return TournamentFileFault::BadParticipantCount;
    if (record.Scheme != SimpleScheme) return TournamentFileFault::UnknownScheme;
    if (K[FillerKey] < 0) return TournamentFileFault::BadNameLength;

    const size_t bytesPerCharacter = 1 + static_cast<size_t>(K[FillerKey]);
    for (int k = 0; k < n; ++k) {
        int32_t stored = 0;
        if (!in.Long(stored)) return TournamentFileFault::EndsEarly;
        const int64_t length = int64_t{stored} - K[LengthKey];
        if (length < 0) return TournamentFileFault::BadNameLength;
        if (static_cast<uint64_t>(length) * bytesPerCharacter > in.Remaining())
            return TournamentFileFault::EndsEarly;
        std::string name;
        for (int64_t c = 0; c < length; ++c) {
            name.push_back(static_cast<char>(Unmasked(in.Byte(), K[CharacterKey])));
            in.Skip(bytesPerCharacter - 1);
        }
        content.Names.push_back(std::move(name));
    }

    if (in.Remaining() < static_cast<size_t>(n * n)) return TournamentFileFault::EndsEarly;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int value = Unmasked(in.Byte(), K[ResultKey]);
            if (value > ResultWin || (r == c && value != ResultLoss))
                return TournamentFileFault::BadResult;
            content.Results[n * r + c] = static_cast<int8_t>(value);
        }
    }
    content.GameFileName = in.Rest(TournamentGameFileNameLimit);

    if (record.TournamentFinished != 1 &&
        !ScheduleHasGame(n, record.ScheduleDistance, record.ScheduleIndex))
        return TournamentFileFault::BadSchedule;
    // The next game of an unfinished tournament follows as many games as were played; a
    // finished one has played them all. Otherwise the next result would make a file that
    // cannot be read.
    const int total = TournamentGameCount(n);
    const bool finished = record.TournamentFinished == 1;
    if ((!finished && record.TournamentFinished != 0) || record.GamesPlayed < 0 ||
        finished != (record.GamesPlayed == total) ||
        (!finished &&
         GamesBefore(n, record.ScheduleDistance, record.ScheduleIndex) != record.GamesPlayed))
        return TournamentFileFault::BadGameCount;
    return TournamentFileFault::None;
}
