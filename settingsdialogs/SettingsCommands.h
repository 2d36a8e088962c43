// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings commands of the menu "Игра" and the settings part of the program's start and end.

// "&Параметры..." (F5): the settings dialog; Cancel puts every setting back as it was.
void SettingsCommand();
// "Соперник компьютера...": the built-in or an external engine; Cancel puts those settings back.
void OpponentCommand();
// "Сохранить настройки": saves the settings as a named profile.
void SaveSettingsCommand();
// "Загрузить настройки": loads a named profile and redraws the board.
void LoadSettingsCommand();
// At the end of the program: with Opt[SaveSettingsOnExit] on, the settings become the profile
// "Автосохранение", which is then the default profile.
void SaveSettingsAtExit();
