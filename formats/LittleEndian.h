// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian integers of the course files: read from a C stream, appended to bytes.

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

// Reads sizeof(T) bytes, lowest first; false when the file ends before them.
template <typename T> bool ReadLittleEndian(std::FILE* file, T& value) {
    static_assert(std::is_integral_v<T>);
    std::make_unsigned_t<T> bits = 0;
    for (unsigned i = 0; i < sizeof(T); ++i) {
        const int byte = std::fgetc(file);
        if (byte == EOF) return false;
        bits |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(byte)
                                                     << (8 * i));
    }
    value = static_cast<T>(bits);
    return true;
}

// Appends sizeof(T) bytes, lowest first.
template <typename T> void AppendLittleEndian(std::string& bytes, T value) {
    static_assert(std::is_integral_v<T>);
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (unsigned i = 0; i < sizeof(T); ++i) {
        bytes += static_cast<char>(bits & 0xFF);
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
}
