// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/LoadGameFiles.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/kestrune.h"
#include "files/GameExtrasFile.h"
#include "files/GameFileSet.h"
#include "files/SaveJournal.h"
#include "formats/Cp1251.h"
#include "formats/LegalMoves.h"
#include "formats/PositionFile.h"
#include "formats/RecordLine.h"
#include "game/CastlingFlags.h"
#include "game/GameEnd.h"
#include "game/GameEndCause.h"
#include "game/GameHistory.h"
#include "game/GameLine.h"
#include "game/GameState.h"
#include "game/MoveList.h"
#include "game/MoveNumbers.h"
#include "game/PositionHistory.h"
#include "game/Review.h"
#include "platform/FileReplacement.h"
#include "platform/MessageBox.h"
#include "settings/OptionIndex.h"
#include "window/DataFile.h"
#include "window/MainWindow.h"

namespace {

// A loaded game's start: the clocks of a new game (its extras may give others), and the side that
// was to move before its half-moves.
StartClocks StartOf(const SavedPosition& p) {
    return {0, 1, p.howManySteps % 2 == 0 ? p.blackOrWhite : 1 - p.blackOrWhite};
}

// No saved game comes near this; a larger file is not one.
constexpr std::size_t kLargestGameFile = 1 << 20;

void Notice(const std::string& text) {
    ui::ShowMessage(text, "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
}

// The whole file (through OpenDataFile: Retry or Cancel while it cannot be opened), or nothing
// when it is larger than any saved game.
std::optional<std::string> ReadWhole(const std::string& path) {
    std::FILE* file = OpenDataFile(path, "rb");
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, got);
        if (text.size() > kLargestGameFile) break;
    }
    std::fclose(file);
    if (text.size() > kLargestGameFile) return std::nullopt;
    return text;
}

// Lines without their line feeds (and a carriage return before one); a last line without a line
// feed counts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The en-passant target of the position lies behind the pawn that just made its double step,
// for the side to move to take; the history of targets alternates between the sides, as the
// records of the next half-moves will hold it.
bool TargetFitsBoard(const SavedPosition& p) {
    const int mover = p.blackOrWhite;
    if (!IsTargetOf(p.tempCanP[0], 1 - mover) || !IsTargetOf(p.tempCanP[1], mover) ||
        !IsTargetOf(p.tempCanP[2], 1 - mover))
        return false;
    if (p.taking1 == -1) return true;
    const bool whiteToMove = p.blackOrWhite == 1;
    const int pawn = p.taking1 + (whiteToMove ? 8 : -8);
    return p.taking1 / 8 == (whiteToMove ? 2 : 5) && p.board[p.taking1] == 0 &&
           p.board[pawn] == (whiteToMove ? 2 : 1);
}

// The side that has just moved cannot be in check: the side to move would take its king.
bool MoverSafe(const SavedPosition& p) {
    ChessPosition position;
    std::copy(std::begin(p.board), std::end(p.board), position.board.begin());
    position.sideToMove = p.blackOrWhite;
    return !IsInCheck(position, 1 - p.blackOrWhite);
}

std::array<std::string, 3> NamesOf(const std::string& path) {
    const std::string base = GameBaseName(path);
    std::array<std::string, 3> names;
    for (int i = 0; i < 3; ++i) names[i] = base + kGameFileExtensions[i];
    return names;
}

