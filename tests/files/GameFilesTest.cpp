// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading the three files of a game on the real main window: their bytes, the round
// trip, damaged and missing files, the file commands, and the automatic saves.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "engine/kestrune.h"
#include "files/GameFileCommands.h"
#include "files/LoadGameFiles.h"
#include "files/ReplaceFiles.h"
#include "files/SaveGameFiles.h"
#include "formats/PositionFile.h"
#include "formats/SavedPosition.h"
#include "game/CastlingFlags.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "game/TakeBackMove.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/game/GameFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Position.h"

namespace fs = std::filesystem;

namespace {

using namespace tavlorex::test;

// Drives saving and loading of whole games and compares what is on the board, in the globals and
// on disk. A typical test plays some half-moves, takes a SavedGame or GameView, saves into the
// test's folder, resets or changes the game, loads, and compares again. Answers to messages and
// dialogs are queued on user before the call that opens them, because that call does not return
// until they are answered. The options, the file names and the replace hook are global, so steps
// within a test depend on those before them.
void Play(const std::vector<std::pair<const char*, const char*>>& moves) {
    for (const auto& [from, to] : moves) PlayHalfMove(from, to);
}

// Everything a saved game holds, to compare a game before saving and after loading.
struct SavedGame {
    SavedPosition position;
    std::vector<std::string> records;
    std::vector<std::string> moveList;

    static SavedGame Take() {
        // Only the first How_Many_Steps records belong to the game; whatever lies beyond them is
        // left out so that it cannot upset a comparison.
        return {CapturePosition(),
                {StepRecords.begin(), StepRecords.begin() + How_Many_Steps},
                MoveListEntries()};
    }
    bool operator==(const SavedGame&) const = default;
};

class GameFilesTest : public GameFixture {};

TEST_F(GameFilesTest, ANewGameSavesEmptyNotationFiles) {
    ASSERT_TRUE(SaveGameFiles(InFolder("new.chp")));
    EXPECT_EQ(ReadBytes(InFolder("new.chr")), "");
    EXPECT_EQ(ReadBytes(InFolder("new.chn")), "");
    // The first three numbers are the half-moves played, the side to move with 1 for White, and
    // whether a piece is selected.
    EXPECT_TRUE(ReadBytes(InFolder("new.chp")).starts_with("0 1 0 "));
    // A successful save also makes the given name the name of the current game.
    EXPECT_EQ(GameFileNames[0], InFolder("new.chp"));
}

TEST_F(GameFilesTest, WritesOneRecordPerHalfMoveAndOneNotationLinePerMoveInCodePage1251) {
    Play({{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}});
    // Any extension is replaced by the three of the set, so this writes game.chp, game.chr and
    // game.chn.
    ASSERT_TRUE(SaveGameFiles(InFolder("game.old")));
    EXPECT_EQ(ReadBytes(InFolder("game.chr")),
              "52 36 -1 -1 -1 O\n12 28 -1 -1 -1 O\n62 45 -1 -1 -1 O\n");
    // 0xCA is the knight's letter in code page 1251, one byte where UTF-8 would take two. A move
    // where Black has not replied yet still gets its line.
    EXPECT_EQ(ReadBytes(InFolder("game.chn")), "1. e2-e4  e7-e5 \n2. \xCAg1-f3 \n");
    EXPECT_TRUE(ReadBytes(InFolder("game.chp")).starts_with("3 0 0 "));
    EXPECT_FALSE(fs::exists(InFolder("game.old")));
    // Remembers how many half-moves the last save held.
    EXPECT_EQ(SavedSteps, 3);
    PlayHalfMove("b8", "c6");
    ASSERT_TRUE(SaveGameFiles(InFolder("game.chp")));
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, "b8"
    // would be read as part of the number. Before "g1" no split is needed, as g is no hex digit.
    EXPECT_EQ(ReadBytes(InFolder("game.chn")), "1. e2-e4  e7-e5 \n2. \xCAg1-f3  \xCA"
                                               "b8-c6 \n");
}

TEST_F(GameFilesTest, ASavedGameLoadsBackWhole) {
    // Keeps the promotion on b8 from opening a dialog.
    Opt[AskPromotionWhite] = Opt[AskPromotionBlack] = 0;
    StartFrom("r3k2r/1P6/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1");
    // Covers what a plain move does not: en passant, castling by both sides, a promotion and the
    // capture of the promoted piece.
    Play({{"e5", "d6"}, {"e8", "g8"}, {"b7", "b8"}, {"f8", "b8"}, {"e1", "g1"}});
    // A piece selected when the game was saved is selected again after loading.
    ClearOurArray();
    // The square, its list of targets and NumbHfStep together make up a selection, so all three
    // are set by hand, as picking up the rook on b8 would leave them.
    START = SquareOf("b8");
    InitOurArray(CheckCorrect(START), START);
    NumbHfStep = 1;
    const SavedGame saved = SavedGame::Take();
    ASSERT_TRUE(SaveGameFiles(InFolder("round.chp")));

    // Clears the game, so that the equality below can come only from the files.
    ResetGame();
    ASSERT_TRUE(LoadGameFiles(InFolder("round.chp")));
    EXPECT_EQ(SavedGame::Take(), saved);
    EXPECT_EQ(SavedSteps, 5);
    EXPECT_EQ(GameFileNames[2], InFolder("round.chn"));

    // The loaded records take the game back to where it began.
    NumbHfStep = 0;
    while (How_Many_Steps > 0) ASSERT_TRUE(TakeBackHalfMove());
    // Castling rights and the en-passant square are back as well, although the game used them up.
    // This text has no move counters, so those are not compared.
    EXPECT_EQ(PositionFen(), "r3k2r/1P6/8/3pP3/8/8/8/R3K2R w KQkq d6");
    EXPECT_TRUE(MoveListEntries().empty());
}

TEST_F(GameFilesTest, AGameSavedAfterMateShowsTheSummaryWhenLoaded) {
    Play({{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}});
    // 3 is the value for mate, which makes loading open the summary.
    ASSERT_EQ(Check, 3);
    const SavedGame saved = SavedGame::Take();
    ASSERT_TRUE(SaveGameFiles(InFolder("mate.chp")));
    ResetGame();
    user.RunDialog(IDD_GAME_RESULT, [&saved](ui::test::DialogDriver& d) {
        // By the time the summary shows, the loaded game is already on the board whole.
        EXPECT_EQ(SavedGame::Take(), saved);
        EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(), "Черными объявлен мат на 2 ходу.");
        // OK goes on to a new game, so the loaded one has to be compared inside the dialog.
        d.Click(IDOK);
    });
    EXPECT_TRUE(LoadGameFiles(InFolder("mate.chp")));
    EXPECT_EQ(How_Many_Steps, 0);  // loaded, summed up and replaced by a new game
}

