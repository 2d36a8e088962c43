// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One diagram record of "learexmt.chs": optional commentary, highlighted squares and pieces.

#include <cstdio>
#include <string>
#include <vector>

struct DiagramPiece {
    int square;  // 0..63
    int code;    // 0..12
};

struct TutorialDiagram {
    bool hasCommentary = false;
    std::vector<std::string> commentary;  // list box lines, UTF-8
    std::vector<int> highlights;          // at most 29 squares
    std::vector<DiagramPiece> pieces;     // at most 64
};

// Reads the diagram record at the stream's position. Returns an empty string when the record is
// sound, otherwise what is wrong with it in Russian (the diagram is then unusable).
std::string ReadTutorialDiagram(std::FILE* stream, TutorialDiagram& diagram);
