// Static evaluation: a value per piece (material and placement) plus its legal mobility.
#include "engine/Squares.h"
#include "engine/kestrune.h"

using namespace kestrune;

namespace {

// Material and placement of the piece `code` on `square`, before mobility.
int placementValue(int code, int square) {
  const int row = rowOf(square), col = colOf(square);
  const int rowDepth = row <= 3 ? row : 7 - row;
  const int colDepth = col <= 3 ? col : 7 - col;
  const int centre = rowDepth + colDepth;  // 0 in the corners, 6 on the four centre squares
  const int white = colourOf(code) == 1;
  switch ((code + 1) / 2) {
    case 1: return 11 + centre + (white ? 7 - row : row);
    case 2: return 41 + centre;
    case 3: return 36 + 2 * centre;
    case 4: return 88;
    case 5: return How_Many_Steps < 8 && square != (white ? 59 : 3) ? 60 : 124;
    case 6: return 65 - 2 * centre;
    default: return 0;
  }
}

}  // namespace

extern "C" {

int GetPositionRating(void) {
  const int side = BlackOrWhite;
  Can_I_Clear = 1;
  int sum = 0;
  for (int square = 0; square < BoardSize; ++square) {
    const int code = Chess_Board[square];
    if (OBJ[square] == nullptr || code == 0) continue;
    int value = placementValue(code, square);
    BlackOrWhite = colourOf(code);
    for (int target = 0; target < BoardSize; ++target)
      if (StepCorrect(square, target) == 1) value += Chess_Board[target] == 0 ? 5 : 1;
    BlackOrWhite = side;
    sum += colourOf(code) == side ? value : -value;
  }
  ++How_Positions;
  Can_I_Clear = 0;
  return sum;
}

}  // extern "C"
