// SPDX-License-Identifier: GPL-3.0-or-later
// The exported game state with its initial data.
#include "engine/kestrune.h"

extern "C" {

int Chess_Board[64] = {};
PieceGenerator OBJ[64] = {};
int BlackOrWhite = 0;

int BW = 0;
int Computer = 0;
int How_Many_Steps = 0;
int Check = 0;
int Deep_Look = 2;
int START = 0;
int FINISH = 0;
int NumbHfStep = 0;
int Cnt = 0;

// InitOurCastle offers castling only while the king's and that rook's flags are -1.
int King_Flag[2] = {-1, -1};
int Rook_Flag[4] = {-1, -1, -1, -1};
int Castle[4] = {0, 0, 0, 0};
int Taking1 = 0;
int AtakFields[2] = {-1, -1};
int Taking2 = 0;
int TempCanP[3] = {-1, -1, -1};

int Array_Move_Figure[29] = {};
int How_Many_Checking_Fields = 0;
int IsItQueen = 0;
int Fight[64] = {};
int Can_I_Clear = 0;

int GDT = 0;
int Determin = 0;
int How_Positions = 0;
// The factory settings, index by index. The engine keeps its own copy: the program's settings
// table lies above it (a test holds the two together).
int Opt[35] = {
    0, 138, 250, 1, 1, 1, 1, 1, 0, 1,  // 0 .. 9
    1, 1,   1,   1, 0, 0, 0, 0, 2, 5,  // 10 .. 19
    1, 1,   1,   1, 1, 1, 1, 3, 3, 0,  // 20 .. 29
    0, 0,   1,   1, 1,                 // 30 .. 34
};

}  // extern "C"
