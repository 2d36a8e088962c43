// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Caption.h"

#include "app/CChessDlg.h"
#include "files/StripAtLast.h"
#include "game/GamePlayers.h"
#include "game/GameState.h"
#include "game/MoveNumbers.h"
#include "game/Review.h"
#include "res/resource.h"
#include "tournament/TournamentState.h"

namespace {

// The mark of a past position or of a finished game, empty otherwise.
std::string ReviewMark() {
    if (ShowingPastPosition()) {
        const int step = ShownStep();
        if (step == 0) return " (просмотр: начальная позиция)";
        return " (просмотр: после " + std::to_string(MoveNumberOfStep(step - 1)) + "-го хода " +
               (IsWhitesStep(step - 1) ? "белых" : "черных") + ")";
    }
    return GameIsOver() ? " (партия окончена)" : "";
}

// ". Белые - <name>, черные - <name>" for a game whose players are known, as a tournament game
// names its pair; empty otherwise.
std::string PlayersMark() {
    if (!KnownPlayers.Known()) return {};
    return ". Белые - " + KnownPlayers.white + ", черные - " + KnownPlayers.black;
}

}  // namespace

std::string CaptionText() {
    switch (GameMode) {
    case GameModeTournament: {
        std::string text = "Турнир \"" + TournamentName + "\"";
        if (Tournament.TournamentFinished == 1) return text + " (закончен)";
        return text + ". Белые - " + CurrentWhiteName() + ", черные - " + CurrentBlackName() +
               ReviewMark();
    }
    case GameModeTutorial: return std::string("Tavlorex - ") + " " + "обучающий режим";
    default: {
        // The game's name: its first file name without extension and folder.
        std::string name = GameFileNames[0];
        StripAtLast(name, '.', KeepSide::Left);
        StripAtLast(name, '/', KeepSide::Right);
        StripAtLast(name, '\\', KeepSide::Right);
        return "Tavlorex - " + name + PlayersMark() + ReviewMark();
    }
    }
}

void app::UpdateCaption() {
    if (!MainDlg) return;
    MainDlg->SetTitle(CaptionText());
    MainDlg->EnableMenuItem(ID_TOURNAMENT_TABLE, GameMode == GameModeTournament);
    MainDlg->EnableMenuItem(ID_POSTPONE_TOURNAMENT, GameMode == GameModeTournament);
    for (int command :
         {ID_NEW_GAME, ID_LOAD_GAME, ID_PLAY_HUMAN, ID_NEW_TOURNAMENT, ID_LOAD_TOURNAMENT})
        MainDlg->EnableMenuItem(command, GameMode == GameModeOrdinary);
    // A game comes in only outside tournaments and the tutorial; it goes out from either game.
    for (int command : {ID_IMPORT_PGN, ID_PASTE_FEN, ID_SETUP_POSITION})
        MainDlg->EnableMenuItem(command, GameMode == GameModeOrdinary);
    for (int command : {ID_EXPORT_PGN, ID_COPY_FEN, ID_EXPORT_TOURNAMENT_PGN, ID_CROSSTABLE})
        MainDlg->EnableMenuItem(command, GameMode != GameModeTutorial);
}
