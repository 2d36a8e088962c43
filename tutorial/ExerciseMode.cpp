// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/ExerciseMode.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engine/kestrune.h"
#include "formats/Cp1251.h"
#include "formats/ExerciseFile.h"
#include "formats/ExercisePosition.h"
#include "formats/MoveKind.h"
#include "formats/Notation.h"
#include "formats/TutorialLineBreaker.h"
#include "game/BoardClick.h"
#include "game/CPromotionDlg.h"
#include "game/GameState.h"
#include "game/PromotionChoice.h"
#include "platform/MessageBox.h"
#include "res/resource.h"
#include "tutorial/ExerciseProgress.h"
#include "tutorial/TutorialIndex.h"
#include "tutorial/TutorialMode.h"
#include "window/MainWindow.h"

namespace {

// Runs a course diagram as a playable exercise on the shared board. LoadTutorialExercises fills
// the list; ShowPageExercise picks the page's entry, copies the start position from Chess_Board
// and test-plays the line. Clicks then pass through TutorialBoardClick to TryMove, which compares
// each move with the step awaited and plays the reply. StartCurrent resets step, over, hintShown
// and selected together. current points into exercises, so it must be null before that list is
// refilled.
constexpr std::streamsize MaxExerciseFileSize = 16 << 20;

std::vector<Exercise> exercises;
std::set<std::uint32_t> solved;

// The exercise on the board.
const Exercise* current = nullptr;
// Copied from the board when the page opens, because playing moves alters Chess_Board; a restart
// rebuilds the position from this copy.
std::vector<DiagramPiece> startPieces;
std::size_t step = 0;  // the learner's move awaited
bool over = false;     // solved or its solution shown: the board waits for "Заново"
bool hintShown = false;
int selected = -1;  // the learner's piece whose targets are framed

void ReportDamagedFile(const std::string& fault) {
    ui::ShowMessage(std::string("Файл ") + ExerciseFileName + " поврежден: " + fault +
                        ".\nЗадачи курса недоступны, уроки и диаграммы открываются как обычно.",
                    "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
}

void ShowControls(bool show) {
    if (!MainWnd) return;
    MainWnd->GetControl(IDC_EXERCISE_STATUS).Show(show);
    MainWnd->GetControl(IDC_SHOW_SOLUTION).Show(show);
}

void SetStatus(const std::string& text) {
    if (MainWnd) MainWnd->GetEdit(IDC_EXERCISE_STATUS).SetText(text);
}

// Adds a text below the diagram's commentary, in the tutorial's lines, and brings it into view.
void AppendToCommentary(const std::string& cp1251) {
    if (!MainWnd) return;
    TutorialLineBreaker breaker;
    // Code page 1251 puts Russian letters above 127, which would be negative where char is signed.
    for (char c : cp1251) breaker.Add(static_cast<unsigned char>(c));
    ui::ListBox box = MainWnd->GetListBox(IDC_DIAGRAM_TEXT);
    box.AddString("");
    for (const std::string& line : breaker.Finish()) box.AddString(line);
    box.SetCurSel(box.GetCount() - 1);
}

std::string SideName(int side) { return side ? "белые" : "черные"; }

// Reads the piece from the board, so it must be called before the move is played. Codes 1 and 2
// are the pawns. Both edge rows are accepted for either colour, since a pawn cannot move back to
// the row behind it.
bool IsPawnToLastRank(int from, int to) {
    const int code = Chess_Board[from];
    return (code == 1 || code == 2) && (to / 8 == 0 || to / 8 == 7);
}

// Plays the move and returns it as the move list writes it ("Лh1-h8 x").
std::string PlayAndName(const ExerciseMove& move) {
    // The piece, the capture and the kind of move are worked out before PlayExerciseMove, which
    // changes the squares they are read from.
    const int code = Chess_Board[move.from];
    const bool pawn = code == 1 || code == 2;
    // A pawn that changes file onto an empty square can only be capturing en passant.
    const bool enPassant = pawn && move.from % 8 != move.to % 8 && Chess_Board[move.to] == 0;
    int captured = Chess_Board[move.to] != 0 ? Chess_Board[move.to] : -1;
    int kind = OrdinaryMove;
    if (move.promotion) kind = PromotionMove;
    if (enPassant) {
        kind = EnPassantCapture;
        // The captured pawn is not on the target square, so its code is derived: 3 - 1 = 2 and 3 -
        // 2 = 1, the pawn of the other colour.
        captured = 3 - code;
    }
    // Only castling moves a king two squares: from file 4 to file 6 is short, from file 4 to file
    // 2 is long.
    if ((code == 11 || code == 12) && move.to - move.from == 2) kind = ShortCastling;
    if ((code == 11 || code == 12) && move.from - move.to == 2) kind = LongCastling;
    PlayExerciseMove(move);
    // Asked after the move, so that check or mate is judged in the position the move produced.
    const PositionStatus status = StatusNow();
    const int mark = status == PositionStatus::Mate    ? StatusCheckmate
                     : status == PositionStatus::Check ? StatusCheck
                                                       : StatusInPlay;
    // The last argument is read after the move, unlike code, so it is whatever now stands on the
    // target square.
    std::string text = MoveText(move.from, move.to, kind, mark, captured, Chess_Board[move.to]);
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// TutorialBoardClick reads the same array as the list of targets. Callers leave selected at -1, so
// the two squares framed here are not taken for targets on the next click.
void FrameMove(const ExerciseMove& move) {
    ClearOurArray();
    Array_Move_Figure[0] = move.from;
    Array_Move_Figure[1] = move.to;
}

void SetUpStart() {
    SetUpExercisePosition(startPieces, current->sideToMove, current->castling, current->enPassant);
}

// Whether the course's line can be played on the diagram's pieces.
bool LineFitsStart() {
    // The trial run leaves the board wherever the line ended or failed, so the caller has to set
    // the start up again in either case.
    SetUpStart();
    for (const ExerciseStep& each : current->steps) {
        // The first accepted move stands for the step, as it does in ShowExerciseSolution.
        if (!IsLegalExerciseMove(each.accepted.front())) return false;
        PlayExerciseMove(each.accepted.front());
        if (!each.hasReply) break;
        if (!IsLegalExerciseMove(each.reply)) return false;
        PlayExerciseMove(each.reply);
    }
    return true;
}

// Does not redraw; callers do that once they have finished with the board and its frames.
void StartCurrent() {
    SetUpStart();
    step = 0;
    over = false;
    hintShown = false;
    selected = -1;
    const bool done = solved.count(current->id) != 0;
    SetStatus(std::string(done ? "Задача уже решена. " : "") +
              "Ваш ход: " + SideName(current->sideToMove) + ".");
    if (MainWnd) MainWnd->GetButton(IDC_SHOW_SOLUTION).SetText("Показать решение");
    ShowControls(true);
}

// Setting over blocks further board clicks and turns the solution button into a restart, which is
// why its caption changes here.
void Finish(const std::string& status) {
    over = true;
    selected = -1;
    SetStatus(status);
    if (MainWnd) MainWnd->GetButton(IDC_SHOW_SOLUTION).SetText("Заново");
}

void Solved() {
    // Must come before ShowLessonCounter, whose text counts the ids in solved.
    StoreSolvedExercise(solved, current->id);
    Finish("Отлично! Задача решена.");
    ShowLessonCounter();
}

// The move is compared with the accepted ones before it is played, so a wrong try leaves the
// pieces where they were and the same step awaited.
void TryMove(int from, int to) {
    ExerciseMove move{from, to, 0};
    if (IsPawnToLastRank(from, to)) {
        // A typed move names its piece; otherwise the learner is asked.
        if (TypedPromotion != kNoPromotion) {
            // Typed and chosen pieces share one numbering, shifted by 2 to that of ExerciseMove,
            // where 0 means no promotion.
            move.promotion = TypedPromotion + 2;
        } else {
            RunPromotionDialog(BlackOrWhite);
            move.promotion = PromotionChoice + 2;
        }
    }
    selected = -1;
    const ExerciseStep& expected = current->steps[step];
    if (std::find(expected.accepted.begin(), expected.accepted.end(), move) ==
        expected.accepted.end()) {
        ClearOurArray();
        SetStatus("Неверно, попробуйте еще раз.");
        // The hint is added once per attempt; StartCurrent allows it again.
        if (!current->hint.empty() && !hintShown) {
            // Only the prefix is converted: the hint is already in the list box's code page.
            AppendToCommentary(cp1251::FromUtf8("Подсказка: ") + current->hint);
            hintShown = true;
        }
        return;
    }
    PlayExerciseMove(move);
    FrameMove(move);
    // A step without a reply is the last of the line, so the exercise is solved.
    if (!expected.hasReply) return Solved();
    const std::string reply = PlayAndName(expected.reply);
    // Replaces the frame of the learner's own move, leaving the reply marked on the board.
    FrameMove(expected.reply);
    ++step;
    SetStatus("Верно! Ответ: " + reply + ". Ваш ход.");
}

}  // namespace

void LoadTutorialExercises() {
    exercises.clear();
    solved = LoadSolvedExercises();
    std::ifstream in(ExerciseFileName, std::ios::binary);
    // A missing file is no fault: the course simply has no exercises, and no message appears.
    if (!in) return;
    std::string bytes;
    // One byte more than the limit is requested, so a file of exactly 16777216 bytes passes while
    // a longer one shows itself by filling the extra byte.
    bytes.resize(MaxExerciseFileSize + 1);
    in.read(bytes.data(), MaxExerciseFileSize + 1);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (static_cast<std::streamsize>(bytes.size()) > MaxExerciseFileSize)
        return ReportDamagedFile("файл слишком велик");
    std::string fault = ParseExerciseFile(bytes, exercises);
    // The lesson is tested first because it then indexes LessonDiagramCounts. The loop stops at
    // the first fault, and is skipped when parsing already found one.
    for (std::size_t k = 0; fault.empty() && k < exercises.size(); ++k)
        if (exercises[k].lesson >= LessonCount ||
            exercises[k].diagram >= LessonDiagramCounts[exercises[k].lesson])
            fault =
                "задача " + std::to_string(k + 1) + " указана для диаграммы, которой нет в курсе";
    if (!fault.empty()) {
        // One bad entry discards the whole list, so exercises are never partly available.
        exercises.clear();
        ReportDamagedFile(fault);
    }
}

void EndTutorialExercises() {
    exercises.clear();
    current = nullptr;
    ShowControls(false);
}

void ShowPageExercise(int lesson, int diagram) {
    current = nullptr;
    // If several exercises name the same diagram, the first in the file is used.
    const auto found = std::find_if(exercises.begin(), exercises.end(), [&](const Exercise& e) {
        return e.lesson == lesson && e.diagram == diagram;
    });
    if (found == exercises.end()) return ShowControls(false);
    current = &*found;
    startPieces.clear();
    for (int square = 0; square < 64; ++square)
        if (Chess_Board[square]) startPieces.push_back({square, Chess_Board[square]});
    if (!LineFitsStart()) {
        // The file does not belong to these course files: the course goes on read-only.
        ReportDamagedFile("задача диаграммы " + std::to_string(diagram + 1) + " урока " +
                          std::to_string(lesson + 1) + " не подходит к ее позиции");
        // The trial run has moved pieces, so the diagram is put back while current is still set;
        // EndTutorialExercises then clears it and drops the exercises for all pages.
        SetUpStart();
        EndTutorialExercises();
        return;
    }
    StartCurrent();
}

std::string LessonProgressText(int lesson) {
    int count = 0, done = 0;
    for (const Exercise& exercise : exercises)
        if (exercise.lesson == lesson) {
            ++count;
            done += solved.count(exercise.id) != 0;
        }
    if (count == 0) return {};
    return " · решено " + std::to_string(done) + " из " + std::to_string(count);
}

void TutorialBoardClick(int x, int y) {
    const int square = BoardSquareAt(x, y);
    if (!current || over || square < 0) return;
    const int code = Chess_Board[square];
    // Odd codes are White's and even ones Black's, matching BlackOrWhite: pawn 1 gives 1, pawn 2
    // gives 0. Clicking another piece of one's own therefore switches the selection.
    if (code != 0 && code % 2 == BlackOrWhite) {
        ClearOurArray();
        // A piece for which InitOurArray returns false does not become selected.
        selected = InitOurArray(OBJ[square], square) ? square : -1;
    } else if (selected >= 0 &&
               std::find(std::begin(Array_Move_Figure), std::end(Array_Move_Figure), square) !=
                   std::end(Array_Move_Figure)) {
        TryMove(selected, square);
    } else {
        selected = -1;
        ClearOurArray();
    }
    DrawBoard();
}

int ExerciseSelection() { return current && !over ? selected : -1; }

// Serves both captions of the button. During play it continues from the awaited step, so moves
// already made are not repeated; once over is set it restarts.
void ShowExerciseSolution() {
    if (!current) return;
    if (over) {
        StartCurrent();
        ClearOurArray();
        return DrawBoard();
    }
    std::string line;
    // Each step is one learner's move and its reply, so step 0 is move 1. White to start gives "1.
    // a b 2. c"; Black to start gives "1... a 2. b c", as the number rises after Black's move.
    int number = static_cast<int>(step) + 1;
    bool first = true;
    auto add = [&](const ExerciseMove& move) {
        // Taken before PlayAndName, which passes the turn to the other side.
        const bool white = BlackOrWhite == 1;
        if (white || first)
            line += (line.empty() ? "" : " ") + std::to_string(number) + (white ? ". " : "... ");
        else
            line += " ";
        line += PlayAndName(move);
        if (!white) ++number;
        first = false;
        FrameMove(move);
    };
    for (std::size_t s = step; s < current->steps.size(); ++s) {
        add(current->steps[s].accepted.front());
        if (current->steps[s].hasReply) add(current->steps[s].reply);
    }
    Finish("Решение показано на доске.");
    AppendToCommentary(cp1251::FromUtf8("Решение: " + line + "."));
    DrawBoard();
}
