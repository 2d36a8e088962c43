// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/COpponentDlg.h"

#include <cstdlib>
#include <filesystem>

#include "external/EngineLocations.h"
#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "res/resource.h"
#include "settings/EditValue.h"
#include "settings/ProgramOptions.h"
#include "settingsdialogs/SettingsAccessibleNames.h"
#include "settings/SettingsHelpTopics.h"

namespace {

// The controls that belong to the external engine, and those of its limited strength.
constexpr int ExternalControls[] = {IDC_OP_PATH,  IDC_OP_BROWSE,     IDC_OP_IDENTITY,
                                    IDC_OP_LIMIT, IDC_OP_TIME_LABEL, IDC_OP_TIME};
constexpr int StrengthControls[] = {IDC_OP_ELO_LABEL, IDC_OP_ELO, IDC_OP_SKILL_LABEL, IDC_OP_SKILL};

struct NumberField {
    int edit;
    ProgramNumberIndex index;
};
constexpr NumberField NumberFields[] = {
    {IDC_OP_ELO, ExternalElo}, {IDC_OP_SKILL, ExternalSkill}, {IDC_OP_TIME, ExternalMoveSeconds}};

int& Number(ProgramNumberIndex index) { return ProgramOpt.numbers[index]; }

// "рейтинг Эло 1320 - 3190", or "" where the engine does not offer the option.
std::string Range(const UciOption* option, const char* words) {
    if (!option) return "";
    return std::string(words) + " " + std::to_string(option->min) + " - " +
           std::to_string(option->max);
}

// What the dialog says of an engine that answered: its name and the strength it offers.
std::string Description(const UciIdentity& identity) {
    const std::string name = identity.name.empty() ? "Движок без имени" : identity.name;
    const UciStrengthOptions offered = StrengthOptionsOf(identity.options);
    const std::string elo = Range(offered.elo, "рейтинг Эло");
    const std::string skill = Range(offered.skill, "уровень");
    if (elo.empty() && skill.empty()) return name + ": силу ограничить нельзя";
    return name + ":\n" + (elo.empty() ? skill : skill.empty() ? elo : elo + ", " + skill);
}

std::string FailureNote(UciFailure failure) {
    switch (failure) {
    case UciFailure::Missing: return "Программа не найдена или не запускается.";
    case UciFailure::NotUci: return "Программа не отвечает как движок UCI.";
    default: return "Движок не ответил.";
    }
}

// Why the path names no program to start: nothing typed, nothing there, a folder, a file that
// cannot run.
std::string NotAProgram(const std::string& path) {
    std::error_code error;
    if (path.empty()) return "Выберите программу движка.";
    if (!std::filesystem::exists(path, error)) return "Программа не найдена.";
    if (std::filesystem::is_directory(path, error)) return "Это папка, а не программа.";
    return "Файл нельзя запустить как программу.";
}

}  // namespace

COpponentDlg::COpponentDlg() : ui::Dialog(IDD_OPPONENT) {
    SetOpponentHelpTopics(*this);
    HandleCommand(IDC_OP_BUILT_IN, [this] {
        Number(PlayExternalEngine) = 0;
        ShowEnabled();
    });
    HandleCommand(IDC_OP_EXTERNAL, [this] {
        Number(PlayExternalEngine) = 1;
        ShowEnabled();
    });
    HandleEditChange(IDC_OP_PATH, [this] { OnPathChanged(); });
    HandleSelChange(IDC_OP_PATH, [this] { OnPathChanged(); });
    HandleCommand(IDC_OP_BROWSE, [this] {
        ui::FileDialogOptions options;
        options.filter = "Все файлы (*)|*|";
        options.initialName = ProgramOpt.texts[ExternalEnginePath];
        options.owner = this;
        if (const auto path = ui::ChooseFileToOpen(options)) {
            GetComboBox(IDC_OP_PATH).SetText(*path);
            OnPathChanged();
        }
    });
    HandleCommand(IDC_OP_LIMIT, [this] {
        Number(ExternalLimitStrength) = Number(ExternalLimitStrength) == 0 ? 1 : 0;
        ShowEnabled();
    });
    // Each field takes the numbers of its row in the table of settings.
    // (The field is captured whole: clang, which builds the fuzz targets, captures no bindings.)
    for (const NumberField field : NumberFields)
        HandleEditChange(field.edit, [this, field] {
            const ProgramNumberRow& row = ProgramNumberTable[field.index];
            ValidateEditValue(*this, field.edit, Number(field.index), row.low - 1, row.high + 1);
        });
}

