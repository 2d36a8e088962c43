// SPDX-License-Identifier: GPL-3.0-or-later
#include "tournament/CNewTournamentDlg.h"

#include "engine/kestrune.h"
#include "formats/Cp1251.h"
#include "platform/MessageBox.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "settings/TimeControlFields.h"
#include "tournament/KeptGames.h"
#include "tournament/TournamentFile.h"
#include "tournament/TournamentNameRules.h"
#include "tournament/TournamentTimeControl.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

// Lets the user set up a tournament and writes it out. The count field drives the tree:
// SyncParticipants reads it on each change and, once the user agrees, adds or deletes items at the
// end. Names live only in the tree until FinishNewTournament copies them into the shared
// ParticipantNames and TournamentName, from which the file is written. ShownCount is the number of
// participants in the tree, while Tournament.ParticipantCount follows the field, and the two
// differ while a question is open.
const char* const RootName = "Турнир";
const char* const Attention = "Внимание!";
const char* const Confirmation = "Подтверждение";

// The integer value of the text's leading digits (0 when there are none), as the C library
// reads it.
long LeadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// A tab or a line end in a name would break the table it is shown in.
bool HasControlCharacter(const std::string& text) {
    // The cast keeps bytes from 0x80 up, such as those of Cyrillic letters, from turning negative
    // where char is signed and so counting as control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

// Serves both for new tree items and as the name RenameItem falls back to when the wanted one is
// taken.
std::string DefaultParticipantName(int displayNumber) {
    return "Участник " + std::to_string(displayNumber);
}

CNewTournamentDlg::CNewTournamentDlg() : Dialog(IDD_NEW_TOURNAMENT) {
    CountValue = Opt[DefaultParticipants];
    Tournament.ParticipantCount = static_cast<int16_t>(Opt[DefaultParticipants]);
    Tournament.TournamentFinished = 0;
    Tournament.GamesPlayed = 0;
    Tournament.LastGameRecorded = 0;
    Tournament.AutoloadSetting = static_cast<int16_t>(Opt[AutoloadPostponedGame]);
    Tournament.ScheduleDistance = Tournament.ScheduleIndex = 0;
    LoadedScheduleDistance = LoadedScheduleIndex = 0;
    StartNow = 0;
    // Set to the count OnInitDialog fills the tree with, so that showing the initial count asks
    // for no participants to be added or removed.
    ShownCount = Tournament.ParticipantCount;
    ClearResults();

    HandleEditChange(IDC_NT_COUNT, [this] { SyncParticipants(); });
    HandleUpDownDelta(IDC_NT_COUNT_SPIN, [this](int delta) { return StepCount(delta); });
    HandleTreeSelChanging(IDC_NT_TREE,
                          [this](ui::TreeItem next) { return SelectionChanging(next); });
    HandleCommand(IDC_NT_RENAME, [this] { RenameItem(); });
    HandleCommand(IDC_NT_FINISH, [this] { FinishNewTournament(); });
    HandleCommand(IDC_NT_CANCEL, [this] { OnCancel(); });
    HandleSelChange(IDC_NT_SCHEME, [this] {
        Tournament.Scheme = static_cast<int16_t>(GetComboBox(IDC_NT_SCHEME).GetCurSel());
    });
    SetHelpTopics({{IDC_NT_COUNT_LABEL, 1099},
                   {IDC_NT_COUNT, 1099},
                   {IDC_NT_NAMES_LABEL, 1100},
                   {IDC_NT_NAME_EDIT, 1100},
                   {IDC_NT_SCHEME_LABEL, 1101},
                   {IDC_NT_SCHEME, 1101},
                   {IDC_NT_COUNT_SPIN, 1105},
                   {IDC_NT_TREE, 1037},
                   {IDC_NT_FINISH, 1109},
                   {IDC_NT_CANCEL, 1108},
                   {IDC_NT_RENAME, 1106}});
}

bool CNewTournamentDlg::OnInitDialog() {
    ShowCount(CountValue);
    ui::TreeView tree = GetTreeView(IDC_NT_TREE);
    // The root comes first because the participants are inserted under its handle.
    RootItem = tree.InsertItem(RootName);
    AddParticipantItems(1, Tournament.ParticipantCount);
    tree.SelectItem(RootItem);
    GetComboBox(IDC_NT_SCHEME).SetCurSel(0);
    return true;
}

void CNewTournamentDlg::ShowCount(int count) {
    GetEdit(IDC_NT_COUNT).SetText(std::to_string(count));
}

// Both ends are included and count from 1; participant k is kept in slot k - 1, so to must not
// exceed MaxParticipants.
void CNewTournamentDlg::AddParticipantItems(int from, int to) {
    ui::TreeView tree = GetTreeView(IDC_NT_TREE);
    for (int k = from; k <= to; ++k)
        ParticipantItems[k - 1] = tree.InsertItem(DefaultParticipantName(k), RootItem);
}

bool CNewTournamentDlg::ReadCount() {
    // The whole value is compared, so that a long number cannot pass as its low bits.
    const long count = LeadingNumber(GetEdit(IDC_NT_COUNT).Text());
    const bool valid = count >= MinParticipants && count <= MaxParticipants;
    // The clamp keeps a refused number out of range when it is narrowed: 65541 is stored as 32767,
    // not as 5.
    Tournament.ParticipantCount =
        static_cast<int16_t>(std::clamp<long>(count, INT16_MIN, INT16_MAX));
    return valid;
}

void CNewTournamentDlg::SyncParticipants() {
    const bool valid = ReadCount();
    // Renaming is blocked while the count is out of range and comes back with the next valid
    // count.
    for (int id : {IDC_NT_NAME_EDIT, IDC_NT_RENAME, IDC_NT_TREE}) GetControl(id).Enable(valid);
    // Leaves the tree alone while a number is being typed: the "1" on the way to "12" is below the
    // minimum and must not raise a question about removing participants.
    if (!valid) return;

    const int count = Tournament.ParticipantCount;
    if (count < ShownCount) {
        if (ui::ShowMessage("Удалить последних игроков?", Confirmation, ui::Buttons::OkCancel,
                            ui::Icon::Question, this) == ui::AnswerOk) {
            ui::TreeView tree = GetTreeView(IDC_NT_TREE);
            // Removes from the end, so the remaining participants keep their slots: going from 6
            // to 4 deletes 6, then 5. Each slot is emptied so that no handle of a deleted item
            // stays behind.
            for (int k = ShownCount; k > count; --k) {
                tree.DeleteItem(ParticipantItems[k - 1]);
                ParticipantItems[k - 1] = ui::NoTreeItem;
            }
            ShownCount = count;
        }
        // After a refusal ShownCount still holds the old number, so the field goes back to what
        // the tree shows; after consent it equals the new count.
        ShowCount(ShownCount);
    } else if (count > ShownCount) {
        if (ui::ShowMessage("Добавить новых игроков?", Confirmation, ui::Buttons::OkCancel,
                            ui::Icon::Question, this) == ui::AnswerOk) {
            // Existing items keep the names already given; only the new numbers get default ones.
            AddParticipantItems(ShownCount + 1, count);
            ShownCount = count;
        }
        ShowCount(ShownCount);
    }
    // Reached after a refused question too, but not for a count out of range.
    ClearResults();
}

bool CNewTournamentDlg::StepCount(int delta) {
    // The upper arrow (delta -1) adds a participant, the lower one removes one.
    int count = Tournament.ParticipantCount;
    if (delta < 0 && count < MaxParticipants)
        ++count;
    else if (delta > 0 && count > MinParticipants)
        --count;
    else
        return true;
    // Only the record and the field change here; the tree follows through SyncParticipants, with
    // its question, when the field reports the change. At either limit nothing changes.
    Tournament.ParticipantCount = static_cast<int16_t>(count);
    ShowCount(count);
    return true;
}

bool CNewTournamentDlg::SelectionChanging(ui::TreeItem next) {
    // The name is taken from the item about to be selected, since the selection has not moved yet.
    if (next != ui::NoTreeItem)
        GetEdit(IDC_NT_NAME_EDIT).SetText(GetTreeView(IDC_NT_TREE).GetItemText(next));
    return true;
}

void CNewTournamentDlg::RenameItem() {
    ui::Edit edit = GetEdit(IDC_NT_NAME_EDIT);
    std::string text = edit.Text();
    if (text.empty()) {
        ui::ShowMessage("Имя (название) должно быть инициализировано!", Attention, ui::Buttons::Ok,
                        ui::Icon::Warning, this);
        edit.SetFocus();
        return;
    }
    ui::TreeView tree = GetTreeView(IDC_NT_TREE);
    const ui::TreeItem selected = tree.GetSelectedItem();
    if (selected == ui::NoTreeItem) return;

    // Stays 0 when the root is selected, which marks the tournament's own name. The two kinds of
    // name follow different rules below: one becomes a file name, the other is stored in
    // Windows-1251.
    int selectedNumber = 0;
    for (int k = 1; k <= ShownCount; ++k)
        if (ParticipantItems[k - 1] == selected) selectedNumber = k;
    if (selectedNumber == 0 && !IsPlainTournamentName(text)) {
        ui::ShowMessage("Название турнира станет именем его файла и не может содержать "
                        "символы \"/\" и \"\\\", две точки подряд и управляющие символы "
                        "и не может начинаться с точки!",
                        Attention, ui::Buttons::Ok, ui::Icon::Warning, this);
        edit.SetFocus();
        return;
    }
    if (selectedNumber != 0 && (!cp1251::Representable(text) || HasControlCharacter(text))) {
        ui::ShowMessage("Имя содержит символы, которые нельзя сохранить в файле турнира!",
                        Attention, ui::Buttons::Ok, ui::Icon::Warning, this);
        edit.SetFocus();
        return;
    }

    // Worked out before the comparison, which may need it: a duplicate for participant 3 becomes
    // "Участник 3".
    const std::string replacement =
        selectedNumber == 0 ? RootName : DefaultParticipantName(selectedNumber);
    for (int k = 1; k <= ShownCount; ++k) {
        const ui::TreeItem item = ParticipantItems[k - 1];
        // The selected item is skipped, so confirming a name unchanged does not count as a
        // duplicate.
        if (item != selected && tree.GetItemText(item) == text) {
            ui::ShowMessage("Совпадения имен недопустимы!", Attention, ui::Buttons::Ok,
                            ui::Icon::Warning, this);
            text = replacement;
        }
    }
    tree.SetItemText(selected, text);
}

// Stricter than ReadCount, which takes leading digits and ignores the rest: "7x" reads as 7 there
// but is refused here. Spaces around the number and a sign are accepted, so " +7 " passes.
bool CNewTournamentDlg::CountFieldIsValid() {
    const std::string text = GetEdit(IDC_NT_COUNT).Text();
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    size_t digits = pos;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    const size_t firstDigit = digits;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    size_t end = digits;
    while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    // The first test catches an empty field or a lone sign, the second anything left after the
    // number.
    if (digits == firstDigit || end != text.size()) return false;
    const long count = LeadingNumber(text);
    return count >= MinParticipants && count <= MaxParticipants;
}

void CNewTournamentDlg::FinishNewTournament() {
    // A count that cannot close the dialog is refused before anything is written.
    if (!ReadCount() || !CountFieldIsValid()) {
        ui::ShowMessage("Число игроков должно быть от 3 до 13!", Attention, ui::Buttons::OkCancel,
                        ui::Icon::Warning, this);
        // Then the check of the field itself refuses to close the dialog, as it says.
        ui::ShowMessage("Введите целое число от " + std::to_string(MinParticipants) + " до " +
                            std::to_string(MaxParticipants) + ".",
                        "Tavlorex", ui::Buttons::Ok, ui::Icon::Warning, this);
        GetEdit(IDC_NT_COUNT).SetFocus();
        return;
    }

    ui::TreeView tree = GetTreeView(IDC_NT_TREE);
    // The names are copied before WriteTournamentFile, which gets none of them as arguments.
    TournamentName = tree.GetItemText(RootItem);
    // ReadCount has just refreshed ParticipantCount from the field and the range check has passed,
    // so the index stays within the slots.
    for (int k = 0; k < Tournament.ParticipantCount; ++k)
        ParticipantNames[k] = tree.GetItemText(ParticipantItems[k]);

    const bool written = WriteTournamentFile(false, this) == 1;
    StartNow = 0;
    if (written) {
        // Games kept under the same name belong to an earlier tournament and would otherwise open
        // as games of this one. They are removed only once the new file is written, so a failed
        // write leaves them in place.
        ForgetKeptGames(TournamentName);
        // The clock the settings give its games, beside the file (none replaces an older one's).
        WriteTournamentTimeControl(TournamentName, NewTournamentTimeControl());
        StartNow = ui::ShowMessage("Начать новый турнир сейчас?", "Новый турнир",
                                   ui::Buttons::OkCancel, ui::Icon::Question, this) == ui::AnswerOk
                       ? 1
                       : 0;
        if (!StartNow)
            ui::ShowMessage(
                "Чтобы начать турнир, выберите пункт \"Загрузить турнир\" главного меню.",
                "Отложенный турнир", ui::Buttons::Ok, ui::Icon::Information, this);
    }
    // The dialog closes after a failed write too; StartNow is then 0, so the caller starts
    // nothing.
    OnOK();
}
