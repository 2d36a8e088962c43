// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise file: what the compiler writes reads back the same, and every damage the format
// can suffer is refused with a reason, the exercises then empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/ExerciseFile.h"

namespace {

// Builds the two exercises that the tests encode, parse and damage. The round trip compares them
// field by field, and the shortened and damaged files are made from their encoded bytes. The
// offsets further down are counted by hand from the first exercise, so changing its hint or its
// moves shifts them. The second exercise keeps most defaults, and its lesson comes after the
// first's because the reader insists on that order.
std::vector<Exercise> TwoExercises() {
    Exercise mate;
    mate.lesson = 2;
    mate.diagram = 1;
    mate.id = 0xA1B2C3D4u;
    mate.sideToMove = 0;
    mate.castling = 9;
    mate.enPassant = 44;
    mate.hint = "\xcf\xee\xe4\xf1\xea\xe0\xe7\xea\xe0";  // "Подсказка" in code page 1251
    mate.steps = {{{{52, 36, 0}, {52, 44, 0}}, true, {12, 28, 0}}, {{{8, 0, 5}}, false, {}}};
    Exercise line;
    line.lesson = 3;
    line.steps = {{{{62, 45, 0}}, false, {}}};
    return {mate, line};
}

bool Same(const Exercise& a, const Exercise& b) {
    if (a.lesson != b.lesson || a.diagram != b.diagram || a.id != b.id ||
        a.sideToMove != b.sideToMove || a.castling != b.castling || a.enPassant != b.enPassant ||
        a.hint != b.hint || a.steps.size() != b.steps.size())
        return false;
    // The sizes were found equal above, so one index serves both lists.
    for (std::size_t s = 0; s < a.steps.size(); ++s)
        if (a.steps[s].accepted != b.steps[s].accepted ||
            a.steps[s].hasReply != b.steps[s].hasReply ||
            (a.steps[s].hasReply && !(a.steps[s].reply == b.steps[s].reply)))
            return false;
    return true;
}

TEST(ExerciseFile, WhatIsWrittenReadsBackTheSame) {
    const std::vector<Exercise> written = TwoExercises();
    std::vector<Exercise> read;
    ASSERT_EQ(ParseExerciseFile(EncodeExerciseFile(written), read), "");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(Same(read[0], written[0]));
    EXPECT_TRUE(Same(read[1], written[1]));

    // read still holds the two exercises from before, so this also shows that parsing a file with
    // none clears the list.
    ASSERT_EQ(ParseExerciseFile(EncodeExerciseFile({}), read), "");
    EXPECT_TRUE(read.empty());
}

TEST(ExerciseFile, EveryShortenedFileIsRefused) {
    const std::string bytes = EncodeExerciseFile(TwoExercises());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // Starts with one exercise, so an empty list afterwards proves that the parser cleared it.
        std::vector<Exercise> read(1);
        EXPECT_NE(ParseExerciseFile(bytes.substr(0, length), read), "") << length;
        EXPECT_TRUE(read.empty()) << length;
    }
}

// Byte offsets in the file of TwoExercises(): header 7, then the first exercise.
constexpr std::size_t Side = 7 + 8, Castling = Side + 1, EnPassant = Side + 2;
// After the three single-byte fields come 2 bytes and the hint's 9 characters: 15 + 3 + 2 + 9 puts
// the step count at byte 29 and the first step's count of accepted moves at 30.
constexpr std::size_t Steps = Side + 3 + 2 + 9, FirstAccepted = Steps + 1;
// The first step accepts two moves of three bytes each (from, to, promotion), so its reply count
// is at 31 + 6 = 37.
constexpr std::size_t FirstMove = FirstAccepted + 1, FirstReplyCount = FirstMove + 6;
// Past the reply count and its move (4), the second step's count (1) and its only move (3): byte
// 45. The second exercise begins at 46.
constexpr std::size_t SecondReplyCount = FirstReplyCount + 4 + 1 + 3;

struct Damage {
    const char* what;
    std::size_t offset;
    unsigned char byte;
    const char* reason;  // a part of the message
};

TEST(ExerciseFile, DamagedFieldsAreRefusedWithTheirReason) {
    // Each row turns one valid byte into one the reader must refuse. The move onto its own square
    // sets the target to 52, where that move starts; the last row turns the second exercise's
    // lesson from 3 into 1, below the first one's 2.
    const std::vector<Damage> damages = {
        {"magic", 0, 'X', "не файл задач"},
        {"version", 4, 2, "версия"},
        {"side to move", Side, 2, "очередь хода"},
        {"castling", Castling, 16, "рокировку"},
        {"en-passant square", EnPassant, 64, "на проходе"},
        {"no steps", Steps, 0, "шагов"},
        {"too many steps", Steps, MaxExerciseSteps + 1, "шагов"},
        {"no accepted move", FirstAccepted, 0, "решений"},
        {"square off the board", FirstMove, 64, "неверными полями"},
        {"a move onto its own square", FirstMove + 1, 52, "неверными полями"},
        {"promotion piece", FirstMove + 2, 6, "превращения"},
        {"two replies", FirstReplyCount, 2, "больше одного ответа"},
        {"no reply before the next step", FirstReplyCount, 0, "ответ программы"},
        {"a reply after the last step", SecondReplyCount, 1, "ответ программы"},
        {"second exercise before the first", SecondReplyCount + 1, 1, "не по порядку"},
    };
    const std::string sound = EncodeExerciseFile(TwoExercises());
    for (const Damage& damage : damages) {
        // A fresh copy each time, so damages do not add up and the reason belongs to this byte
        // alone.
        std::string bytes = sound;
        ASSERT_LT(damage.offset, bytes.size()) << damage.what;
        bytes[damage.offset] = static_cast<char>(damage.byte);
        std::vector<Exercise> read;
        const std::string fault = ParseExerciseFile(bytes, read);
        // Only a part of the message is compared, so the wording around it is free to change. A
        // file accepted by mistake gives an empty message and fails here too.
        EXPECT_NE(fault.find(damage.reason), std::string::npos) << damage.what << ": " << fault;
        EXPECT_TRUE(read.empty()) << damage.what;
    }
    std::vector<Exercise> read;
    // Appended as a character, the zero adds one byte; as the string literal "\0" it would add
    // nothing.
    EXPECT_NE(ParseExerciseFile(sound + '\0', read).find("лишние байты"), std::string::npos);
}

}  // namespace
