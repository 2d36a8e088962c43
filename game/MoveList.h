// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The move list of the main window (list box 1005): one entry per full move. Without a main
// window (the command line's conversions) the entries are kept in memory instead.
#include <string>

int MoveListCount();
std::string MoveListEntry(int index);
void MoveListAdd(const std::string& text);
void MoveListDeleteLast();
void MoveListClear();
// Makes the entry the current one and repaints the list at once.
void MoveListShowEntry(int index);