TEST_F(GameFilesTest, MissingNotationFilesAndTooLongGamesAreRefused) {
    Play({{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}});
    ASSERT_TRUE(SaveGameFiles(InFolder("three.chp")));
    ResetGame();
    // The state that each refused load below has to leave untouched.
    const GameView fresh = GameView::Take();

    // One less than the three half-moves saved.
    Opt[MaxHalfMoves] = 2;
    user.AnswerMessage(ui::AnswerOk,
                       "Число ходов в загружаемой партии больше установленного в настройках.");
    EXPECT_FALSE(LoadGameFiles(InFolder("three.chp")));
    // An empty string means no difference between the two views.
    EXPECT_EQ(fresh.DifferencesTo(GameView::Take()), "");

    Opt[MaxHalfMoves] = 3;  // exactly the limit loads
    EXPECT_TRUE(LoadGameFiles(InFolder("three.chp")));
    EXPECT_EQ(How_Many_Steps, 3);
    // Back to the state that fresh describes, after the load that succeeded.
    ResetGame();

    fs::remove(InFolder("three.chn"));
    user.AnswerMessage(ui::AnswerOk, "Отсутствуют файлы нотаций.Загрузка игры невозможна");
    EXPECT_FALSE(LoadGameFiles(InFolder("three.chp")));
    EXPECT_EQ(fresh.DifferencesTo(GameView::Take()), "");
    // A refused load does not take over the name of the files it was given.
    EXPECT_EQ(GameFileNames[0], "position.chp");
    EXPECT_EQ(user.Messages().back().icon, ui::Icon::Warning);
}