// Reads and checks all three files; says why in `refusal` and gives nothing when the game
// cannot be loaded.
std::optional<LoadedGame> ReadGame(const std::array<std::string, 3>& names, std::string& refusal) {
    // While reading, a notice is only kept: the caller shows it (the window) or prints it.
    auto Notice = [&refusal](const std::string& text) { refusal = text; };
    namespace fs = std::filesystem;
    std::error_code error;
    if (!RecoverInterruptedSaves(disk::FolderOf(names[0]))) {
        Notice("Прерванное сохранение партии в папке " + disk::FolderOf(names[0]).string() +
               " не удается завершить. Загрузка игры невозможна.");
        return std::nullopt;
    }
    if (!fs::exists(names[1], error) || !fs::exists(names[2], error)) {
        Notice("Отсутствуют файлы нотаций.Загрузка игры невозможна");
        return std::nullopt;
    }
    // A pipe or a device would block the reading or never end.
    for (const std::string& name : names) {
        if (fs::exists(name, error) && !fs::is_regular_file(name, error)) {
            Notice("Файл " + name + " не является обычным файлом. Загрузка игры невозможна.");
            return std::nullopt;
        }
    }
    auto tooLarge = [&Notice](const std::string& name) {
        Notice("Файл " + name + " слишком велик для файла партии. Загрузка игры невозможна.");
        return std::nullopt;
    };
    const std::optional<std::string> positionText = ReadWhole(names[0]);
    if (!positionText) return tooLarge(names[0]);
    const std::optional<int> count = ReadHalfMoveCount(*positionText);
    if (!count) {
        Notice("Файл " + names[0] + " поврежден. Загрузка игры невозможна.");
        return std::nullopt;
    }
    if (*count > Opt[MaxHalfMoves] || *count > static_cast<int>(StepRecords.size())) {
        Notice("Число ходов в загружаемой партии больше установленного в настройках.");
        return std::nullopt;
    }
    auto damaged = [&Notice](const std::string& name) {
        Notice("Файл " + name + " поврежден. Загрузка игры невозможна.");
        return std::nullopt;
    };
    LoadedGame game;
    game.names = names;
    const std::optional<SavedPosition> position = ParsePositionFile(*positionText);
    if (!position || !TargetFitsBoard(*position) || !MoverSafe(*position) ||
        !FlagsAgreeWithBoard(position->board, position->rookFlag, position->kingFlag))
        return damaged(names[0]);
    game.position = *position;
    const int steps = position->howManySteps;

    const std::optional<std::string> recordText = ReadWhole(names[1]);
    if (!recordText) return tooLarge(names[1]);
    const std::vector<std::string> recordLines = Lines(*recordText);
    if (static_cast<int>(recordLines.size()) < steps) return damaged(names[1]);
    for (int i = 0; i < steps; ++i) {
        const std::optional<RecordLine> record = ParseRecordLine(recordLines[i]);
        // The last half-move was the other side's than the one to move now.
        const int mover =
            (steps - 1 - i) % 2 == 0 ? 1 - position->blackOrWhite : position->blackOrWhite;
        if (!record || !FitsMover(*record, mover)) return damaged(names[1]);
        game.records.push_back(FormatRecordLine(*record));
    }
    // Taking back or reviewing the game must reach only positions of a game of chess.
    if (!IsWholeLegalGame(SavedGameHistory(game.position, game.records), steps))
        return damaged(names[1]);

    const std::optional<std::string> notationText = ReadWhole(names[2]);
    if (!notationText) return tooLarge(names[2]);
    const std::vector<std::string> notationLines = Lines(*notationText);
    // A game that started with Black to move has an entry of Black's half-move alone first; one
    // saved before the program knew of that paired the half-moves from the start and has a
    // line fewer.
    const int entries = EntriesOfSteps(steps, StartOf(game.position));
    const int pairedFromStart = (steps + 1) / 2;
    const int lines = static_cast<int>(notationLines.size());
    if (lines < pairedFromStart) return damaged(names[2]);
    for (int i = 0; i < std::min(entries, lines); ++i)
        game.notation.push_back(cp1251::ToUtf8(notationLines[i]));
    // A take-back can leave the last move without an entry (one that held only Black's
    // half-move); its save then holds an empty line, which is no entry either.
    if (!game.notation.empty() && game.notation.back().empty()) game.notation.pop_back();
    game.extras = ReadGameExtras(GameBaseName(names[0]), *positionText, *recordText);
    return game;
}

}  // namespace

std::optional<LoadedGame> ReadGameFiles(const std::string& path, std::string& refusal) {
    return ReadGame(NamesOf(path), refusal);
}

void ApplyLoadedGame(const LoadedGame& game) {
    ApplyPosition(game.position);
    // A selected piece comes back with its legal targets, whatever a hand-edited file lists.
    if (NumbHfStep == 1) {
        ClearOurArray();
        if (InitOurArray(CheckCorrect(START), START) == 0) NumbHfStep = 0;
    }
    for (std::size_t i = 0; i < game.records.size(); ++i) StepRecords[i] = game.records[i];
    MoveListClear();
    for (const std::string& entry : game.notation) MoveListAdd(entry);
    GameFileNames = game.names;
    SavedSteps = How_Many_Steps;
    ResetGameLine();
    EndReview();
    GameStartClocks = StartOf(game.position);
    GameEndCause = EndCause::None;
    KnownPlayers = {};
    ForgetPositionHistory();
    ApplyGameExtras(game.extras);
}

bool LoadGameFiles(const std::string& path, const GamePlayers& players) {
    std::string refusal;
    const std::optional<LoadedGame> game = ReadGameFiles(path, refusal);
    if (game) {
        ApplyLoadedGame(*game);
        KnownPlayers = players;
    } else {
        Notice(refusal);
    }
    DrawBoard();
    CheckGameEnd();
    return game.has_value();
}

bool LoadGameUnderItsName() { return LoadGameFiles(GameFileNames[0]); }
