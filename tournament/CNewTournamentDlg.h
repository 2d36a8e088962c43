// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog in which the user creates a tournament: the number of participants, the names
// of the tournament and of its participants (a tree: the root holds the tournament's name,
// its children the participants), and the scheme. Finishing writes the tournament file and
// asks whether to start at once.

#include "platform/Dialog.h"
#include "tournament/TournamentState.h"

#include <array>
#include <string>

class CNewTournamentDlg : public ui::Dialog {
public:
    // Sets up a fresh tournament record from the settings, whether or not the user finishes.
    CNewTournamentDlg();

    bool OnInitDialog() override;

    // 1 when the tournament was written and is to start now, else 0.
    int StartNow = 0;

private:
    // Reads the count field into ParticipantCount; whether it lies in 3 .. 13.
    bool ReadCount();
    // Follows the count field with the tree, after the user's confirmation.
    void SyncParticipants();
    bool StepCount(int delta);
    bool SelectionChanging(ui::TreeItem next);
    void RenameItem();
    void FinishNewTournament();
    // Whether the count field holds exactly a whole number from 3 to 13.
    bool CountFieldIsValid();
    void AddParticipantItems(int from, int to);
    void ShowCount(int count);

    int ShownCount = 0;
    ui::TreeItem RootItem = ui::NoTreeItem;
    std::array<ui::TreeItem, MaxParticipants> ParticipantItems{};
    int CountValue = 0;
};

// The name a participant has until the user names it: "Участник" and its display number.
std::string DefaultParticipantName(int displayNumber);
