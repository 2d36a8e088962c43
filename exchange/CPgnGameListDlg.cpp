// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CPgnGameListDlg.h"

#include "res/resource.h"

namespace {

// Turns each game of a PGN file into one numbered line, shows the lines in a list box and hands
// back the index of the one picked. The games are held by reference, so the vector must outlive
// the dialog.
std::string OrUnknown(const std::string& value) { return value.empty() ? "?" : value; }

// "ход", "хода", "ходов" after a number.
std::string Moves(int count) {
    const int last = count % 10, lastTwo = count % 100;
    // The last two digits matter because 11 to 14 are exceptions: 21 gives "ход" and 22 "хода",
    // but 11 and 12 give "ходов".
    const char* word = last == 1 && lastTwo != 11                                 ? "ход"
                       : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "хода"
                                                                                  : "ходов";
    return std::to_string(count) + " " + word;
}

}  // namespace

std::string PgnGameListLine(const PgnGame& game, int number) {
    // Rounds half-moves up to full moves: 33 give 34 / 2 = 17.
    const int fullMoves = static_cast<int>(game.moves.size() + 1) / 2;
    return std::to_string(number) + ". " + OrUnknown(game.Tag("White")) + " - " +
           OrUnknown(game.Tag("Black")) + ", " + OrUnknown(game.Tag("Event")) + ", " +
           OrUnknown(game.Tag("Date")) + ", " + game.result + ", " + Moves(fullMoves);
}

CPgnGameListDlg::CPgnGameListDlg(const std::vector<PgnGame>& games)
    : ui::Dialog(IDD_PGN_GAME_LIST), games_(games) {}

bool CPgnGameListDlg::OnInitDialog() {
    ui::ListBox list = GetListBox(IDC_PGN_GAMES);
    for (size_t i = 0; i < games_.size(); ++i)
        list.AddString(PgnGameListLine(games_[i], static_cast<int>(i) + 1));
    list.SetCurSel(0);
    GetControl(IDC_PGN_GAME_COUNT)
        .SetText("Партий в файле: " + std::to_string(games_.size()) + ". Выберите одну:");
    list.SetFocus();
    return false;
}

void CPgnGameListDlg::OnOK() {
    const int chosen = GetListBox(IDC_PGN_GAMES).GetCurSel();
    // A negative index means nothing is selected; the first game is taken then.
    Chosen = chosen >= 0 ? chosen : 0;
    EndDialog(IDOK);
}
