// SPDX-License-Identifier: GPL-3.0-or-later
// The state the library carries when it is loaded, before anyone writes to it. Runs in a
// process of its own so that no other test has touched the state.
#include <gtest/gtest.h>

#include <array>

#include "engine/kestrune.h"
#include "settings/OptionTable.h"

namespace {

template <std::size_t N> std::array<int, N> Values(const int (&from)[N]) {
    std::array<int, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = from[i];
    return out;
}

TEST(InitialState, IsTheLibrarysInitialData) {
    EXPECT_EQ(Values(King_Flag), (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(Values(Rook_Flag), (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(Values(AtakFields), (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(Values(TempCanP), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(Values(Castle), (std::array<int, 4>{}));
    EXPECT_EQ(Deep_Look, 2);
    for (int v : {BlackOrWhite, BW, Computer, How_Many_Steps, Check, Taking1, Taking2,
                  How_Many_Checking_Fields, IsItQueen, Can_I_Clear, GDT, Determin, How_Positions,
                  START, FINISH, NumbHfStep, Cnt})
        EXPECT_EQ(v, 0);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(Chess_Board[i], 0);
        EXPECT_EQ(OBJ[i], nullptr);
        EXPECT_EQ(Fight[i], 0);
    }
    for (int slot : Array_Move_Figure) EXPECT_EQ(slot, 0);
}

TEST(InitialState, OptHoldsTheFactoryDefaultsOfTheSettingsTable) {
    static_assert(OptionTable.size() == sizeof Opt / sizeof Opt[0]);
    for (int i = 0; i < OptionCount; ++i)
        EXPECT_EQ(Opt[i], OptionTable[i].defaultValue) << "Opt[" << i << "]";
    EXPECT_EQ(Opt[18], 2);
    EXPECT_EQ(Opt[2], 250);
}

}  // namespace
