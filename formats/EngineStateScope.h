// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the engine's exported game state (board, generators, side, counters, flags, target
// list, search results) for the life of the scope and puts it back at its end, so that a format
// can ask the engine about another position without touching the game in progress. The
// settings (Opt, Deep_Look) are not part of it.

#include <vector>

class EngineStateScope {
public:
    EngineStateScope();
    ~EngineStateScope();
    EngineStateScope(const EngineStateScope&) = delete;
    EngineStateScope& operator=(const EngineStateScope&) = delete;

    // Keeps what was done meanwhile: the end of the scope puts nothing back.
    void Dismiss() { saved_.clear(); }

private:
    std::vector<unsigned char> saved_;
};
