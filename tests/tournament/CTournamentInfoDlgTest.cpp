// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament information dialog: its texts, its size for the participant count, and the
// painted results table.

#include "tournament/CTournamentInfoDlg.h"

#include "platform/testing/ScriptedUserGTest.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "tournament/TournamentResult.h"
#include "tournament/TournamentState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Fills the global tournament state, opens the information dialog on it and checks the control
// texts and sampled pixels of the painted table. The state outlives a test, so every test starts
// with SetUpTournament; Play then adds any results before the dialog opens. InfoDialog keeps a
// window open during the checks, while the last test runs the dialog modally under a script.
constexpr int Mate = 3, Draw = 5, White = 1, Black = 0;

void SetUpTournament(int n) {
    Tournament = TournamentRecord{};
    Tournament.ParticipantCount = static_cast<int16_t>(n);
    TournamentName = "Кубок";
    ClearResults();
    // Participants are indexed from 0 but named from 1, so participant 0 is "Игрок 1".
    for (int k = 0; k < n; ++k) ParticipantNames[k] = "Игрок " + std::to_string(k + 1);
}

// EnterGameResult is not passed the pair, so CurrentWhite and CurrentBlack must be set first. With
// Mate, sideToMove is the mated side: Play(0, 1, Mate, Black) is a win for participant 0.
void Play(int white, int black, int check, int sideToMove) {
    CurrentWhite = white;
    CurrentBlack = black;
    EnterGameResult(check, sideToMove);
    ++Tournament.GamesPlayed;
}

struct InfoDialog {
    CTournamentInfoDlg dialog;
    InfoDialog() { dialog.Create(); }
    // Closes the window on every way out of a test, before the dialog member is destroyed.
    ~InfoDialog() { dialog.EndDialog(IDCANCEL); }
    std::string Text(int id) { return dialog.GetEdit(id).Text(); }
    // The colour in the middle of the upper left quarter of cell (r, c), clear of its text.
    ui::Colour CellColour(int r, int c) {
        // Cells are 30 pixels apart from (100, 130), row going down and column across: cell (1, 2)
        // is sampled at (165, 165).
        return ui::test::ClientPixel(dialog, 100 + 30 * c + 5, 130 + 30 * r + 5);
    }
};

struct GeometryCase {
    int n;
    ui::Rect window;
};

class InfoGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(InfoGeometry, TheWindowFitsTheTable) {
    SetUpTournament(GetParam().n);
    InfoDialog info;
    EXPECT_EQ(info.dialog.WindowRect(), GetParam().window);
    // The 2 leaves room for the white and black pixels of the closing grid line.
    EXPECT_GE(info.dialog.ClientRect().Height(), 130 + 30 * GetParam().n + 2)
        << "the whole table shows";
    const int n = GetParam().n;
    EXPECT_EQ(info.CellColour(n - 1, n - 1), ui::Rgb(127, 127, 127)) << "last diagonal cell";
    // Each pair meets once: 5 participants make 10 games, 13 make 78.
    EXPECT_EQ(info.Text(IDC_TI_GAMES), "0 из " + std::to_string(n * (n - 1) / 2));
    if (const char* dir = std::getenv("TAVLOREX_SCREENSHOTS"))
        ui::test::GrabClient(info.dialog,
                             std::string(dir) + "/tournament-info-" + std::to_string(n) + ".png");
}

// Rectangles are left, top, right, bottom. Height is 170 + 30n; width stays 405 up to 9
// participants, then is 135 + 30n, giving 435 for 10. The counts 9 and 10 sit on either side of
// the move to the upper left corner.
INSTANTIATE_TEST_SUITE_P(Counts, InfoGeometry,
                         testing::Values(GeometryCase{5, {200, 150, 605, 470}},
                                         GeometryCase{9, {200, 150, 605, 590}},
                                         GeometryCase{10, {80, 20, 515, 490}},
                                         GeometryCase{13, {80, 20, 605, 580}}),
                         [](const testing::TestParamInfo<GeometryCase>& info) {
                             return std::to_string(info.param.n) + "Participants";
                         });

