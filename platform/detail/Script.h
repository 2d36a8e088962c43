// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the platform layer: where the scripted user of the tests steps in. The shipped program
// installs no script: the desktop then answers, and a misuse is written to the error stream.

#include <optional>
#include <string>

#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "res/DialogTemplate.h"

namespace ui::detail {

// What a script of the tests takes over while it runs.
class Script {
public:
    virtual ~Script() = default;
    virtual bool Active() = 0;
    virtual void RunDialog(Dialog& dialog) = 0;
    virtual std::optional<Answer> Message(const std::string& text, const std::string& title,
                                          Buttons buttons, Icon icon) = 0;
    virtual std::optional<std::optional<std::string>>
    FileDialog(bool save, const FileDialogOptions& options) = 0;
    virtual bool Help(int topicId) = 0;
    virtual bool PlaySound(Sound sound) = 0;
    virtual const res::DialogTemplate* TestTemplate(int id) = 0;
    // False when no script runs to take the failure.
    virtual bool Fail(const std::string& message) = 0;
};

// The script stays installed for the rest of the process.
void InstallScript(Script* script);

bool ScriptActive();
// Drives a modal dialog that has been built and initialised; it is ended afterwards.
void RunScriptedDialog(Dialog& dialog);
// The script's answer, or nothing when no script runs.
std::optional<Answer> ScriptedMessage(const std::string& text, const std::string& title,
                                      Buttons buttons, Icon icon);
std::optional<std::optional<std::string>> ScriptedFileDialog(bool save,
                                                             const FileDialogOptions& options);
// True when the script took the help request.
bool ScriptedHelp(int topicId);
// True when the script took the sound (it records it; nothing is heard).
bool ScriptedSound(Sound sound);
// The template a test put in place of dialog `id`, or nullptr.
const res::DialogTemplate* TestTemplate(int id);

// A failure of the script (or a misuse of the platform while a script runs).
void ReportScriptFailure(const std::string& message);

}  // namespace ui::detail
