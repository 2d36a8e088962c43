// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes two positions the same for the repetition rules: the pieces on their squares, the
// side to move, the castling rights, and an en-passant capture only when one is legal.
#include <array>
#include <cstdint>

struct PositionKey {
    std::array<std::int8_t, 64> board{};
    std::int8_t sideToMove = -1;  // -1: no position (never equal to a real one)
    std::uint8_t castling = 0;    // bit k: castling k of kCastlings is still allowed
    std::int8_t enPassant = -1;   // the target of a legal en-passant capture, else -1

    bool operator==(const PositionKey&) const = default;
};

// The position in the engine with BlackOrWhite to move. Changes nothing in the engine.
PositionKey CurrentPositionKey();
