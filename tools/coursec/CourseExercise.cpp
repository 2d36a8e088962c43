// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/coursec/CourseExercise.h"

#include <algorithm>

#include "engine/kestrune.h"
#include "tools/coursec/CourseBoard.h"
#include "formats/ExercisePosition.h"

namespace {

// A position of the line, to come back to after trying a move.
struct Snapshot {
    std::vector<DiagramPiece> pieces;
    int side, castling, enPassant;

    static Snapshot Take() {
        Snapshot snapshot{{}, BlackOrWhite, CastlingRightsNow(), EnPassantTargetNow()};
        // Going through the squares in ascending order makes equal positions give equal piece
        // lists, which ExerciseId relies on because its hash depends on order.
        for (int square = 0; square < 64; ++square)
            if (Chess_Board[square]) snapshot.pieces.push_back({square, Chess_Board[square]});
        return snapshot;
    }
    // The engine holds one position at a time, so this must run before each trial move that starts
    // from the snapshot.
    void Restore() const { SetUpExercisePosition(pieces, side, castling, enPassant); }
};

// FNV-1a over the start and the course's line.
std::uint32_t ExerciseId(const Snapshot& start, const std::vector<ExerciseStep>& steps) {
    std::uint32_t hash = 2166136261u;
    auto add = [&hash](int value) {
        // Only the low byte is hashed, so -1 for no en passant square counts as 255.
        hash ^= static_cast<std::uint32_t>(value & 0xFF);
        hash *= 16777619u;
    };
    for (const DiagramPiece& piece : start.pieces) {
        add(piece.square);
        add(piece.code);
    }
    for (int value : {start.side, start.castling, start.enPassant}) add(value);
    // The front of accepted is the course's own move, so adding an alternative or a further mating
    // move leaves the id as it was.
    for (const ExerciseStep& step : steps)
        for (const ExerciseMove& move : {step.accepted.front(), step.reply})
            for (int value : {move.from, move.to, move.promotion}) add(value);
    return hash;
}

// Plays the moves from the snapshot; the refusals of the first unsound one.
std::vector<CourseError> PlayLine(const std::string& file, const Snapshot& from,
                                  const std::vector<CourseMove>& moves) {
    from.Restore();
    for (const CourseMove& move : moves)
        if (std::vector<CourseError> errors = PlayCheckedMove(file, move); !errors.empty())
            return errors;
    return {};
}

bool Mates(const ExerciseMove& move, const Snapshot& from) {
    from.Restore();
    PlayExerciseMove(move);
    // The engine is left in the position after the move; the caller has to restore a snapshot
    // before asking it anything about the earlier one.
    return StatusNow() == PositionStatus::Mate;
}

}  // namespace