bool COpponentDlg::OnInitDialog() {
    NameSettingsControls(*this);
    const bool external = Number(PlayExternalEngine) != 0;
    GetButton(IDC_OP_BUILT_IN).SetCheck(external ? 0 : 1);
    GetButton(IDC_OP_EXTERNAL).SetCheck(external ? 1 : 0);
    GetButton(IDC_OP_LIMIT).SetCheck(Number(ExternalLimitStrength) != 0 ? 1 : 0);
    ui::ComboBox paths = GetComboBox(IDC_OP_PATH);
    const char* searchPath = std::getenv("PATH");
    for (const std::string& found :
         FindUciEngines(ui::ProgramFolder(), searchPath ? searchPath : ""))
        paths.AddString(found);
    paths.SetText(ProgramOpt.texts[ExternalEnginePath]);
    for (const auto [edit, index] : NumberFields) ShowEditValue(*this, edit, Number(index));
    ShowEnabled();
    AskEngine();
    return true;
}

void COpponentDlg::ShowEnabled() {
    const bool external = Number(PlayExternalEngine) != 0;
    for (int id : ExternalControls) GetControl(id).Enable(external);
    for (int id : StrengthControls)
        GetControl(id).Enable(external && Number(ExternalLimitStrength) != 0);
}

void COpponentDlg::OnPathChanged() {
    ProgramOpt.texts[ExternalEnginePath] = GetComboBox(IDC_OP_PATH).Text();
    AskEngine();
}

void COpponentDlg::AskEngine() {
    const std::string& path = ProgramOpt.texts[ExternalEnginePath];
    ui::Control note = GetControl(IDC_OP_IDENTITY);
    probe_.Configure(path, {});
    unusable_.reset();
    // Only a file that can run is started: a path being typed names none on the way.
    if (!IsProgramFile(path)) {
        probe_.Cancel();
        unusable_ = NotAProgram(path);
        note.SetText(*unusable_);
        return;
    }
    note.SetText("Движок запускается...");
    probe_.Identify(
        [this, note](const UciIdentity* identity, std::optional<UciFailure> failure) mutable {
            if (!identity) unusable_ = FailureNote(*failure);
            note.SetText(identity ? Description(*identity) : *unusable_);
        });
}

void COpponentDlg::OnOK() {
    // The previous choice stays until the dialog closes with a program that has shown it can
    // serve.
    const std::string& path = ProgramOpt.texts[ExternalEnginePath];
    auto refuse = [this](const std::string& text) {
        ui::ShowMessage(text, "Соперник компьютера", ui::Buttons::Ok, ui::Icon::Warning, this);
    };
    if (Number(PlayExternalEngine) == 0) return ui::Dialog::OnOK();
    if (path.empty())
        return refuse("Не выбрана программа внешнего движка.\n\nВыберите программу движка или "
                      "встроенный движок.");
    if (unusable_)
        return refuse("Программа движка: " + path + "\n" + *unusable_ +
                      "\n\nВыберите другую программу движка или встроенный движок.");
    if (probe_.Busy())
        return refuse("Программа движка: " + path +
                      "\nПрограмма еще не ответила.\n\nПодождите ее ответа или выберите "
                      "встроенный движок.");
    ui::Dialog::OnOK();
}
