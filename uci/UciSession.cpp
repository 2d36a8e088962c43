// SPDX-License-Identifier: GPL-3.0-or-later
#include "uci/UciSession.h"

#include "engine/kestrune.h"
#include "formats/DecimalInt.h"
#include "formats/EnginePosition.h"
#include "formats/Fen.h"
#include "formats/LegalMoves.h"
#include "formats/LongAlgebraic.h"
#include "formats/UciWords.h"
#include "uci/PositionAfterMove.h"

namespace {

// Answers one UCI line at a time: Handle splits it into words, picks the branch by the first word,
// and the handlers append their answers to the list it returns. The session keeps a position, the
// half-moves before it and a depth, which SetPosition and SetOption replace only once the whole
// command has proved good. Go then copies these into the engine's global variables, runs the
// search to its end and reads the chosen move back from a global, so nothing runs between two
// lines.
constexpr int kDefaultDepth = 4;
constexpr int kMinDepth = 1, kMaxDepth = 5;
// The search's bound before each search, as the program sets it.
constexpr int kOpenBound = 9999;

// Part of what came in, fit to be quoted in an answer: printable, not too long.
std::string Quoted(std::string_view text) { return UciShown(text, 40); }

std::string Info(const std::string& why) { return "info string " + why; }

// Needs the position before the move, since the piece is looked up on `from`. Promotion 3 is the
// queen: PositionAfterMove would turn pawn code 1 into 1 + 2 + 2 * 3 = 9.
std::string MoveName(const ChessPosition& position, int from, int to) {
    const int code = position.board[from];
    // The computer's pawn always becomes a queen.
    const bool promotes = (code == 1 || code == 2) && (to / 8 == 0 || to / 8 == 7);
    return LongAlgebraic({from, to, promotes ? 3 : kNoPromotion});
}

}  // namespace

UciSession::UciSession() : position_(StandardStartPosition()), depth_(kDefaultDepth) {}

std::vector<std::string> UciSession::Handle(std::string_view line) {
    std::vector<std::string> out;
    const std::vector<std::string> words = UciWords(line);
    if (words.empty()) return out;
    const std::string& command = words[0];
    if (command == "uci") {
        // The option line spells out 4, 1 and 5, so it must change together with kDefaultDepth,
        // kMinDepth and kMaxDepth.
        out = {"id name Kestrune " TAVLOREX_VERSION, "id author Tavlorex",
               "option name Depth type spin default 4 min 1 max 5", "uciok"};
    } else if (command == "isready") {
        out.push_back("readyok");
    } else if (command == "ucinewgame") {
        // The depth chosen by setoption outlives a new game; only the position and its half-move
        // count start over.
        position_ = StandardStartPosition();
        halfMovesMade_ = 0;
    } else if (command == "position") {
        SetPosition(words, out);
    } else if (command == "setoption") {
        SetOption(words, out);
    } else if (command == "go") {
        Go(words, out);
    } else if (command == "quit") {
        finished_ = true;
    } else if (command == "stop" || command == "ponderhit" || command == "debug") {
        // The search answers before the next line is read: there is nothing to stop.
    } else {
        out.push_back(Info("неизвестная команда «" + Quoted(command) + "» пропущена"));
    }
    return out;
}