TEST_F(GameFilesTest, ADamagedFileIsRefusedAndTheGameStaysAsItWas) {
    Play({{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}});
    ASSERT_TRUE(SaveGameFiles(InFolder("sound.chp")));
    const std::string chp = ReadBytes(InFolder("sound.chp"));
    const std::string chr = ReadBytes(InFolder("sound.chr"));
    const std::string chn = ReadBytes(InFolder("sound.chn"));
    struct Damage {
        const char* what;
        // The file the message has to name, which need not be the one whose bytes differ. With
        // five half-moves written in the .chp, it is the .chr with its three records that is
        // reported.
        const char* file;  // which one is damaged
        std::string chp, chr, chn;
    };
    // The board begins on the second line with a8, whose rook is the single digit 8. Piece codes
    // end at 12.
    std::string badCode = chp;
    badCode.replace(badCode.find('\n') + 1, 1, "13");  // a8 holds no piece code 13
    // The case using this also adds a third notation line, so that five half-moves find enough
    // notation and only the records fall short.
    std::string moreMoves = chp;
    moreMoves.replace(0, 1, "5");  // five half-moves, three records
    // Flags and en-passant fields that disagree with the board.
    auto changed = [&chp](auto change) {
        SavedPosition p = *ParsePositionFile(chp);
        change(p);
        return FormatPositionFile(p);
    };
    // Puts the white king on d1 and the queen on e1 while the flags still say the king has not
    // moved.
    const std::string kingAway =
        changed([](SavedPosition& p) { std::swap(p.board[59], p.board[60]); });
    const std::string noRook = changed([](SavedPosition& p) { p.board[63] = 0; });
    // 45 is f3, where the knight stands; no pawn has just passed over it.
    const std::string targetNoPawn = changed([](SavedPosition& p) { p.taking1 = 45; });
    // Black to move, a black queen on e2 beside the white king: it would be taken.
    const std::string moverInCheck = changed([](SavedPosition& p) { p.board[52] = 10; });
    // Replaces the whole second record with its line end. The fifth field is the en-passant target
    // before the half-move: 20 is e6, behind Black's own pawns, while this half-move is Black's.
    std::string wrongSide = chr;
    wrongSide.replace(chr.find('\n') + 1, chr.find('\n', chr.find('\n') + 1) - chr.find('\n'),
                      "12 28 -1 -1 20 O\n");
    const Damage damages[] = {
        {"a king that never moved off its home square", "bad.chp", kingAway, chr, chn},
        {"a rook that never moved, missing", "bad.chp", noRook, chr, chn},
        {"an en-passant target without its pawn", "bad.chp", targetNoPawn, chr, chn},
        {"the king of the side that has moved in check", "bad.chp", moverInCheck, chr, chn},
        {"an en-passant target of the wrong side", "bad.chr", chp, wrongSide, chn},
        {"piece code 13", "bad.chp", badCode, chr, chn},
        {"cut short", "bad.chp", chp.substr(0, chp.size() / 2), chr, chn},
        {"more half-moves than records", "bad.chr", moreMoves, chr, chn + "3. \n"},
        {"a record that does not read", "bad.chr", chp,
         "52 36 -1 -1 -1 O\n12 28 x -1 -1 O\n62 45 -1 -1 -1 O\n", chn},
        {"an en-passant target before the first half-move with no pawn past it", "bad.chr", chp,
         "52 36 -1 -1 22 O\n" + chr.substr(chr.find('\n') + 1), chn},
        {"a record that reads but does not fit the board", "bad.chr", chp,
         "52 36 -1 -1 -1 O\n11 27 -1 -1 -1 O\n62 45 -1 -1 -1 O\n", chn},
        {"a square off the board", "bad.chr", chp,
         "52 36 -1 -1 -1 O\n12 99 -1 -1 -1 O\n62 45 -1 -1 -1 O\n", chn},
        {"a notation line short", "bad.chn", chp, chr, "1. e2-e4  e7-e5 \n"},
    };
    // The game on the board is a different one, and stays.
    PlayHalfMove("b8", "c6");
    // Taken after one more half-move, so the board differs from each file and a load that got
    // halfway would show.
    const GameView before = GameView::Take();
    for (const Damage& d : damages) {
        // All three files are written anew for each case, so damage from the one before does not
        // carry over.
        WriteBytes(InFolder("bad.chp"), d.chp);
        WriteBytes(InFolder("bad.chr"), d.chr);
        WriteBytes(InFolder("bad.chn"), d.chn);
        user.AnswerMessage(ui::AnswerOk,
                           "Файл " + InFolder(d.file) + " поврежден. Загрузка игры невозможна.");
        EXPECT_FALSE(LoadGameFiles(InFolder("bad.chp"))) << d.what;
        EXPECT_EQ(before.DifferencesTo(GameView::Take()), "") << d.what;
        // The name stays that of the last successful save.
        EXPECT_EQ(GameFileNames[0], InFolder("sound.chp")) << d.what;
    }
}

