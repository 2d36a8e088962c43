// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The position of an exercise on the engine's globals: setting it up, judging and playing the
// moves of its line. The course compiler checks every exercise with these same routines.

#include <vector>

#include "formats/ExerciseFile.h"
#include "formats/TutorialDiagram.h"

// Puts the pieces on the engine's board with the side to move, the castling rights (bits as
// in the exercise file) and the en-passant target (-1 for none).
void SetUpExercisePosition(const std::vector<DiagramPiece>& pieces, int side, int castling,
                           int enPassant);
// The castling rights and the en-passant target of the engine's position, in the same terms.
int CastlingRightsNow();
int EnPassantTargetNow();

// True when the move is legal for the side to move, with a promotion piece exactly when a pawn
// reaches the last rank.
bool IsLegalExerciseMove(const ExerciseMove& move);
// Plays a legal move (castling's rook, an en-passant capture and a promotion included); the
// other side is then to move.
void PlayExerciseMove(const ExerciseMove& move);

enum class PositionStatus { Normal, Check, Mate, Stalemate };
// The status of the side to move.
PositionStatus StatusNow();
// Every legal move of the side to move, each promotion once per piece.
std::vector<ExerciseMove> LegalMovesNow();
