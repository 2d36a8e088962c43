// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's HTML page: names made safe, the crosstable's and the schedule's results.

#include "tournament/TournamentReport.h"

#include <gtest/gtest.h>

namespace {

TournamentReport TwoOfThreeGamesPlayed() {
    // Schedule of three: 1. A–B, 2. B–C, 3. A–C. A beat B, B and C drew, A–C not played.
    return {"Осень <2026>",
            "18.12.2026",
            {{"Анна & Co", "Борис", "Вера"}, {0, 2, 0, 0, 0, 1, 0, 1, 0}, 2},
            {}};
}

TEST(TournamentReport, ShowsTheResultsWithTheNamesMadeSafe) {
    const std::string html = TournamentReportHtml(TwoOfThreeGamesPlayed());
    EXPECT_NE(html.find("Турнир «Осень &lt;2026&gt;»"), std::string::npos);
    EXPECT_NE(html.find("Анна &amp; Co"), std::string::npos);
    EXPECT_EQ(html.find("Анна & Co"), std::string::npos);
    EXPECT_NE(html.find("18.12.2026. Сыграно партий: 2 из 3.</p>"), std::string::npos)
        << "a tournament without a clock names none";
    // A leads with 1 point; B and C share places 2–3 with ½ each.
    EXPECT_NE(html.find("<td>1</td><td class=\"name\">1. Анна &amp; Co</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>2–3</td><td class=\"name\">2. Борис</td>"), std::string::npos);
}

TEST(TournamentReport, NamesTheClockOfTheGames) {
    TournamentReport report = TwoOfThreeGamesPlayed();
    report.control = {5, 3};
    EXPECT_NE(TournamentReportHtml(report).find(
                  "18.12.2026. Сыграно партий: 2 из 3. Контроль времени: 5+3.</p>"),
              std::string::npos);
}

TEST(TournamentReport, ScheduleGivesResultsFromWhitesSideAndNoneForUnplayedGames) {
    const TournamentReport report = TwoOfThreeGamesPlayed();
    const std::vector<ScheduledGame> games = ScheduleGames(3);
    EXPECT_EQ(ScheduledGameResult(report.results, games[0]), "1–0");  // A–B
    EXPECT_EQ(ScheduledGameResult(report.results, games[1]), "½–½");  // B–C
    EXPECT_EQ(ScheduledGameResult(report.results, games[2]), "");     // A–C, not played
}

}  // namespace