TEST_F(GameFilesTest, ALoadedSelectionHasOnlyLegalTargets) {
    ASSERT_TRUE(SaveGameFiles(InFolder("picked.chp")));
    // e2 selected, with e6 written in as its only target.
    std::istringstream in(ReadBytes(InFolder("picked.chp")));
    std::vector<std::string> numbers;
    for (std::string n; in >> n;) numbers.push_back(n);
    numbers[2] = "1";        // a piece is selected
    numbers[3] = "5";        // pawn targets
    numbers[4] = "52";       // on e2
    // Index 69 is the first slot after the header and the board.
    numbers[5 + 64] = "20";  // first target slot: e6
    std::string chp;
    for (const std::string& n : numbers) chp += n + " ";
    // Everything now stands on one line; reading the position does not depend on its line breaks.
    WriteBytes(InFolder("picked.chp"), chp);
    ASSERT_TRUE(LoadGameFiles(InFolder("picked.chp")));
    EXPECT_EQ(NumbHfStep, 1);
    std::vector<int> listed;
    // Slots with -1 are empty and are skipped.
    for (int slot = 0; slot < How_Many_Checking_Fields; ++slot)
        if (Array_Move_Figure[slot] != -1) listed.push_back(Array_Move_Figure[slot]);
    std::sort(listed.begin(), listed.end());
    // e4 and e3, the pawn's real moves. The e6 from the file is gone, so the targets are worked
    // out from the board and not taken as written.
    EXPECT_EQ(listed, (std::vector<int>{36, 44}));
}

TEST_F(GameFilesTest, HandEditedLineEndsStillLoad) {
    Play({{"e2", "e4"}, {"e7", "e5"}});
    const SavedGame saved = SavedGame::Take();
    ASSERT_TRUE(SaveGameFiles(InFolder("crlf.chp")));
    // Carriage returns before the line feeds, in both files that are read line by line.
    WriteBytes(InFolder("crlf.chr"), "52 36 -1 -1 -1 O\r\n12 28 -1 -1 -1 O\r\n");
    WriteBytes(InFolder("crlf.chn"), "1. e2-e4  e7-e5 \r\n");
    ResetGame();
    ASSERT_TRUE(LoadGameFiles(InFolder("crlf.chp")));
    EXPECT_EQ(SavedGame::Take(), saved);
}

TEST_F(GameFilesTest, ASaveThatCannotBeWrittenIsAbandonedAndTheGameGoesOn) {
    Play({{"e2", "e4"}});
    ASSERT_TRUE(SaveGameFiles(InFolder("kept.chp")));
    const std::string kept = ReadBytes(InFolder("kept.chp"));
    PlayHalfMove("e7", "e5");
    const GameView before = GameView::Take();
    const std::string unreachable = InFolder("no-such-folder/game.chp");
    // Retry fails for the same reason and asks again, Cancel gives up, and OK closes the notice
    // that nothing was saved.
    user.AnswerMessage(ui::AnswerRetry).AnswerMessage(ui::AnswerCancel).AnswerMessage(ui::AnswerOk);
    EXPECT_FALSE(SaveGameFiles(unreachable));
    ASSERT_EQ(user.Messages().size(), 3u);
    EXPECT_EQ(user.Messages()[0].buttons, ui::Buttons::RetryCancel);
    EXPECT_NE(user.Messages()[0].text.find("no-such-folder"), std::string::npos);
    EXPECT_EQ(user.Messages()[2].title, "Внимание!");
    EXPECT_EQ(user.Messages()[2].text, "Позиция не сохранена.") << "there were no files before";
    EXPECT_EQ(before.DifferencesTo(GameView::Take()), "");
    EXPECT_EQ(GameFileNames[0], InFolder("kept.chp"));
    // Still the count of the last good save, though two half-moves are on the board; otherwise the
    // game would pass for saved.
    EXPECT_EQ(SavedSteps, 1);
    EXPECT_EQ(ReadBytes(InFolder("kept.chp")), kept);
}

