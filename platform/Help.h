// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's manual in the desktop's viewer: <program folder>/../share/tavlorex/help/
// index.html, opened by the desktop's opener started as a child with the file's address as its
// argument (never through a shell). When the manual or a viewer is missing, a message says so
// and names the manual's file. Context help is a topic id, shown as the
// element id "topic-<id>" of the manual. (The desktop has no pop-up help of its own, so a
// topic opens the manual at that place.)

#include <string>

namespace ui {

void ShowHelpContents();
void ShowHelpTopic(int topicId);
// The manual's index.html this program would open (whether or not it exists).
std::string HelpIndexPath();

}  // namespace ui
