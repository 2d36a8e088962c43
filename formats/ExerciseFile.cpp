// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ExerciseFile.h"

#include <utility>

#include "formats/LittleEndian.h"

namespace {

// Writes the course exercises as one little-endian byte string and reads such bytes back with a
// check on every count and square. The encoder and the parser walk the same field order, so a
// change to one must be made in the other and calls for a new Version. The read helpers return an
// empty string for success or a Russian fault text, which ParseExerciseFile passes on with the
// exercise's number. Only the form is checked here; whether a move is legal on its board is not.
constexpr std::string_view Magic = "TVEX";
constexpr int Version = 1;
constexpr int NoSquare = 255;

void AppendMove(std::string& bytes, const ExerciseMove& move) {
    bytes += static_cast<char>(move.from);
    bytes += static_cast<char>(move.to);
    bytes += static_cast<char>(move.promotion);
}

// Reads one move; an empty string when it is sound.
std::string ReadMove(LittleEndianReader& in, ExerciseMove& move) {
    std::uint8_t from, to, promotion;
    if (!in.Read(from) || !in.Read(to) || !in.Read(promotion)) return "файл обрывается";
    // All three bytes are read before any is judged, and `move` is set only once they pass.
    if (from > 63 || to > 63 || from == to) return "ход с неверными полями";
    // Accepts 0 and 2 to 5; a pawn cannot stay a pawn (1) or become a king (6).
    if (promotion != 0 && (promotion < 2 || promotion > 5)) return "неизвестная фигура превращения";
    move = {from, to, promotion};
    return {};
}

// Fills `exercise` as it reads, so after a fault it is left half filled and the caller must
// discard it.
std::string ReadExercise(LittleEndianReader& in, Exercise& exercise) {
    const std::string truncated = "файл обрывается";
    std::uint16_t lesson, diagram, hintLength;
    std::uint32_t id;
    std::uint8_t side, castling, enPassant, steps;
    if (!in.Read(lesson) || !in.Read(diagram) || !in.Read(id) || !in.Read(side) ||
        !in.Read(castling) || !in.Read(enPassant) || !in.Read(hintLength))
        return truncated;
    if (side > 1) return "очередь хода не 0 и не 1";
    if (castling > 15) return "неизвестные права на рокировку";
    if (enPassant != NoSquare && enPassant > 63) return "поле взятия на проходе вне доски";
    // The length is tested before the hint bytes are taken, so an oversized hint is reported as
    // such even when the data is also cut short.
    if (hintLength > MaxHintLength) return "подсказка длиннее " + std::to_string(MaxHintLength);
    exercise.lesson = lesson;
    exercise.diagram = diagram;
    exercise.id = id;
    exercise.sideToMove = side;
    exercise.castling = castling;
    // The file's 255 becomes the -1 that the program uses for no target; the encoder does the
    // reverse.
    exercise.enPassant = enPassant == NoSquare ? -1 : enPassant;
    if (!in.Take(hintLength, exercise.hint)) return truncated;

    if (!in.Read(steps)) return truncated;
    if (steps < 1 || steps > MaxExerciseSteps) return "число шагов задачи вне пределов";
    exercise.steps.resize(steps);
    for (int s = 0; s < steps; ++s) {
        ExerciseStep& step = exercise.steps[s];
        std::uint8_t accepted, replies;
        if (!in.Read(accepted)) return truncated;
        if (accepted < 1 || accepted > MaxAcceptedMoves) return "число решений шага вне пределов";
        step.accepted.resize(accepted);
        for (ExerciseMove& move : step.accepted)
            if (std::string fault = ReadMove(in, move); !fault.empty()) return fault;
        if (!in.Read(replies)) return truncated;
        if (replies > 1) return "у шага больше одного ответа";
        // Each step but the last needs a reply, and the last must have none: with three steps the
        // reply counts have to be 1, 1, 0.
        if ((replies == 1) != (s + 1 < steps))
            return "ответ программы не там, где продолжается решение";
        step.hasReply = replies == 1;
        if (step.hasReply)
            if (std::string fault = ReadMove(in, step.reply); !fault.empty()) return fault;
    }
    return {};
}

}  // namespace

// Checks nothing: counts and squares are narrowed to the width of their fields, so the caller must
// keep to the limits that the parser enforces. More than 65535 exercises, for instance, would not
// fit the u16 count.
std::string EncodeExerciseFile(const std::vector<Exercise>& exercises) {
    std::string bytes(Magic);
    bytes += static_cast<char>(Version);
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(exercises.size()));
    for (const Exercise& exercise : exercises) {
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(exercise.lesson));
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(exercise.diagram));
        AppendLittleEndian(bytes, exercise.id);
        bytes += static_cast<char>(exercise.sideToMove);
        bytes += static_cast<char>(exercise.castling);
        bytes += static_cast<char>(exercise.enPassant < 0 ? NoSquare : exercise.enPassant);
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(exercise.hint.size()));
        bytes += exercise.hint;
        bytes += static_cast<char>(exercise.steps.size());
        for (const ExerciseStep& step : exercise.steps) {
            bytes += static_cast<char>(step.accepted.size());
            for (const ExerciseMove& move : step.accepted) AppendMove(bytes, move);
            bytes += static_cast<char>(step.hasReply);
            if (step.hasReply) AppendMove(bytes, step.reply);
        }
    }
    return bytes;
}

// Reads into a local list and hands it over only after the last check, so the caller's list stays
// empty on any fault.
std::string ParseExerciseFile(std::string_view bytes, std::vector<Exercise>& exercises) {
    exercises.clear();
    LittleEndianReader in(bytes);
    std::string magic;
    std::uint8_t version;
    std::uint16_t count;
    if (!in.Take(Magic.size(), magic) || magic != Magic) return "это не файл задач курса";
    if (!in.Read(version) || version != Version) return "неизвестная версия файла задач";
    if (!in.Read(count)) return "файл обрывается";

    std::vector<Exercise> read(count);
    for (int k = 0; k < count; ++k) {
        // Exercises are counted from 1 in the messages, while `k` starts at 0.
        if (std::string fault = ReadExercise(in, read[k]); !fault.empty())
            return fault + " (задача " + std::to_string(k + 1) + ")";
        // Pairs compare by lesson first, then by diagram: (1, 0) may follow (0, 7), but a second
        // (0, 7) or a (0, 6) may not. This one test refuses both duplicates and wrong order.
        if (k > 0 && std::make_pair(read[k].lesson, read[k].diagram) <=
                         std::make_pair(read[k - 1].lesson, read[k - 1].diagram))
            return "задачи не по порядку диаграмм (задача " + std::to_string(k + 1) + ")";
    }
    if (!in.AtEnd()) return "лишние байты после последней задачи";
    exercises = std::move(read);
    return {};
}
