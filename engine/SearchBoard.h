// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fast search's own copy of the position: piece codes plus square sets, with the trial
// move of the engine (the moving piece relocated alone, a pawn taken en passant lifted) made and
// taken back incrementally. Loaded from the exported state at the edge of a search (internal).
#include <cstdint>

#include "engine/Bitboards.h"

namespace kestrune {

enum Kind { NoKind = 0, Pawn = 1, Bishop = 2, Knight = 3, Rook = 4, Queen = 5, King = 6 };

inline constexpr int kindOf(int code) { return (code + 1) / 2; }
inline constexpr int other(int side) { return side == 1 ? 0 : 1; }

// What stays fixed while one search runs: castling flags, the en-passant state of the real
// position, and the placement values for this half-move number.
struct SearchRules {
    bool mayCastle[2][2];  // [side][0 short, 1 long]: king and rook flags still -1
    int passTarget;        // Taking1 when it is a square, else -1
    Bits passOffer[2];     // [colour]: squares from which a pawn of that colour is offered it
    int placement[13][64];

    // From King_Flag, Rook_Flag, Taking1, AtakFields and How_Many_Steps.
    static SearchRules fromEngineState();
};

// The squares of each colour and of each kind.
struct PieceSets {
    Bits colour[2] = {0, 0};
    Bits kind[7] = {};

    Bits occupied() const { return colour[0] | colour[1]; }
    Bits pieces(int side, int k) const { return colour[side] & kind[k]; }
    void add(int square, int code) {
        colour[code % 2] |= bit(square);
        kind[kindOf(code)] |= bit(square);
    }
    void remove(int square, int code) {
        colour[code % 2] &= ~bit(square);
        kind[kindOf(code)] &= ~bit(square);
    }
};

// A trial move, enough to take it back.
struct Trial {
    int from, to;
    std::uint8_t moved, captured;
    int liftedSquare;  // the pawn taken en passant, or -1
    std::uint8_t liftedCode;
};

class SearchBoard {
public:
    // From Chess_Board; codes outside 1..12 count as empty squares.
    explicit SearchBoard(const SearchRules& rules);

    int code(int square) const { return codes_[square]; }
    const PieceSets& sets() const { return sets_; }
    Bits occupied() const { return sets_.occupied(); }
    Bits side(int colour) const { return sets_.colour[colour]; }
    Bits pieces(int colour, int kind) const { return sets_.pieces(colour, kind); }
    Bits kings(int colour) const { return pieces(colour, King); }
    // Sum of the placement values of that colour's pieces.
    int placement(int colour) const { return placement_[colour]; }

    // Pieces of `colour` other than kings that attack `square` with the board occupied as
    // `occupied` (a pawn diagonally forward, whatever stands there).
    Bits attackers(int square, int colour, Bits occupied) const;
    // The first king of `side` (lowest square) is attacked by a non-king piece of the other side;
    // false when that side has no king.
    bool inCheck(int side) const;

    // The square of the pawn an en-passant capture from -> to would take, or -1.
    int passVictim(int from, int to) const;
    // The square sets after the trial move from -> to, for a move that takes no pawn en passant.
    PieceSets setsAfter(int from, int to) const {
        PieceSets after = sets_;
        if (codes_[to] != 0) after.remove(to, codes_[to]);
        after.remove(from, codes_[from]);
        after.add(to, codes_[from]);
        return after;
    }
    Trial play(int from, int to);
    void undo(const Trial& trial);

    // Board, square sets and placement sums agree (checked after every move in check builds).
    bool consistent() const;

private:
    void put(int square, int code);
    void lift(int square);

    const SearchRules& rules_;
    std::uint8_t codes_[64];  // unsigned: the kind and colour arithmetic on them needs no sign
    PieceSets sets_;
    int placement_[2] = {0, 0};
};

}  // namespace kestrune
