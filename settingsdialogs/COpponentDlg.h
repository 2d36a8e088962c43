// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Соперник компьютера": who plays the computer's side. The built-in engine at the level of the
// settings page "Уровень", or an external UCI engine: its program (chosen among the engines
// found on the system, typed, or picked with "Обзор..."), its strength and its time per move.
// A chosen program is started at once to say what it is and what strength it offers. The
// controls write the settings at once; the caller puts them back when the dialog is cancelled.
// OK does not take an external program that the dialog found unusable or that has not answered
// yet: it says so and stays.

#include <optional>
#include <string>

#include "external/UciEngine.h"
#include "platform/Dialog.h"

class COpponentDlg : public ui::Dialog {
public:
    COpponentDlg();
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowEnabled();
    void OnPathChanged();
    void AskEngine();

    UciEngine probe_;
    // What the dialog said of the chosen program when it found it unusable.
    std::optional<std::string> unusable_;
};
