// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one search found one half-move before its evaluations, per position: the scores of the
// positions after each move, in the search's order, with what the generators had left by then.
// While one search runs they depend on the position alone (the rules it reads are fixed), so a
// position that another move order reaches again replays them instead of evaluating (internal).
#include <cstdint>

#include "engine/SearchBoard.h"
#include "engine/SideMoves.h"

namespace kestrune {

struct ChildScores {
    static constexpr int Most = 48;

    // The whole position: the squares of each colour and the three bits of each square's kind.
    Bits colour[2];
    Bits kindBit[3];
    std::uint32_t search;  // the search that stored it; entries of earlier searches count as empty
    std::uint8_t side;     // the side to move
    std::uint8_t stored;   // scores stored, of the first moves in order
    bool complete;         // they are all of the position's moves
    bool closed;           // a score did not fit: no more are stored
    std::int16_t score[Most];
    std::uint8_t trace[Most];  // the trace (packed) after each move
    std::uint8_t endTrace;     // and after the last one, with every piece's moves listed

    // Keeps the score of move `index` and the trace after it, if it is the next to store.
    void keep(int index, int value, const SearchTrace& after);
};

class ChildScoreCache {
public:
    static constexpr int MostBits = 16;

    // Room for 2^sizeBits positions (at most 2^MostBits) in the engine's one table, which no
    // other cache uses while this one lives; a position stored where another was replaces it.
    explicit ChildScoreCache(int sizeBits);

    // The entry of the board with `side` to move: `found` when it holds that position, otherwise
    // emptied for it.
    ChildScores& entryFor(const SearchBoard& board, int side, bool& found);
    // Asks the processor to bring in the entry of that position, which entryFor will want soon.
    void prefetch(const PieceSets& sets, int side) const;

private:
    // The key words of a position and the index of its entry.
    struct Key {
        Bits kindBit[3];
        std::uint64_t index;
    };
    Key keyOf(const PieceSets& sets, int side) const;

    std::uint64_t mask_;
    std::uint32_t search_;
};

}  // namespace kestrune
