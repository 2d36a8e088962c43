// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HalfMove.h"

#include "engine/kestrune.h"
#include "game/ExecuteMove.h"
#include "game/FlagFall.h"
#include "game/GameActions.h"
#include "game/GameClock.h"
#include "game/GameEnd.h"
#include "game/GameSounds.h"
#include "game/SpokenMove.h"
#include "settings/OptionIndex.h"
#include "window/MainWindow.h"

namespace {

// Every Opt[AutosaveInterval]-th half-move of the player, when the settings ask for it.
void SaveWhenDue() {
    const int interval = Opt[AutosaveInterval];
    if (Opt[AutosaveGame] != 0 && interval > 0 && How_Many_Steps % interval == 0)
        SaveGameAutomatically();
}

}  // namespace

bool MakeHalfMove(int from, int to, int promotion, MoveBy by) {
    // The time the side took counts: a flag that fell meanwhile ends the game first.
    if (FlagFalls()) return false;
    const PlayedMove played = ExecuteMove(from, to, promotion);
    PlayGameSound(SoundOfMove(played));
    BlackOrWhite = BlackOrWhite == 1 ? 0 : 1;
    ClockMoveMade();
    NumbHfStep = 0;
    ClearOurArray();
    DrawBoard();
    if (by == MoveBy::Player) SaveWhenDue();
    if (by == MoveBy::Computer && MainWnd)
        MainWnd->Announce("Ход компьютера: " + SpokenMove(played, Chess_Board[played.to]) + ".");
    CheckGameEnd();
    return true;
}
