// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/detail/Script.h"

#include <cstdio>

#include "platform/detail/ControlCore.h"

namespace ui::detail {

namespace {
// Routes dialogs, messages, file dialogs, help and sounds to one installed script, kept as a plain
// pointer that is never deleted here. With none installed, the queries answer false, null or an
// empty optional.
Script* installed = nullptr;
}  // namespace

void InstallScript(Script* script) { installed = script; }

bool ScriptActive() { return installed && installed->Active(); }

// Does not test the pointer, unlike the calls around it: a script must be installed, which a true
// ScriptActive() shows.
void RunScriptedDialog(Dialog& dialog) { installed->RunDialog(dialog); }

std::optional<Answer> ScriptedMessage(const std::string& text, const std::string& title,
                                      Buttons buttons, Icon icon) {
    if (!installed) return std::nullopt;
    return installed->Message(text, title, buttons, icon);
}

// The outer optional is empty when no script is installed; the inner one is the script's own
// answer.
std::optional<std::optional<std::string>> ScriptedFileDialog(bool save,
                                                             const FileDialogOptions& options) {
    if (!installed) return std::nullopt;
    return installed->FileDialog(save, options);
}

bool ScriptedHelp(int topicId) { return installed && installed->Help(topicId); }

bool ScriptedSound(Sound sound) { return installed && installed->PlaySound(sound); }

const res::DialogTemplate* TestTemplate(int id) {
    return installed ? installed->TestTemplate(id) : nullptr;
}

void ReportScriptFailure(const std::string& message) {
    // An installed script gets the message first; stderr is used when it returns false or there is
    // none.
    if (!installed || !installed->Fail(message))
        std::fprintf(stderr, "tavlorex: %s\n", message.c_str());
}

void ReportMisuse(const std::string& message) { ReportScriptFailure(message); }

}  // namespace ui::detail
