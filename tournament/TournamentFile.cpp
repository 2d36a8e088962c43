// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/TournamentFile.h"

#include "engine/kestrune.h"
#include "files/LoadGameFiles.h"
#include "files/ReplaceFiles.h"
#include "formats/Cp1251.h"
#include "game/GameState.h"
#include "game/GameActions.h"
#include "platform/MessageBox.h"
#include "settings/OptionIndex.h"
#include "tournament/TournamentNameRules.h"
#include "tournament/TournamentSchedule.h"
#include "tournament/TournamentState.h"
#include "window/DataFile.h"
#include "window/MainWindow.h"

#include <cstdio>
#include <filesystem>

namespace {

const char* const Attention = "Внимание!";

// A sound tournament file is a few hundred bytes; a longer one is read only this far.
constexpr size_t ReadLimit = 1 << 20;

// The game's name as the tournament file keeps it: a bare name when the game lies in the
// working folder, where the file is read again.
std::string GameNameForFile(const std::string& path) {
    const std::filesystem::path game(path);
    std::error_code error;
    if (game.has_parent_path() &&
        std::filesystem::equivalent(game.parent_path(), std::filesystem::current_path(), error))
        return game.filename().string();
    return path;
}

// The postponed game comes only from the working folder, under a plain name: a file that
// names anything else could make later saves overwrite files elsewhere.
void LoadPostponedGame(const std::string& name) {
    if (IsPlainTournamentName(name)) {
        LoadGameFiles(name);
        return;
    }
    ui::ShowMessage("Файл " + TournamentFileName(TournamentName) +
                        " называет отложенную партию вне рабочей папки:\n" + name +
                        "\nОна не загружается, турнир продолжается новой партией.",
                    Attention, ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
}

TournamentFileContent ContentInMemory() {
    TournamentFileContent content;
    content.Record = Tournament;
    for (int k = 0; k < Tournament.ParticipantCount; ++k)
        content.Names.push_back(cp1251::FromUtf8(ParticipantNames[k]));
    content.Results = ResultsTable;
    content.GameFileName = cp1251::FromUtf8(GameNameForFile(GameFileNames[0]));
    return content;
}

void CommitContent(const TournamentFileContent& content) {
    Tournament = content.Record;
    LoadedScheduleDistance = Tournament.ScheduleDistance;
    LoadedScheduleIndex = Tournament.ScheduleIndex;
    for (int k = 0; k < Tournament.ParticipantCount; ++k)
        ParticipantNames[k] = cp1251::ToUtf8(content.Names[k]);
    ResultsTable = content.Results;  // cells outside the n x n matrix are 0
}

// Writes the bytes over the file through a temporary; a failure offers to try again.
bool ReplaceTournamentFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    const std::vector<FileContent> files{{path, std::string(bytes.begin(), bytes.end())}};
    std::string failedPath;
    while (!ReplaceFiles(files, failedPath)) {
        if (ui::ShowMessage("Файл " + failedPath + " не удается записать.", "Ошибка записи файла",
                            ui::Buttons::RetryCancel, ui::Icon::Error) != ui::AnswerRetry) {
            ui::ShowMessage("Турнир не сохранен: файл " + path + " остался прежним.", Attention,
                            ui::Buttons::Ok, ui::Icon::Warning);
            return false;
        }
    }
    return true;
}

}  // namespace

std::string TournamentFileName(const std::string& tournamentName) {
    return tournamentName + ".cht";
}

bool PostponedGameNameFits() {
    const std::string name = GameNameForFile(GameFileNames[0]);
    if (IsPlainTournamentName(name) && cp1251::Representable(name)) return true;
    ui::ShowMessage("Турнир не отложен: партию " + GameFileNames[0] +
                        " нельзя указать в файле турнира. Сохраните ее в рабочей папке под "
                        "именем из русских и латинских букв, цифр и знаков.",
                    Attention, ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
    return false;
}

int WriteTournamentFile(bool skipQuestion, ui::Dialog* owner) {
    const std::string path = TournamentFileName(TournamentName);
    std::error_code error;
    if (!skipQuestion && Opt[AskOverwriteTournament] != 0 &&
        std::filesystem::exists(std::filesystem::path(path), error) &&
        ui::ShowMessage("Турнир с указанным именем уже существует.Перезаписать?", Attention,
                        ui::Buttons::OkCancel, ui::Icon::Question, owner) != ui::AnswerOk)
        return 0;

    if (!ReplaceTournamentFile(path, MaskTournamentFile(ContentInMemory()))) return 0;
    LeaveGame(NewGame);
    return 1;
}

bool ReadTournamentContent(const std::string& tournamentName, TournamentFileContent& content) {
    const std::string path = TournamentFileName(tournamentName);
    FILE* file = OpenDataFile(path, "rb");
    std::vector<unsigned char> bytes(ReadLimit);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    if (DecodeTournamentFile(bytes, content) == TournamentFileFault::None) return true;
    ui::ShowMessage("Файл " + path + " поврежден или не является файлом турнира.", Attention,
                    ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

bool ReadTournamentFile() {
    TournamentFileContent content;
    if (!ReadTournamentContent(TournamentName, content)) return false;
    CommitContent(content);
    // The pair is set before the postponed game comes back, so that a game that has already
    // ended on loading is entered for the right pair and the schedule moves on only once.
    NextPairing();
    if (Tournament.LastGameRecorded == 0 && Opt[AutoloadPostponedGame] != 0 &&
        (Opt[AskAutoloadPostponedGame] == 0 ||
         ui::ShowMessage("Загрузить сохраненную партию?", Attention, ui::Buttons::YesNo,
                         ui::Icon::Question, MainWnd) == ui::AnswerYes))
        LoadPostponedGame(cp1251::ToUtf8(content.GameFileName));
    return true;
}