TEST_F(GameFilesTest, SavingOverAGameAsksFirstWhenTheSettingsSaySo) {
    ASSERT_TRUE(SaveGameFiles(InFolder("old.chp")));
    const std::string oldPosition = ReadBytes(InFolder("old.chp"));
    // The new game differs from the saved one, so the bytes of old.chp tell whether it was
    // overwritten.
    ResetGame();
    Play({{"d2", "d4"}});
    Opt[AskOverwriteGame] = 1;
    const char* question = "Партия с таким именем уже существует. Перезаписать?";

    // No: the dialog again; Cancel: nothing saved.
    user.AnswerSaveFile(InFolder("old.chp"))
        .AnswerMessage(ui::AnswerNo, question)
        .AnswerSaveFile(InFolder("old.chp"))
        .AnswerMessage(ui::AnswerCancel, question);
    EXPECT_FALSE(SaveGameCommand());
    EXPECT_EQ(ReadBytes(InFolder("old.chp")), oldPosition);
    EXPECT_EQ(user.Messages()[0].title, "Внимание");
    EXPECT_EQ(user.Messages()[0].buttons, ui::Buttons::YesNoCancel);
    const ui::FileDialogOptions& options = user.FileDialogs()[0].options;
    EXPECT_EQ(options.filter, "Позиции игры Chess(*.chp)|*.chp|");
    EXPECT_EQ(options.defaultExtension, ".chp");
    // The dialog offers the current name, which the reset put back to the default.
    EXPECT_EQ(options.initialName, "position.chp");

    // A name whose position file exists counts as the same game.
    user.AnswerSaveFile(InFolder("old.bak")).AnswerMessage(ui::AnswerYes, question);
    EXPECT_TRUE(SaveGameCommand());
    EXPECT_NE(ReadBytes(InFolder("old.chp")), oldPosition);

    // With the setting off no answer is queued, since no question may come.
    Opt[AskOverwriteGame] = 0;
    PlayHalfMove("d7", "d5");
    user.AnswerSaveFile(InFolder("old.chp"));
    EXPECT_TRUE(SaveGameCommand());
    EXPECT_EQ(SavedSteps, 2);

    // An empty answer stands for a cancelled dialog.
    user.AnswerSaveFile(std::nullopt);
    EXPECT_FALSE(SaveGameCommand());
}

TEST_F(GameFilesTest, LoadingByTheMenuAsksAboutTheGameOnTheBoardFirst) {
    Play({{"e2", "e4"}, {"c7", "c5"}});
    ASSERT_TRUE(SaveGameFiles(InFolder("sicilian.chp")));
    const SavedGame saved = SavedGame::Take();
    // Leaves the board one half-move ahead of its files, which is what brings up the question
    // about saving.
    PlayHalfMove("g1", "f3");
    // Yes saves the game on the board first; then the new game, then the open dialog.
    user.AnswerMessage(ui::AnswerYes, "Позиция на доске не сохранена.Сохранить позицию?")
        .AnswerSaveFile(InFolder("three.chp"))
        .AnswerOpenFile(InFolder("sicilian.chp"));
    ui::test::SendCommand(*window, ID_LOAD_GAME);
    EXPECT_EQ(SavedGame::Take(), saved);
    // The second dialog is the one for opening. It offers the default name because the new game
    // has begun by then.
    EXPECT_EQ(user.FileDialogs()[1].options.initialName, "position.chp");
    EXPECT_TRUE(fs::exists(InFolder("three.chn")));
    EXPECT_EQ(window->Title(), "Tavlorex - sicilian");

    // Cancel in the open dialog keeps the new game.
    user.AnswerOpenFile(std::nullopt);
    // The game just loaded counts as saved, so no question comes first. The new game still starts
    // before the dialog, and cancelling leaves it on the board with no half-moves.
    ui::test::SendCommand(*window, ID_LOAD_GAME);
    EXPECT_EQ(How_Many_Steps, 0);
}

TEST_F(GameFilesTest, TheGameIsSavedEveryFewHalfMovesWhenTheSettingsSaySo) {
    Opt[AutosaveGame] = 1;
    // Every second half-move saves, so the first leaves no file and the second writes one under
    // the default name.
    Opt[AutosaveInterval] = 2;
    auto click = [this](const char* square) {
        const int s = SquareOf(square);
        // The board begins at pixel 45 with squares 40 wide, and 20 more reaches the middle: e2 is
        // 52, column 4 and row 6, so the click lands at 225, 305.
        ui::test::ClickAt(*window, 45 + 40 * (s % 8) + 20, 45 + 40 * (s / 8) + 20);
    };
    click("e2");
    click("e4");
    EXPECT_FALSE(fs::exists(InFolder("position.chp")));
    click("e7");
    click("e5");
    // Two half-moves, White to move, nothing selected.
    EXPECT_TRUE(ReadBytes(InFolder("position.chp")).starts_with("2 1 0 "));
    EXPECT_EQ(SavedSteps, 2);
}

