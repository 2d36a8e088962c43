// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardHighlights.h"

#include "app/BoardDrawing.h"
#include "engine/kestrune.h"
#include "game/BoardOrientation.h"
#include "settings/OptionTable.h"
#include "settings/ProgramOptions.h"

namespace {

// Colours are 0x00BBGGRR. Yellow for the move and red for the check, light enough on the white
// squares, dark enough on the black or grey ones that the pieces keep their contrast.
constexpr HighlightColours kStandard{0x74ECF7, 0x1E7A80, 0x8080FF, 0x1C1CA8};
constexpr HighlightColours kElaborate{0x8CF2F6, 0x48A6A8, 0x9A9AFF, 0x5050C8};

void Fill(ui::DrawContext& dc, int square, ui::Colour light, ui::Colour dark) {
    if (square < 0 || square > 63) return;
    const int cell = CellOfSquare(square);
    const bool isDark = (cell / 8 + cell % 8) % 2 == 1;
    dc.FillRect(CellRect(cell), ui::Brush{isDark ? dark : light});
}

}  // namespace

const HighlightColours& HighlightColoursFor(int darkSquareColour) {
    return darkSquareColour == ElaborateDarkSquares ? kElaborate : kStandard;
}

void DrawHighlights(ui::DrawContext& dc, const ShownPosition& shown) {
    const HighlightColours& c = HighlightColoursFor(Opt[DarkSquareColour]);
    if (ProgramOpt.numbers[ShowLastMove] != 0) {
        Fill(dc, shown.lastFrom, c.lastMoveLight, c.lastMoveDark);
        Fill(dc, shown.lastTo, c.lastMoveLight, c.lastMoveDark);
    }
    if (ProgramOpt.numbers[ShowCheck] != 0) Fill(dc, shown.checkedKing, c.checkLight, c.checkDark);
}