void UciSession::SetPosition(const std::vector<std::string>& words, std::vector<std::string>& out) {
    std::size_t next = 2;
    // Everything is built in locals, so each early return below leaves the session's position as
    // it was.
    ChessPosition position;
    int halfMoves = 0;
    if (words.size() >= 2 && words[1] == "startpos") {
        position = StandardStartPosition();
    } else if (words.size() >= 2 && words[1] == "fen") {
        std::string fen;
        // A FEN contains spaces and was split with the rest of the line, so its words are joined
        // again up to "moves" or the end.
        for (; next < words.size() && words[next] != "moves"; ++next) fen += words[next] + ' ';
        FenReading reading = ReadFen(fen);
        if (!reading.position) {
            out.push_back(Info("позиция не изменена: " + reading.error));
            return;
        }
        position = *reading.position;
        // Half-moves played before the FEN's position: move 3 with Black to play gives 2 * (3 - 1)
        // + 1 = 5.
        halfMoves = 2 * (position.fullMoveNumber - 1) + (position.sideToMove == 0 ? 1 : 0);
    } else {
        out.push_back(Info("позиция не изменена: после position ожидается startpos или fen"));
        return;
    }
    if (next < words.size()) {
        // Only startpos can fail here, because the FEN loop stops at nothing but "moves" or the
        // end of the line.
        if (words[next] != "moves") {
            out.push_back(
                Info("позиция не изменена: вместо «" + Quoted(words[next]) + "» ожидается moves"));
            return;
        }
        for (++next; next < words.size(); ++next) {
            // Each move is read against the position left by the ones before it, so the order
            // matters and one bad move rejects the whole list.
            const std::optional<ChessMove> move = ReadLongAlgebraic(position, words[next]);
            if (!move) {
                out.push_back(Info("позиция не изменена: ход «" + Quoted(words[next]) +
                                   "» в этой позиции невозможен"));
                return;
            }
            position = PositionAfterMove(position, *move);
            ++halfMoves;
        }
    }
    // The two change together, as Go hands both to the engine.
    position_ = position;
    halfMovesMade_ = halfMoves;
}

void UciSession::SetOption(const std::vector<std::string>& words, std::vector<std::string>& out) {
    // setoption name <words> [value <words>]
    std::string name, value;
    // Points to the string being collected, null before "name". A repeated "name", or a second
    // "value", is therefore taken as ordinary text of the current field.
    std::string* field = nullptr;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "name" && field == nullptr) {
            field = &name;
        } else if (words[i] == "value" && field == &name) {
            field = &value;
        } else if (field != nullptr) {
            if (!field->empty()) *field += ' ';
            *field += words[i];
        }
    }
    if (UciLower(name) != "depth") {
        out.push_back(Info("параметра «" + Quoted(name) + "» нет; есть только Depth"));
        return;
    }
    int depth = 0;
    if (!ReadDecimalInt(value, depth) || depth < kMinDepth || depth > kMaxDepth) {
        out.push_back(Info("Depth остается " + std::to_string(depth_) +
                           ": значение должно быть целым от 1 до 5"));
        return;
    }
    depth_ = depth;
}

void UciSession::Go(const std::vector<std::string>& words, std::vector<std::string>& out) const {
    // A depth given with go holds for this search only; depth_ stays.
    int depth = depth_;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] != "depth") continue;  // time controls and the like: the depth decides
        int asked = 0;
        if (i + 1 >= words.size() || !ReadDecimalInt(words[i + 1], asked)) {
            out.push_back(
                Info("глубина после depth не число; поиск на глубину " + std::to_string(depth)));
            break;
        }
        // Unlike SetOption, which refuses such a number, go brings it into range: 9 searches at 5,
        // 0 at 1.
        depth = asked < kMinDepth ? kMinDepth : asked > kMaxDepth ? kMaxDepth : asked;
        if (depth != asked)
            out.push_back(Info("глубина " + std::to_string(asked) + " вне 1..5; поиск на " +
                               std::to_string(depth)));
        break;
    }
    // Asked before the search, so that no move is read from Determin when none exists.
    if (LegalMoves(position_).empty()) {
        out.push_back(Info("ходов нет: позиция завершена"));
        out.push_back("bestmove 0000");
        return;
    }
    // The program's search: its state as a game from the position holds it, the bound open.
    PlaceInEngine(position_);
    How_Many_Steps = halfMovesMade_;
    Opt[18] = depth;
    GDT = kOpenBound;
    // The counter is not zeroed here, so this search's share is the difference.
    const int before = How_Positions;
    const int score = SuperIntellect(0);
    const int evaluations = How_Positions - before;
    out.push_back("info depth " + std::to_string(depth) + " score cp " + std::to_string(score) +
                  " nodes " + std::to_string(evaluations));
    // Determin packs the move as from * 64 + to: 3364 is 52 and 36, e2e4. The move is not played
    // on position_; the next position command brings it.
    out.push_back("bestmove " + MoveName(position_, Determin / 64, Determin % 64));
}
