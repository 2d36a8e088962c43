// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CSettingsProfileDlg.h"

#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "res/resource.h"
#include "settings/SettingsHelpTopics.h"

CSettingsProfileDlg::CSettingsProfileDlg() : ui::Dialog(IDD_SETTINGS_PROFILE) {
    HandleEditChange(IDC_SP_NAME, [this] {
        ProfileName = GetComboBox(IDC_SP_NAME).Text();
        UpdateDefaultBox();
    });
    // A name chosen from the list (the keyboard can choose one without opening it). The field
    // shows the chosen entry by then, and it shows what the user left when nothing was chosen.
    const auto takeChosenName = [this] {
        ProfileName = GetComboBox(IDC_SP_NAME).Text();
        UpdateDefaultBox();
    };
    HandleCloseUp(IDC_SP_NAME, takeChosenName);
    HandleSelChange(IDC_SP_NAME, takeChosenName);
    HandleCommand(IDC_SP_DEFAULT, [this] {
        if (ProfileName != PendingDefaultName) {
            PendingDefaultName = ProfileName;
            DefaultAction = MakeDefault;
        } else {
            DefaultAction = RemoveDefault;
            PendingDefaultName.clear();
        }
    });
    HandleCommand(IDC_SP_CANCEL, [this] {
        DefaultAction = KeepDefault;
        EndDialog(IDCANCEL);
    });
    SetProfileHelpTopics(*this);
}

bool CSettingsProfileDlg::OnInitDialog() {
    SetTitle(SaveMode == 1 ? "Сохранение настроек" : "Загрузка настроек");
    GetEdit(IDC_SP_PROMPT_END).SetText(SaveMode == 1 ? "сохранения:" : "загрузки:");
    DefaultAction = KeepDefault;
    ui::ComboBox names = GetComboBox(IDC_SP_NAME);

    SettingsKeyInfo settings = OpenSettingsKey("");
    if (settings.defaultNameRead) {
        PendingDefaultName = settings.defaultName;
        GetButton(IDC_SP_DEFAULT).SetCheck(1);
    } else {
        GetControl(IDC_SP_DEFAULT).Enable(false);
    }
    for (int i = 0; i < settings.subkeyCount; ++i) {
        const std::optional<std::string> name = settings.key.SubkeyName(i);
        if (!name) continue;
        const int entry = names.AddString(*name);
        if (settings.defaultNameRead && *name == PendingDefaultName) {
            names.SetCurSel(entry);
            ProfileName = *name;
        }
    }
    // Only read here: what the opening made on the way holds nothing of the user's.
    static_cast<void>(settings.key.Close());
    return true;
}

// The box offers to make the name in the field the default; it shows whether it already is.
void CSettingsProfileDlg::UpdateDefaultBox() {
    ui::Button box = GetButton(IDC_SP_DEFAULT);
    box.Enable(!ProfileName.empty());
    box.SetCheck(ProfileName == PendingDefaultName ? 1 : 0);
}

bool CSettingsProfileDlg::ListHasEntryStartingWith(const std::string& prefix) {
    const std::string folded = store::FoldCase(prefix);
    ui::ComboBox names = GetComboBox(IDC_SP_NAME);
    for (int i = 0; i < names.GetCount(); ++i)
        if (store::FoldCase(names.GetItemText(i)).starts_with(folded)) return true;
    return false;
}

void CSettingsProfileDlg::OnOK() {
    // Loading needs the beginning of an existing name at least; saving any name.
    if (ProfileName.empty() || (SaveMode != 1 && !ListHasEntryStartingWith(ProfileName))) return;
    ProfileName = GetComboBox(IDC_SP_NAME).Text();
    if (store::CharacterCount(ProfileName) > MaxProfileNameLength) {
        ui::ShowMessage("Введите не более 25 символов.", "Tavlorex", ui::Buttons::Ok,
                        ui::Icon::Warning, this);
        GetComboBox(IDC_SP_NAME).SetFocus();
        return;
    }
    EndDialog(IDOK);
}
