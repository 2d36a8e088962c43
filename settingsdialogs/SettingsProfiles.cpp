// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/SettingsProfiles.h"

#include <algorithm>
#include <optional>

#include "engine/kestrune.h"
#include "game/StepRecords.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "settings/OptionTable.h"
#include "settings/ProgramOptions.h"

namespace {

store::KeyPath SettingsKeyPath() { return {"Software", "Tavlorex", "Version 8.28"}; }

// Tells the user once that the store file was unreadable and has been moved aside.
void ReportDamagedStore() {
    const std::optional<store::SetAsideReport> report = store::TakeSetAsideReport();
    if (!report) return;
    const std::string text =
        report->movedTo.empty()
            ? "Файл настроек\n" + report->storeFile.string() +
                  "\nповрежден. Сохраненные профили настроек недоступны, изменения профилей\n"
                  "в этом сеансе не будут записаны."
            : "Файл настроек поврежден и переименован в\n" + report->movedTo.string() +
                  "\nСохраненные профили настроек недоступны.";
    ui::ShowMessage(text, "Внимание!", ui::Buttons::Ok, ui::Icon::Warning);
}

// Tells the user that the settings could not be written, naming the store file and why.
void ReportFailedWrite() {
    const std::error_code why = store::LastFailure();
    ui::ShowMessage("Настройки не сохранены: файл настроек\n" + store::StoreFilePath().string() +
                        "\nне удается записать (" +
                        (why ? disk::FailureText(why) : "он поврежден и остался на месте") +
                        ").\nПрежний файл настроек остался без изменений.",
                    "Ошибка записи файла", ui::Buttons::Ok, ui::Icon::Error);
}

// Reads the stored settings of `profile` into `values`; returns how many stored values were
// refused for lying outside their range.
int ReadProfile(const store::StoreKey& profile, int (&values)[OptionCount]) {
    int refused = 0;
    for (int n = 0; n < OptionCount; ++n) {
        const std::optional<std::int32_t> stored = profile.ReadNumber(OptionTable[n].valueName);
        if (!stored) continue;
        if (InOptionRange(n, *stored))
            values[n] = *stored;
        else
            ++refused;
    }
    if (!ValidAppearance(values[DarkSquareColour], values[PieceIconBase])) {
        if (values[DarkSquareColour] != Opt[DarkSquareColour] ||
            values[PieceIconBase] != Opt[PieceIconBase])
            ++refused;
        values[DarkSquareColour] = Opt[DarkSquareColour];
        values[PieceIconBase] = Opt[PieceIconBase];
    }
    return refused;
}

// "DefaultName" counts only when it is a name the profile dialog could have given.
std::optional<std::string> DefaultProfileName(const store::StoreKey& settings) {
    std::optional<std::string> stored = settings.ReadString(DefaultNameValue);
    if (!stored || stored->empty() || store::CharacterCount(*stored) > MaxProfileNameLength)
        return std::nullopt;
    return stored;
}

}  // namespace

SettingsKeyInfo OpenSettingsKey(const std::string& name) {
    SettingsKeyInfo info;
    store::KeyPath path = SettingsKeyPath();
    if (!name.empty()) path.push_back(name);
    info.key = store::CreateStoreKey(path);
    const store::StoreKey settings = store::OpenStoreKey(SettingsKeyPath());
    info.subkeyCount = settings.SubkeyCount();
    info.longestSubkeyName = settings.LongestSubkeyNameLength();
    if (const std::optional<std::string> stored = DefaultProfileName(settings)) {
        info.defaultNameRead = true;
        info.defaultName = *stored;
    }
    ReportDamagedStore();
    return info;
}

void TransferSettings(const std::string& name, Direction direction, DefaultAction action) {
    const int oldLimit = Opt[MaxHalfMoves];
    SettingsKeyInfo settings = OpenSettingsKey("");
    if (action == MakeDefault)
        settings.key.WriteString(DefaultNameValue, name);
    else if (action == RemoveDefault)
        settings.key.DeleteValue(DefaultNameValue);

    SettingsKeyInfo profile = OpenSettingsKey(name);
    const bool profileOpened = profile.key.IsOpen();
    if (direction == Direction::Save) {
        for (int n = 0; n < OptionCount; ++n)
            profile.key.WriteNumber(OptionTable[n].valueName, Opt[n]);
        WriteProgramOptions(profile.key);
    } else {
        int values[OptionCount];
        std::copy(Opt, Opt + OptionCount, values);
        const int refused = profile.key.IsOpen()
                                ? ReadProfile(profile.key, values) + ReadProgramOptions(profile.key)
                                : 0;
        std::copy(values, values + OptionCount, Opt);
        Deep_Look = Opt[SearchDepth];
        if (refused > 0)
            ui::ShowMessage("Часть значений в профиле настроек \"" + name +
                                "\" вне допустимых пределов.\nДля них оставлены текущие настройки.",
                            "Внимание!", ui::Buttons::Ok, ui::Icon::Warning);
    }
    if (Opt[MaxHalfMoves] < How_Many_Steps) {
        Opt[MaxHalfMoves] = How_Many_Steps;
        ui::ShowMessage(
            "Число полуходов в загруженных настройках\nбыло меньше числа произведенных полуходов\n"
            "и увеличено до этого числа.",
            "Внимание!", ui::Buttons::Ok, ui::Icon::Warning);
    }
    ResizeStepRecords(oldLimit, Opt[MaxHalfMoves]);
    // The store is written when the last key closes; a save into a store that could not be
    // opened is a failed write too. A load writes only keys made on the way, unless it changes
    // the default.
    const bool profileClosed = profile.key.Close();
    const bool written = settings.key.Close() && profileClosed;
    const bool saving = direction == Direction::Save;
    if ((saving || action != KeepDefault) && (!written || (saving && !profileOpened)))
        ReportFailedWrite();
}

void LoadDefaultSettings() {
    SettingsKeyInfo settings = OpenSettingsKey("");
    // Only read here: what the opening made on the way holds nothing of the user's.
    static_cast<void>(settings.key.Close());
    if (settings.defaultNameRead)
        TransferSettings(settings.defaultName, Direction::Load, MakeDefault);
}

std::optional<std::int32_t> StartupProfileNumber(const char* valueName) {
    store::StoreKey settings = store::OpenStoreKey(SettingsKeyPath());
    std::optional<std::int32_t> number;
    if (const std::optional<std::string> name = DefaultProfileName(settings)) {
        store::KeyPath path = SettingsKeyPath();
        path.push_back(*name);
        store::StoreKey profile = store::OpenStoreKey(path);
        number = profile.ReadNumber(valueName);
        static_cast<void>(profile.Close());  // only read: nothing to write
    }
    static_cast<void>(settings.Close());
    return number;
}