TEST_F(GameFilesTest, AGameSavedUnderItsNameComesBackUnderItsName) {
    Play({{"e2", "e4"}});
    ASSERT_TRUE(SaveGameFiles(InFolder("mine.chp")));
    PlayHalfMove("e7", "e5");
    // Saves over the current name without a dialog, so no answer is queued.
    ASSERT_TRUE(SaveGameUnderItsName());
    const SavedGame saved = SavedGame::Take();
    // What happens to the board meanwhile (the tutorial's diagrams) does not matter.
    StartFrom("4k3/8/8/8/8/8/8/4K3 w - - 0 30");
    ASSERT_TRUE(LoadGameUnderItsName());
    EXPECT_EQ(SavedGame::Take(), saved);
    EXPECT_EQ(GameFileNames[0], InFolder("mine.chp"));
}

TEST_F(GameFilesTest, TheGameIsSavedAtExitWhenTheSettingsSaySo) {
    Opt[SavePositionOnExit] = 1;
    Play({{"e2", "e4"}});
    // Answering No declines only the save the user is asked about; the setting still writes the
    // game under its default name.
    user.AnswerMessage(ui::AnswerNo, "Позиция на доске не сохранена.Сохранить позицию?");
    ui::test::SendCommand(*window, ID_EXIT);
    EXPECT_EQ(ReadBytes(InFolder("position.chr")), "52 36 -1 -1 -1 O\n");
}

// Lets a hook break off a save at a chosen step, without being mistaken for another error.
struct Stop {};

// A save stopped between its renames, as a crash would stop it, loads as the whole new game.
TEST_F(GameFilesTest, AnInterruptedSaveLoadsAsTheWholeNewGame) {
    Play({{"e2", "e4"}});
    ASSERT_TRUE(SaveGameFiles(InFolder("set.chp")));
    Play({{"e7", "e5"}, {"g1", "f3"}});
    const SavedGame newer = SavedGame::Take();
    // Stops just after the first rename, when one file of the set is new and the others are still
    // old.
    SetReplaceStepHook([](ReplaceStep step, int index) {
        if (step == ReplaceStep::FileRenamed && index == 0) throw Stop{};
    });
    EXPECT_THROW(SaveGameFiles(InFolder("set.chp")), Stop);
    // Must come before the next save, which would otherwise be stopped as well.
    SetReplaceStepHook({});
    ResetGame();
    ASSERT_TRUE(LoadGameFiles(InFolder("set.chp")));
    EXPECT_EQ(SavedGame::Take(), newer);
}

// A start position without a king or rook on its home square offers no castling with it.
TEST_F(GameFilesTest, TheStartPositionSetsTheFlagsFromTheHomeSquares) {
    // Odd codes are White's pieces, even ones Black's. In the last row the king, 11, stands on d1
    // and h1 is empty, while the rook, 7, is on a1. Black's row is complete.
    WriteBytes(InFolder("source.chs"),
               "8 6 4 10 12 4 6 8\n2 2 2 2 2 2 2 2\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n"
               "0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n1 1 1 1 1 1 1 1\n7 5 3 11 0 3 5 0\n");
    // Starting a new game is what reads the start position and sets the flags from it.
    ResetGame();
    // Index 0 of the king flags is White's. Index 0 of the rook flags is the missing one on h1 and
    // index 1 the one on a1, where -1 means it has not moved.
    EXPECT_EQ(King_Flag[0], kMovedBeforeTheGame);
    EXPECT_EQ(Rook_Flag[0], kMovedBeforeTheGame);
    EXPECT_EQ(Rook_Flag[1], -1);
    EXPECT_EQ(King_Flag[1], -1);
    ASSERT_TRUE(SaveGameFiles(InFolder("start.chp")));
    // Loading refuses flags that disagree with the board, so this also checks the flags that were
    // set above.
    EXPECT_TRUE(LoadGameFiles(InFolder("start.chp")));
}

