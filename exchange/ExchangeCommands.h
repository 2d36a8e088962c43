// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands that carry games and positions in and out: PGN export and
// import, the FEN on the clipboard, the position set-up, and a file given at start-up.
#include <string>

// "Экспорт в PGN...": the game on the board to a PGN file the user names.
void ExportPgnCommand();
// "Импорт из PGN...": a PGN file the user picks, a game of it (from a list when it holds
// several), replayed onto the board.
void ImportPgnCommand();
// "Скопировать позицию (FEN)".
void CopyFenCommand();
// "Вставить позицию (FEN)": a game from the clipboard's FEN, once the FEN is checked.
void PasteFenCommand();
// "Расставить позицию...": a game from the position set up in the dialog.
void SetUpPositionCommand();

// Imports from the PGN file at path (a list when it holds several games).
void ImportPgnFile(const std::string& path);
// Opens a file given on the command line: a .pgn is imported, anything else loaded as a game.
void OpenFileAtStart(const std::string& path);
