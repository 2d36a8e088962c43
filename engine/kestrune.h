// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kestrune, the chess engine of Tavlorex: the whole game state as exported globals and the
// functions that generate moves, judge legality, evaluate and search. Everything exported is
// declared here; nothing else leaves libkestrune.so.
//
// Vocabulary
//   square      0..63 = row * 8 + col; row 0 is rank 8, col 0 is file a (0 a8, 4 e8, 60 e1, 63 h1)
//   piece code  0 empty; 1/2 pawn, 3/4 bishop, 5/6 knight, 7/8 rook, 9/10 queen, 11/12 king
//               (odd White, even Black); colour = code % 2, kind = (code + 1) / 2
//   side        1 White, 0 Black
//   move index  from * 64 + to
//   -1          no square / never, in every square- or half-move-valued variable
//
// Single-threaded: every routine shares the one target list; none allocates, reports or fails.
// The one exception is RunSearch (see "The search in steps"), which works on a copy of its own.

#ifdef __cplusplus
extern "C" {
#endif

#define KESTRUNE_API __attribute__((visibility("default")))

// A piece's move generator: writes the targets of the piece on the square into
// Array_Move_Figure and returns 1 if it wrote any.
typedef int (*PieceGenerator)(int square);

// ---- Board and side to move -------------------------------------------------------------

// Piece code per square. Written by the program (new game, load, move execution, undo, tutorial)
// and by CommonRemove; engine routines put back whatever they change. Holds 0..12.
KESTRUNE_API extern int Chess_Board[64];
// Generator per square, null exactly where Chess_Board is 0, otherwise the generator of that
// code's kind. Written with Chess_Board by the program and by CommonRemove.
KESTRUNE_API extern PieceGenerator OBJ[64];
// Side to move (1 White, 0 Black). Written by the program after each half-move; engine routines
// flip it while they work and always restore it.
KESTRUNE_API extern int BlackOrWhite;

// ---- Game state kept for the program (the engine never reads these) --------------------

// Side the computer plays (1/0). Written by the program at a new game.
KESTRUNE_API extern int BW;
// 1 when the computer plays one side, 0 for two people. Written by the program.
KESTRUNE_API extern int Computer;
// Half-moves made so far, also the index of the next record line. Written by the program;
// the evaluation reads it (early queen sorties).
KESTRUNE_API extern int How_Many_Steps;
// Status after the last half-move: 0 play on, 1 check, 2 stalemate, 3 mate, 4 resigned,
// 5 draw agreed. Written by the program only.
KESTRUNE_API extern int Check;
// Configured search depth (2..4); the program copies it into Opt[18] after every computer move.
// Written by the settings code.
KESTRUNE_API extern int Deep_Look;
// Program-owned selection state: from-square (-2 after a new game), target (-21 after a new
// game), phase (0 choose a piece, 1 choose its target), and the tutorial's counter.
KESTRUNE_API extern int START;
KESTRUNE_API extern int FINISH;
KESTRUNE_API extern int NumbHfStep;
KESTRUNE_API extern int Cnt;

// ---- Castling and en passant -------------------------------------------------------------

// [0] White king (home e1 = 60), [1] Black king (home e8 = 4): half-move number of the king's
// first move, -1 while it never moved. Written by the program; the king generator offers
// castling only while it is -1 (any other value, e.g. 0, means "no castling for that side").
KESTRUNE_API extern int King_Flag[2];
// [0] h1 (63), [1] a1 (56), [2] h8 (7), [3] a8 (0): half-move number at which that rook first
// left its square or something arrived there, -1 while untouched. Written by the program;
// castling on that wing is offered only while it is -1.
KESTRUNE_API extern int Rook_Flag[4];
// [0] White short (60->62), [1] White long (60->58), [2] Black short (4->6), [3] Black long
// (4->2): set to 1 by the king generator (also inside the search) when it offers that
// castling; the program reads it when the king makes that move and sets it back to 0.
KESTRUNE_API extern int Castle[4];
// En-passant target: the square a double step just passed over when an enemy pawn stands beside
// the arrival square, else -1. Written by TakingInPass (and by the program when it loads).
KESTRUNE_API extern int Taking1;
// The squares beside that double-stepped pawn (from which the capture is made), -1 for none.
// Written with Taking1.
KESTRUNE_API extern int AtakFields[2];
// The en-passant target the pawn generator last offered (= Taking1 at that time). Written by the
// pawn generator, also inside the search; the program compares a move's target with it and
// clears it.
KESTRUNE_API extern int Taking2;
// Taking1 after the last, second-last and third-last half-move ([0] newest). Written and read by
// the program's record and undo.
KESTRUNE_API extern int TempCanP[3];

// ---- Scratch of the generators ----------------------------------------------------------

// Target list: 29 slots a generator writes its targets into, -1 for an empty slot. Written by
// every generator and ClearOurArray; callers clear it before a generator call.
KESTRUNE_API extern int Array_Move_Figure[29];
// Number of leading slots the last generator call uses: pawn 5, knight 8, bishop 14, rook 15,
// queen 29, king 11 (steps in 0..8, castling in 9 and 10). Readers look at slots below it.
KESTRUNE_API extern int How_Many_Checking_Fields;
// 1 while the queen generator runs its rook part (targets then go to slots 15..28), else 0.
KESTRUNE_API extern int IsItQueen;
// Squares attacked by the side other than the king's, rebuilt by every king generator call:
// distinct squares in the order found, then -1 entries.
KESTRUNE_API extern int Fight[64];
// 1 while the engine scans for attacks or evaluates, else 0; nothing depends on it.
KESTRUNE_API extern int Can_I_Clear;

// ---- Search --------------------------------------------------------------------------------

// Cut-off bound of the search: read by each search level on entry, written before each of its
// recursive calls. The program sets 64 at a new game; each search starts from what the last one
// left.
KESTRUNE_API extern int GDT;
// Move index (from * 64 + to) chosen by the search; written by SuperIntellect and FinishSearch.
KESTRUNE_API extern int Determin;
// Number of static evaluations made since load; incremented by the engine only, never reset.
KESTRUNE_API extern int How_Positions;
// The 35 settings, shared by program and engine (indices in settings/OptionIndex.h). Initially
// the factory defaults; written by the settings code. The engine reads only Opt[18], the search
// depth, which the search also uses as its depth counter and restores before it returns.
KESTRUNE_API extern int Opt[35];

// ---- Target list and board ----------------------------------------------------------------

// Sets all 29 slots of Array_Move_Figure to -1; returns -1.
KESTRUNE_API int ClearOurArray(void);
// 1 if any slot start .. count-1 of Array_Move_Figure is not -1, else 0.
KESTRUNE_API int HaveYouSteps(int count, int start);
// OBJ[square] when the square holds a piece of the side BlackOrWhite, else null.
KESTRUNE_API PieceGenerator CheckCorrect(int square);
// Moves code and generator from `from` to `to` (whatever stood on `to` is lost), empties `from`.
KESTRUNE_API void CommonRemove(int from, int to);

// ---- Move generators (pseudo-legal; the king's already avoid attacked squares) -------------

// Each writes the targets of the piece on `square` into the cleared target list, sets
// How_Many_Checking_Fields and returns 1 if it wrote a target. The pawn generator may set
// Taking2, the king generator Castle and Fight.
KESTRUNE_API int GetPawn(int square);
KESTRUNE_API int GetKnight(int square);
KESTRUNE_API int GetBishop(int square);
KESTRUNE_API int GetRook(int square);
KESTRUNE_API int GetQueen(int square);
KESTRUNE_API int GetKing(int square);
// One step of a ray from `origin` onto `target`: writes `target` into `slot` when it is empty or
// holds an enemy piece; returns 1 when the ray goes on (target empty), 0 when it ends.
KESTRUNE_API int ForFuncRook(int origin, int target, int slot);
KESTRUNE_API int ForFuncBishop(int origin, int target, int slot);
// Adds the castling targets of `side` to the king's list: the short one to `slot`, the long one
// to `slot` + 1, setting *shortFlag / *longFlag to 1 for each castling offered. The flag
// arguments are the King_Flag / Rook_Flag values of that side and wing.
KESTRUNE_API void InitOurCastle(int* shortFlag, int* longFlag, int slot, int shortRookFlag,
                                int longRookFlag, int kingFlag, int side);
// mode 1: 1 if a king of the side other than BlackOrWhite stands on or next to `square`, else 0.
// mode 0: removes from the target list every square around `square` for which mode 1 holds;
// returns 0.
KESTRUNE_API int HaveKingBySide(int square, int mode);
// En-passant bookkeeping after an executed half-move, with the mover's values: White
// (1, 6, 4, 2, to, from, +1), Black (2, 1, 3, 1, to, from, -1). Sets Taking1 and AtakFields
// after a double step beside an enemy pawn, clears them after any other half-move.
KESTRUNE_API void TakingInPass(int pawnCode, int startRow, int arrivalRow, int enemyPawnCode,
                               int to, int from, int direction);
// Fills Fight (which the caller has set to -1) with the squares attacked by the pieces that are
// not of `side`, kings excepted. The result carries nothing.
KESTRUNE_API int InitFightArray(int side);

// ---- Legality, check and stalemate ---------------------------------------------------------

// Relocates the piece from `from` to `to` (for an en-passant capture also lifts the pawn taken),
// returns test(BlackOrWhite) and puts everything back.
KESTRUNE_API int StepTesting(int from, int to, PieceGenerator test);
// 1 if the king of `side` is attacked by a piece of the other side, else 0 (also 0 when that
// side has no king). Leaves the target list and How_Many_Checking_Fields as it found them.
KESTRUNE_API int HaveYouCheck(int side);
// 2 if the side that is not BlackOrWhite has no legal move, else 0.
KESTRUNE_API int HaveYouStale(void);
// 1 if from -> to is a legal move of the side BlackOrWhite, else 0.
KESTRUNE_API int StepCorrect(int from, int to);
// 0 for a null generator; otherwise runs it on `square` (the caller has cleared the list and
// set BlackOrWhite to the piece's colour), keeps only the legal targets and returns 1 if any.
KESTRUNE_API int InitOurArray(PieceGenerator generator, int square);

// ---- Evaluation and search -----------------------------------------------------------------

// Static evaluation of the position for the side BlackOrWhite; adds 1 to How_Positions.
KESTRUNE_API int GetPositionRating(void);
// Score of the position for the side BlackOrWhite searched Opt[18] half-moves deep; leaves the
// chosen move in Determin. The argument is ignored (the search's own levels pass one).
KESTRUNE_API int SuperIntellect(int ignored
#ifdef __cplusplus
                                = 0
#endif
);

// ---- The search in steps -------------------------------------------------------------------
// SuperIntellect is PrepareSearch, RunSearch and FinishSearch in a row. Taken apart, the search
// itself can run on another thread while the caller's thread goes on with the exported state:
// RunSearch reads and writes none of it. One search at a time: from PrepareSearch to the end of
// RunSearch no other search (SuperIntellect included) may start.

// Copies what the search reads (Chess_Board, BlackOrWhite, King_Flag, Rook_Flag, Taking1,
// AtakFields, How_Many_Steps, Opt[18], GDT, Determin) into the engine's one prepared search.
KESTRUNE_API void PrepareSearch(void);
// Searches the prepared copy; touches no exported variable, so it may run on any thread. Does
// nothing when no search is prepared or it has run already.
KESTRUNE_API void RunSearch(void);
// Safe on any thread: the prepared or running search ends at once and finds nothing (one that
// has run to its end keeps what it found). The next PrepareSearch clears the stop.
KESTRUNE_API void StopSearch(void);
// After RunSearch, on the caller's thread: writes what SuperIntellect leaves (Determin, GDT,
// How_Positions, Castle, Taking2) and returns its score. After a stopped search, or with none
// prepared, it writes nothing and returns 0. The prepared search is gone afterwards.
KESTRUNE_API int FinishSearch(void);

#ifdef __cplusplus
}
#endif