// Any name that can be opened can be saved: 251 bytes, as the folder allows.
TEST_F(GameFilesTest, AGameUnderTheLongestNamesSavesAndLoads) {
    Play({{"e2", "e4"}, {"e7", "e5"}});
    const SavedGame game = SavedGame::Take();
    // 247 letters and the four of the extension make the 251 bytes.
    const std::string name = InFolder(std::string(247, 'x') + ".chp");
    ASSERT_TRUE(SaveGameFiles(name));
    ResetGame();
    ASSERT_TRUE(LoadGameFiles(name));
    EXPECT_EQ(SavedGame::Take(), game);
}

// Pipes and oversized files are refused at once, each with what is wrong.
TEST_F(GameFilesTest, APipeOrAnOversizedFileIsRefusedWithoutWaiting) {
    Play({{"e2", "e4"}});
    ASSERT_TRUE(SaveGameFiles(InFolder("odd.chp")));
    ResetGame();
    const GameView fresh = GameView::Take();
    fs::remove(InFolder("odd.chn"));
    // Opening a pipe for reading normally waits for a writer, and there is none here: a loader
    // that opened it without care would hang the test.
    ASSERT_EQ(::mkfifo(InFolder("odd.chn").c_str(), 0600), 0);
    user.AnswerMessage(ui::AnswerOk, "Файл " + InFolder("odd.chn") +
                                         " не является обычным файлом. Загрузка игры невозможна.");
    EXPECT_FALSE(LoadGameFiles(InFolder("odd.chp")));
    // The pipe gives way to an ordinary file, so that the next refusal can only be about the size.
    fs::remove(InFolder("odd.chn"));
    WriteBytes(InFolder("odd.chn"), "");
    // Begins like a position file and is then padded with 2 MiB of spaces, so it is the length
    // that counts against it.
    WriteBytes(InFolder("odd.chp"), "1 " + std::string(2 << 20, ' '));
    user.AnswerMessage(ui::AnswerOk,
                       "Файл " + InFolder("odd.chp") +
                           " слишком велик для файла партии. Загрузка игры невозможна.");
    EXPECT_FALSE(LoadGameFiles(InFolder("odd.chp")));
    EXPECT_EQ(fresh.DifferencesTo(GameView::Take()), "");
}

// A take-back that leaves the last move without an entry (its entry held only Black's half-move,
// as a damaged notation file may): a reload shows the same list, without an empty entry.
TEST_F(GameFilesTest, ATakeBackThatEmptiesTheLastEntryReloadsWithoutAnEmptyOne) {
    Play({{"e2", "e4"}, {"e7", "e5"}});
    ASSERT_TRUE(SaveGameFiles(InFolder("odd.chp")));
    // One line for the one move, as the count requires, but without White's half.
    WriteBytes(InFolder("odd.chn"), "e7-e5\n");
    ASSERT_TRUE(LoadGameFiles(InFolder("odd.chp")));
    // Takes back e7-e5, which was all the entry held. White's half-move remains in the game with
    // nothing in the list to show it.
    ASSERT_TRUE(TakeBackHalfMove());
    const std::vector<std::string> entries = MoveListEntries();
    EXPECT_TRUE(entries.empty());
    // The saved set now has one half-move and no text for it, and it has to load again all the
    // same.
    ASSERT_TRUE(SaveGameFiles(InFolder("odd.chp")));
    ResetGame();
    ASSERT_TRUE(LoadGameFiles(InFolder("odd.chp")));
    EXPECT_EQ(MoveListEntries(), entries);
}

// Every byte a notation line may hold comes back, 0x98 among them.
TEST_F(GameFilesTest, EveryNotationByteComesBack) {
    Play({{"e2", "e4"}});
    ASSERT_TRUE(SaveGameFiles(InFolder("bytes.chp")));
    // 0x98 has no character assigned in code page 1251, so a plain conversion to Unicode and back
    // could lose it.
    const std::string line = "1. e2-e4 \x98\x81\xFF";
    WriteBytes(InFolder("bytes.chn"), line + "\n");
    ASSERT_TRUE(LoadGameFiles(InFolder("bytes.chp")));
    ASSERT_TRUE(SaveGameFiles(InFolder("again.chp")));
    // The line has gone through one load and one save under another name, and must match byte for
    // byte.
    EXPECT_EQ(ReadBytes(InFolder("again.chn")), line + "\n");
}

}  // namespace