Exercise BuildExercise(const CourseDiagram& diagram, std::vector<CourseError>& errors) {
    Exercise exercise;
    auto refuse = [&](int line, const std::string& message) {
        errors.push_back({diagram.file, line, message});
    };
    if (diagram.sideToMove < 0) {
        refuse(diagram.line, "у задачи не указана очередь хода");
        return exercise;
    }
    // The learner has the even indexes, so a line ending with the learner's move has an odd
    // length. An empty solution counts as even too, and back() needs an element: pass only
    // diagrams for which IsExercise() holds.
    if (diagram.solution.size() % 2 == 0)
        refuse(diagram.solution.back().line, "решение должно кончаться ходом ученика");
    // Steps count the learner's moves from 0. With a solution of 3 half-moves, step 1 stands for
    // index 2 and is accepted, while step 2 would be index 4 and is refused as move 3.
    for (const CourseDiagram::Alternative& alternative : diagram.alternatives)
        if (alternative.step < 0 ||
            2 * alternative.step >= static_cast<int>(diagram.solution.size()))
            refuse(alternative.move.line,
                   "в решении нет " + std::to_string(alternative.step + 1) + "-го хода ученика");
    // Errors already in the vector on entry stop the work here as well.
    if (!errors.empty()) return exercise;
    if (std::vector<CourseError> setUp = SetUpCourseDiagram(diagram); !setUp.empty()) {
        errors.insert(errors.end(), setUp.begin(), setUp.end());
        return exercise;
    }
    // Must come before the start snapshot, which copies the side to move from this global.
    BlackOrWhite = diagram.sideToMove;
    if (HaveYouCheck(1 - diagram.sideToMove) == 1) {
        refuse(diagram.line, "в начале задачи под шахом сторона, которая не ходит");
        return exercise;
    }
    const Snapshot start = Snapshot::Take();
    exercise.sideToMove = start.side;
    exercise.castling = start.castling;
    exercise.enPassant = start.enPassant;
    exercise.hint = diagram.hint.characters;
    if (exercise.hint.size() > MaxHintLength)
        refuse(diagram.line, "подсказка длиннее " + std::to_string(MaxHintLength) + " знаков");

    // The course's line, and at each of the learner's moves what else is accepted.
    std::vector<Snapshot> before;  // the position before each move of the line
    for (const CourseMove& move : diagram.solution) {
        // Taken before the move is played, so before[k] is the position in which solution[k] is
        // made. The loop below goes back to these positions.
        before.push_back(Snapshot::Take());
        if (std::vector<CourseError> line = PlayCheckedMove(diagram.file, move); !line.empty()) {
            errors.insert(errors.end(), line.begin(), line.end());
            return exercise;
        }
    }
    for (std::size_t k = 0; k < diagram.solution.size(); k += 2) {
        ExerciseStep step;
        const int side = before[k].side;
        // The course's move goes in first; the mate search below and ExerciseId both take it from
        // the front.
        step.accepted.push_back(EngineMove(diagram.solution[k], side));
        if (diagram.solution[k].mark == '#') {
            // The engine stands elsewhere by now, at the end of the line or after an earlier
            // trial, so the position must be restored before its legal moves are listed.
            before[k].Restore();
            for (const ExerciseMove& move : LegalMovesNow())
                if (move != step.accepted.front() && Mates(move, before[k]))
                    step.accepted.push_back(move);
        }
        for (const CourseDiagram::Alternative& alternative : diagram.alternatives) {
            if (2 * alternative.step != static_cast<int>(k)) continue;
            // The line with the alternative in place of the course's move must still hold.
            std::vector<CourseMove> rest(diagram.solution.begin() + k, diagram.solution.end());
            rest.front() = alternative.move;
            // Compared before anything is played: where the course's move is marked "#", an
            // alternative without that mark is refused at once.
            if (alternative.move.mark != diagram.solution[k].mark) {
                refuse(alternative.move.line, "\"также\" не решает задачу: ход \"" +
                                                  alternative.move.text +
                                                  "\" должен кончаться тем же, что и решение");
                continue;
            }
            // The program's replies and the learner's later moves are replayed unchanged after the
            // alternative, so one that makes any of them illegal or changes its mark is refused.
            std::vector<CourseError> line = PlayLine(diagram.file, before[k], rest);
            for (CourseError& error : line)
                error.message = "\"также\" не решает задачу: " + error.message;
            errors.insert(errors.end(), line.begin(), line.end());
            const ExerciseMove move = EngineMove(alternative.move, side);
            // A mating alternative may already be in the list from the search above, so duplicates
            // are left out.
            if (line.empty() &&
                std::find(step.accepted.begin(), step.accepted.end(), move) == step.accepted.end())
                step.accepted.push_back(move);
        }
        if (step.accepted.size() > MaxAcceptedMoves)
            refuse(diagram.solution[k].line,
                   "решений этого хода больше " + std::to_string(MaxAcceptedMoves));
        // For 3 half-moves, k = 0 has the reply at index 1, while k = 2 is the last move and has
        // none.
        step.hasReply = k + 1 < diagram.solution.size();
        if (step.hasReply) step.reply = EngineMove(diagram.solution[k + 1], 1 - side);
        exercise.steps.push_back(step);
    }
    if (exercise.steps.size() > MaxExerciseSteps)
        refuse(diagram.line,
               "в решении больше " + std::to_string(MaxExerciseSteps) + " ходов ученика");
    exercise.id = ExerciseId(start, exercise.steps);
    return exercise;
}
