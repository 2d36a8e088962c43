// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of the three course files, shared by the program and the course compiler. All integers
// are little-endian.
//
//   learinht.chs  lesson index:  u16 N, then N records { i32 text offset, i16 diagram count }
//   learinlt.chs  diagram index: one record { i32 diagram offset, u16 lesson number } per
//                 diagram of the course, lesson by lesson; the program reads only the offset
//   learexmt.chs  lesson texts and diagram records at the offsets the indexes name:
//                 text = stored bytes ended by the terminator (TutorialCodec.h)
//                 diagram = u8 has-commentary, [text], u8 M, M squares, u8 P, P x {square, code}

inline constexpr char LessonIndexFileName[] = "learinht.chs";
inline constexpr char DiagramIndexFileName[] = "learinlt.chs";
inline constexpr char CourseTextsFileName[] = "learexmt.chs";

inline constexpr int LessonRecordSize = 6;
inline constexpr int DiagramRecordSize = 6;

inline constexpr int MaxHighlights = 29;  // the size of the engine's target list
inline constexpr int MaxDiagramPieces = 64;
inline constexpr int MaxPieceCode = 12;
