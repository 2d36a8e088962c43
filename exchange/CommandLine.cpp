// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/kestrune.h"
#include "game/GameHistory.h"
#include "exchange/GameToPgn.h"
#include "exchange/PgnFile.h"
#include "exchange/ReplayPgnGame.h"
#include "files/GameFileSet.h"
#include "files/LoadGameFiles.h"
#include "files/ReplaceFiles.h"
#include "files/SaveGameFiles.h"
#include "formats/Fen.h"
#include "formats/PgnReader.h"
#include "formats/PgnWriter.h"
#include "game/GameState.h"
#include "settings/OptionTable.h"

namespace {

// The command line converts whatever the program can hold: the largest half-move limit the
// settings offer.
constexpr int kMostHalfMoves = OptionTable[MaxHalfMoves].high;

constexpr const char* kHelp =
    "Использование:\n"
    "  tavlorex [ФАЙЛ]                               окно программы; ФАЙЛ .chp или .pgn\n"
    "                                                открывается в нем\n"
    "  tavlorex --export-pgn ИГРА.chp ВЫХОД.pgn      сохраненная игра (.chp, .chr, .chn)\n"
    "                                                в формате PGN\n"
    "  tavlorex --import-pgn ВХОД.pgn [--game N] ИГРА\n"
    "                                                партия N (с 1, по умолчанию 1) файла\n"
    "                                                PGN в файлы ИГРА.chp, ИГРА.chr, ИГРА.chn\n"
    "  tavlorex --fen ИГРА.chp                       FEN позиции сохраненной игры\n"
    "  tavlorex --help                               эта справка\n"
    "  tavlorex --version                            версия программы\n"
    "Код завершения 0 при успехе, 2 при ошибке во входных данных (сообщение на stderr).\n";

// Returns the exit code for bad input, so that a caller can report and leave in one return
// statement.
int Fail(const std::string& text) {
    std::cerr << text << "\n";
    return 2;
}

// A game starts with no window, two people, the largest record.
void PrepareGame() {
    GameMode = GameModeOrdinary;
    PlayComputer = 0;
    Computer = 0;
    // The limit and the length of StepRecords are set together, so the record has an entry for
    // each half-move the limit allows.
    Opt[MaxHalfMoves] = kMostHalfMoves;
    StepRecords.assign(kMostHalfMoves, "");
}

bool CanRead(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file) std::fclose(file);
    return file != nullptr;
}

// Loads the saved game set as the window loads it; says why not.
bool LoadGameSet(const std::string& path, std::string& refusal) {
    namespace fs = std::filesystem;
    // Passing an error code to fs::exists keeps it from throwing on a file system error; such a
    // file then counts as absent.
    std::error_code error;
    const std::string base = GameBaseName(path);
    for (const char* extension : kGameFileExtensions) {
        const std::string name = base + extension;
        // Only the file with the first extension must exist. The others may be missing, but one
        // that is there and cannot be opened refuses the whole set.
        const bool optional = name != base + kGameFileExtensions[0];
        if ((optional && !fs::exists(name, error)) || CanRead(name)) continue;
        refusal = "Файл " + name + " не существует или не читается.";
        return false;
    }
    PrepareGame();
    // The files are read completely before anything is applied, so a refused set never reaches
    // ApplyLoadedGame.
    const std::optional<LoadedGame> game = ReadGameFiles(path, refusal);
    if (!game) return false;
    ApplyLoadedGame(*game);
    return true;
}

bool Write(const std::vector<FileContent>& files, std::string& refusal) {
    std::string failed;
    if (ReplaceFiles(files, failed)) return true;
    refusal = "Файл " + failed + " не удается записать.";
    return false;
}

int ExportPgn(const std::string& in, const std::string& out) {
    std::string refusal;
    // Loading puts the game into the program's global state, and CurrentGameAsPgn, which takes no
    // game, is called only once that has succeeded.
    if (!LoadGameSet(in, refusal)) return Fail(in + ": " + refusal);
    if (!Write({{out, WritePgn(CurrentGameAsPgn(""))}}, refusal)) return Fail(refusal);
    return 0;
}

