// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text encoding of the course files. A tutorial text is a run of stored bytes ended by the
// stored byte TutorialTerminator; stored byte number k of a text (k from 0 at its first byte)
// stands for one code page 1251 character, shifted by the key letter k mod 22 and moved between
// the Cyrillic layouts of code pages 866 and 1251.

inline constexpr unsigned char TutorialTerminator = 2;

// The code page 1251 character that stored byte number k of a text stands for.
unsigned char DecodeTutorialByte(unsigned char stored, int k);

// True when the encoding can store the code page 1251 character at all: every character but
// 128..175, whose codes would decode as Cyrillic letters.
bool TutorialCarries(unsigned char character);

// The stored byte for a character the encoding carries, at text position k. The result may be
// TutorialTerminator, which a writer must refuse (the reader would end the text there).
unsigned char EncodeTutorialChar(unsigned char character, int k);
