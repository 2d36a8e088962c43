// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/KeptGames.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "files/GameFileSet.h"
#include "files/SaveGameFiles.h"
#include "platform/MessageBox.h"
#include "tournament/TournamentState.h"
#include "window/MainWindow.h"

namespace fs = std::filesystem;

// Keeps the files of finished games in a folder named after the tournament, so they can be opened
// later. All functions build their paths here, so writing, checking and deleting agree: game 7 is
// "07" in that folder, plus an extension per file.
std::string KeptGameBase(const std::string& tournamentName, int gameNumber) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", gameNumber);
    return tournamentName + "/" + number;
}

bool KeepFinishedGame(int gameNumber) {
    std::error_code ec;
    fs::create_directory(TournamentName, ec);
    // A folder that already exists is no error, so later games reach the copy as well.
    if (!ec && WriteGameCopy(KeptGameBase(TournamentName, gameNumber))) return true;
    ui::ShowMessage("Партию " + std::to_string(gameNumber) +
                        " турнира не удалось сохранить в папке " + TournamentName +
                        ".\nТурнир продолжается, но эту партию нельзя будет "
                        "просмотреть.",
                    "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
    return false;
}

bool HasKeptGame(const std::string& tournamentName, int gameNumber) {
    const std::string base = KeptGameBase(tournamentName, gameNumber);
    std::error_code ec;
    // A game counts as kept only when each of its files is there and opens; one missing file is
    // enough for false.
    for (const char* extension : kGameFileExtensions) {
        const std::string name = base + extension;
        // The game reader waits for a file it cannot open, so an unreadable one is not kept.
        if (!fs::is_regular_file(name, ec) || !std::ifstream(name, std::ios::binary)) return false;
    }
    return true;
}

void ForgetKeptGames(const std::string& tournamentName) {
    // Runs up to the largest possible schedule, since the earlier tournament may have had more
    // participants. Files that do not exist are passed over.
    for (int game = 1; game <= TournamentGameCount(MaxParticipants); ++game) {
        const std::string base = KeptGameBase(tournamentName, game);
        for (const char* extension : kGameFileExtensions) {
            std::error_code ec;
            fs::remove(base + extension, ec);
        }
        std::error_code ec;
        fs::remove(base + kGameExtrasExtension, ec);
    }
    std::error_code ec;
    fs::remove(tournamentName, ec);  // only when empty
}