TEST(InfoDialog, ANewTournamentShowsNothingDecided) {
    SetUpTournament(5);
    InfoDialog info;
    EXPECT_EQ(info.dialog.Title(), "Информация о турнире \"Кубок\"");
    EXPECT_EQ(info.Text(IDC_TI_SCHEME), "Простая");
    EXPECT_EQ(info.Text(IDC_TI_STATUS), "Продолжается");
    EXPECT_EQ(info.Text(IDC_TI_GAMES), "0 из 10");
    EXPECT_EQ(info.Text(IDC_TI_LEADER), "Не определен");
    EXPECT_EQ(info.Text(IDC_TI_OUTSIDER), "Не определен");
    // A game not yet played is painted black, the same as a loss.
    EXPECT_EQ(info.CellColour(0, 1), ui::Rgb(0, 0, 0));
    EXPECT_EQ(info.CellColour(2, 2), ui::Rgb(127, 127, 127));
}

TEST(InfoDialog, PaintsResultsInTheirColoursAndGrid) {
    SetUpTournament(5);
    Play(0, 1, Mate, Black);  // 1 beats 2
    Play(1, 2, Draw, White);  // 2 and 3 draw
    InfoDialog info;
    EXPECT_EQ(info.CellColour(0, 1), ui::Rgb(0, 0, 255)) << "a win is blue";
    EXPECT_EQ(info.CellColour(1, 0), ui::Rgb(0, 0, 0)) << "a loss is black";
    EXPECT_EQ(info.CellColour(1, 2), ui::Rgb(255, 255, 255)) << "a draw is white";
    EXPECT_EQ(info.CellColour(2, 1), ui::Rgb(255, 255, 255));
    EXPECT_EQ(info.CellColour(0, 0), ui::Rgb(127, 127, 127));
    // Every grid line is white with black below or right of it.
    EXPECT_EQ(ui::test::ClientPixel(info.dialog, 115, 160), ui::Rgb(255, 255, 255));
    EXPECT_EQ(ui::test::ClientPixel(info.dialog, 115, 161), ui::Rgb(0, 0, 0));
    // x = 130 is the line between columns 0 and 1, sampled halfway down row 1.
    EXPECT_EQ(ui::test::ClientPixel(info.dialog, 130, 175), ui::Rgb(255, 255, 255));
    EXPECT_EQ(ui::test::ClientPixel(info.dialog, 131, 175), ui::Rgb(0, 0, 0));
    EXPECT_EQ(info.Text(IDC_TI_GAMES), "2 из 10");
    if (const char* dir = std::getenv("TAVLOREX_SCREENSHOTS"))
        ui::test::GrabClient(info.dialog, std::string(dir) + "/tournament-info-results.png");
    EXPECT_EQ(info.Text(IDC_TI_LEADER), "Игрок 1");
    // Participants 4 and 5 both have no points, so no single one is last.
    EXPECT_EQ(info.Text(IDC_TI_OUTSIDER), "Не определен");
}

TEST(InfoDialog, AFinishedTournamentSaysSo) {
    SetUpTournament(3);
    Play(0, 1, Draw, White);
    Play(1, 2, Mate, Black);
    Play(0, 2, Mate, White);
    // Play only enters results and counts games, so the flag is set here.
    Tournament.TournamentFinished = 1;
    InfoDialog info;
    EXPECT_EQ(info.Text(IDC_TI_STATUS), "Закончен");
    EXPECT_EQ(info.Text(IDC_TI_GAMES), "3 из 3");
    // The points are ½, 1½ and 1 in participant order.
    EXPECT_EQ(info.Text(IDC_TI_LEADER), "Игрок 2");
    EXPECT_EQ(info.Text(IDC_TI_OUTSIDER), "Игрок 1");
}

TEST(InfoDialog, TheButtonAndEscapeCloseIt) {
    SetUpTournament(4);
    // RunModal returns only once the dialog closes, so both steps are queued beforehand and used
    // in order: the button gives IDOK, Escape IDCANCEL.
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_TOURNAMENT_INFO, [](ui::test::DialogDriver& d) { d.Click(IDC_TI_CLOSE); })
        .RunDialog(IDD_TOURNAMENT_INFO,
                   [](ui::test::DialogDriver& d) { d.PressKey(res::KeyEscape); });
    CTournamentInfoDlg first;
    EXPECT_EQ(first.RunModal(), IDOK);
    CTournamentInfoDlg second;
    EXPECT_EQ(second.RunModal(), IDCANCEL);
}

}  // namespace
