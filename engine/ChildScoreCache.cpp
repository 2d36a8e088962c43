// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ChildScoreCache.h"

namespace kestrune {

void ChildScores::keep(int index, int value, const SearchTrace& after) {
    if (closed || index != stored) return;
    if (index >= Most || value < INT16_MIN || value > INT16_MAX) {
        closed = true;
        return;
    }
    score[index] = static_cast<std::int16_t>(value);
    trace[index] = after.packed();
    ++stored;
}

ChildScoreCache::ChildScoreCache(int sizeBits)
    : entries_(
          static_cast<ChildScores*>(std::calloc(std::size_t{1} << sizeBits, sizeof(ChildScores)))),
      mask_((std::uint64_t{1} << sizeBits) - 1) {}

ChildScoreCache::Key ChildScoreCache::keyOf(const PieceSets& sets, int side) const {
    const auto kind = [&](int k) { return sets.kind[k]; };
    // Kinds 1..6 in binary: bit 0 pawn, knight, queen; bit 1 bishop, knight, king; bit 2 rook,
    // queen, king.
    Key key{{kind(Pawn) | kind(Knight) | kind(Queen), kind(Bishop) | kind(Knight) | kind(King),
             kind(Rook) | kind(Queen) | kind(King)},
            0};
    std::uint64_t h = sets.colour[0] + static_cast<std::uint64_t>(side);
    for (Bits word : {sets.colour[1], key.kindBit[0], key.kindBit[1], key.kindBit[2]})
        h = (h ^ (h >> 29) ^ word) * 0x9E3779B97F4A7C15ULL;
    key.index = (h ^ (h >> 32)) & mask_;
    return key;
}

void ChildScoreCache::prefetch(const PieceSets& sets, int side) const {
    __builtin_prefetch(&entries_[keyOf(sets, side).index]);
}

ChildScores& ChildScoreCache::entryFor(const SearchBoard& board, int side, bool& found) {
    const PieceSets& sets = board.sets();
    const Key key = keyOf(sets, side);
    const Bits* kindBit = key.kindBit;
    ChildScores& entry = entries_[key.index];
    found = entry.side == side + 1 && entry.colour[0] == sets.colour[0] &&
            entry.colour[1] == sets.colour[1] && entry.kindBit[0] == kindBit[0] &&
            entry.kindBit[1] == kindBit[1] && entry.kindBit[2] == kindBit[2];
    if (!found) {
        entry.stored = 0;
        entry.complete = entry.closed = false;
        entry.colour[0] = sets.colour[0];
        entry.colour[1] = sets.colour[1];
        for (int i = 0; i < 3; ++i) entry.kindBit[i] = kindBit[i];
        entry.side = static_cast<std::uint8_t>(side + 1);
    }
    return entry;
}

}  // namespace kestrune
