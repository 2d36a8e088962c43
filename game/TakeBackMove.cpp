// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/TakeBackMove.h"

#include "engine/kestrune.h"
#include "formats/CastlingTable.h"
#include "formats/MoveKind.h"
#include "formats/Notation.h"
#include "formats/PieceGenerators.h"
#include "formats/RecordLine.h"
#include "game/GameState.h"
#include "game/MoveList.h"
#include "game/MoveNumbers.h"
#include "window/MainWindow.h"

namespace {

void ClearFlagsOfHalfMove(int from, int to, int n) {
    for (int j = 0; j < 4; ++j) {
        const CornerRook& corner = kCornerRooks[j];
        int& kingFlag = King_Flag[corner.kingFlag];
        if (from == corner.home && Chess_Board[from] == corner.rookCode && Rook_Flag[j] == n)
            Rook_Flag[j] = -1;
        else if (from == corner.kingHome && Chess_Board[from] == corner.kingCode && kingFlag == n)
            kingFlag = -1;
        else if (to == corner.home && Rook_Flag[j] == n)
            Rook_Flag[j] = -1;
    }
}

void PutCastlingRookBack(int to) {
    for (int k = 0; k < 4; ++k) {
        const CastlingSquares& c = kCastlings[k];
        if (to != c.kingTo) continue;
        Chess_Board[c.rookFrom] = c.rookCode;
        OBJ[c.rookFrom] = GetRook;
        Chess_Board[c.rookTo] = 0;
        OBJ[c.rookTo] = nullptr;
        Rook_Flag[k] = -1;
    }
}

// The pawn taken en passant by side s returns, and the capture is offered again.
void PutEnPassantPawnBack(int to, int s) {
    if (s == 1) {
        Chess_Board[to + 8] = 2;
        OBJ[to + 8] = GetPawn;
        TakingInPass(2, 1, 3, 1, to + 8, to - 8, -1);
    } else {
        Chess_Board[to - 8] = 1;
        OBJ[to - 8] = GetPawn;
        TakingInPass(1, 6, 4, 2, to - 8, to + 8, +1);
    }
}

// The squares beside the pawn whose double step made Taking1 a target, for side s to move.
void SetAttackSquares(int s) {
    AtakFields[0] = AtakFields[1] = -1;
    if (Taking1 == -1) return;
    const int pawn = Taking1 + (s == 1 ? 8 : -8);
    if (pawn % 8 > 0) AtakFields[0] = pawn - 1;
    if (pawn % 8 < 7) AtakFields[1] = pawn + 1;
}

// The last entry without Black's half-move: the text up to the blank that joined it on. An
// entry that holds nothing but Black's half-move is left empty.
std::string WithoutBlacksHalfMove(const std::string& entry, const RecordLine& r) {
    // The piece is back on its start square.
    const std::string start = MoveTextStart(r.from, r.to, r.kind, r.captured, Chess_Board[r.from]);
    const auto at = entry.rfind(" " + start);
    if (at != std::string::npos) return entry.substr(0, at);
    return entry.starts_with(start) ? std::string() : entry;
}

void TrimMoveList(int n, const RecordLine& r) {
    if (MoveListCount() == 0) return;
    const std::string entry = MoveListEntry(MoveListCount() - 1);
    MoveListDeleteLast();
    if (OpensEntry(n)) return;
    if (const std::string white = WithoutBlacksHalfMove(entry, r); !white.empty())
        MoveListAdd(white);
}

}  // namespace

bool TakeBackHalfMove() {
    const int n = How_Many_Steps - 1;
    const auto record = n >= 0 && n < static_cast<int>(StepRecords.size())
                            ? ParseRecordLine(StepRecords[n])
                            : std::nullopt;
    if (!record) return false;
    TakeBackPosition();
    TrimMoveList(n, *record);
    return true;
}

bool TakeBackPosition() { return TakeBackPosition(StepRecords); }

bool TakeBackPosition(const std::vector<std::string>& records) {
    const int n = How_Many_Steps - 1;
    if (n < 0 || n >= static_cast<int>(records.size())) return false;
    const auto record = ParseRecordLine(records[n]);
    if (!record) return false;
    const RecordLine& r = *record;

    How_Many_Steps = n;
    // The history as it was before the half-move: its record holds the targets after n - 1 and
    // n - 2, the record before it the target after n - 3.
    TempCanP[0] = r.enPassantOneBack;
    TempCanP[1] = r.enPassantTwoBack;
    const auto before = n > 0 ? ParseRecordLine(records[n - 1]) : std::nullopt;
    TempCanP[2] = before ? before->enPassantTwoBack : -1;
    Taking1 = r.enPassantOneBack;

    CommonRemove(r.to, r.from);
    BlackOrWhite = BlackOrWhite == 1 ? 0 : 1;
    const int s = BlackOrWhite;

    if (r.kind == PromotionMove) {
        OBJ[r.from] = GetPawn;
        Chess_Board[r.from] = 2 - s;
    }
    ClearFlagsOfHalfMove(r.from, r.to, n);
    if (r.kind == ShortCastling || r.kind == LongCastling) PutCastlingRookBack(r.to);
    if (r.kind == EnPassantCapture) {
        PutEnPassantPawnBack(r.to, s);
    } else if (r.captured != -1) {
        Chess_Board[r.to] = r.captured;
        OBJ[r.to] = GeneratorForCode(r.captured);
    }
    SetAttackSquares(s);
    // The status of the position returned to: it had a move, so it is check or nothing.
    Check = HaveYouCheck(s);
    return true;
}

void CancelSelection() {
    if (NumbHfStep == 0) return;
    NumbHfStep = 0;
    ClearOurArray();
    DrawBoard();
}