int ImportPgn(const std::string& in, int number, const std::string& outBase) {
    const std::optional<std::string> bytes = ReadPgnFile(in);
    if (!bytes) return Fail("Файл " + in + " не существует, не читается или слишком велик.");
    const std::vector<PgnGame> games = ReadPgn(*bytes);
    if (games.empty()) return Fail("В файле " + in + " нет ни одной партии.");
    // Only the upper bound is tested here; the caller guarantees at least 1. In a file of three
    // games, 3 picks games[2] and 4 is refused.
    if (number > static_cast<int>(games.size()))
        return Fail("В файле " + in + " нет партии " + std::to_string(number) + ": партий в нем " +
                    std::to_string(games.size()) + ".");
    // Must come before the replay, which needs the record at its full size; the input checks above
    // leave the state untouched.
    PrepareGame();
    std::string refusal;
    if (!ReplayPgnGame(games[number - 1], number, refusal)) return Fail(in + ": " + refusal);
    // Written as saving writes a game, through the journal of game sets.
    if (!WriteGameCopy(GameBaseName(outBase)))
        return Fail("Игру " + outBase + " не удается записать.");
    return 0;
}

int PrintFen(const std::string& path) {
    std::string refusal;
    if (!LoadGameSet(path, refusal)) return Fail(path + ": " + refusal);
    // The last position of the history is the one the saved game stands at.
    std::cout << WriteFen(ReadGameHistory().positions.back()) << "\n";
    return 0;
}

bool ReadGameNumber(const std::string& text, int& number) {
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be a number: "3x" stops before the end, "+3" does not parse, an
    // overflowing value gives an error, and "0" or "-1" fails the range test.
    return error == std::errc() && next == end && number >= 1;
}

int Usage(const std::string& why) { return Fail(why + " Справка: tavlorex --help"); }

}  // namespace

bool IsCommandLineConversion(const std::vector<std::string>& args) {
    // Two file names with no option also count as a conversion, so that RunCommandLineConversion
    // can refuse them with a message. No arguments at all do not.
    return !args.empty() && !(args.size() == 1 && !args[0].starts_with("-"));
}

std::optional<std::string> FileToOpenAtStart(const std::vector<std::string>& args) {
    // Has to stay the exact counterpart of the test in IsCommandLineConversion, or one file name
    // would be both opened and refused, or neither.
    if (args.size() == 1 && !args[0].starts_with("-")) return args[0];
    return std::nullopt;
}

int RunCommandLineConversion(const std::vector<std::string>& args) {
    // The arguments must not be empty; IsCommandLineConversion returning true ensures that.
    const std::string& option = args.front();
    const size_t operands = args.size() - 1;
    if (option == "--help" || option == "-h") {
        std::cout << kHelp;
        return 0;
    }
    if (option == "--version") {
        std::cout << "Tavlorex " TAVLOREX_VERSION "\n";
        return 0;
    }
    if (option == "--export-pgn") {
        if (operands != 2) return Usage("--export-pgn ждет два файла: игру .chp и файл PGN.");
        return ExportPgn(args[1], args[2]);
    }
    if (option == "--import-pgn") {
        int number = 1;
        // The number is accepted only between the two names, as in --import-pgn IN --game 2 OUT.
        // Any other arrangement must have exactly two operands and takes game 1.
        if (operands == 4 && args[2] == "--game") {
            if (!ReadGameNumber(args[3], number))
                return Usage("Номер партии «" + args[3] + "» должен быть целым числом от 1.");
            return ImportPgn(args[1], number, args[4]);
        }
        if (operands != 2) return Usage("--import-pgn ждет файл PGN, [--game N] и имя игры.");
        return ImportPgn(args[1], number, args[2]);
    }
    if (option == "--fen") {
        if (operands != 1) return Usage("--fen ждет один файл игры .chp.");
        return PrintFen(args[1]);
    }
    // A first argument without a dash gets here only with more arguments after it, since a single
    // one opens in the window.
    if (!option.starts_with("-")) return Usage("Открыть можно только один файл.");
    return Usage("Неизвестный параметр «" + option + "».");
}
