// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the tutorial tests: stored texts and temporary streams holding given bytes.

#include <cstdio>
#include <memory>
#include <string>

#include "formats/Cp1251.h"
#include "formats/TutorialCodec.h"

// The stored bytes of a UTF-8 text (every character carried, none hitting the terminator) and
// the terminator, unless `terminated` is false.
inline std::string StoredText(const std::string& utf8, bool terminated = true) {
    const std::string characters = cp1251::FromUtf8(utf8);
    std::string stored;
    for (std::size_t k = 0; k < characters.size(); ++k)
        stored += static_cast<char>(
            EncodeTutorialChar(static_cast<unsigned char>(characters[k]), int(k)));
    if (terminated) stored += static_cast<char>(TutorialTerminator);
    return stored;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// An anonymous temporary file holding the bytes, positioned at its start.
inline FilePtr StreamOf(const std::string& bytes) {
    FilePtr file(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    return file;
}
