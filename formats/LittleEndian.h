// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian integers, lowest byte first, as the program's binary files keep them: read from
// bytes in memory or from a C stream, appended to bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The integer in the sizeof(T) bytes from `bytes` on.
template <typename T> T DecodeLittleEndian(const unsigned char* bytes) {
    static_assert(std::is_integral_v<T>);
    using Bits = std::make_unsigned_t<T>;
    Bits bits = 0;
    for (unsigned i = 0; i < sizeof(T); ++i)
        bits |= static_cast<Bits>(static_cast<Bits>(bytes[i]) << (8 * i));
    return static_cast<T>(bits);
}

// Reads sizeof(T) bytes; false when the file ends before them.
template <typename T> bool ReadLittleEndian(std::FILE* file, T& value) {
    unsigned char bytes[sizeof(T)];
    if (std::fread(bytes, 1, sizeof(T), file) != sizeof(T)) return false;
    value = DecodeLittleEndian<T>(bytes);
    return true;
}

// Appends sizeof(T) bytes to a string or a vector of bytes.
template <typename Bytes, typename T> void AppendLittleEndian(Bytes& bytes, T value) {
    static_assert(std::is_integral_v<T>);
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (unsigned i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<typename Bytes::value_type>(bits & 0xFF));
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
}

// Reads bytes in memory front to back; a read that would pass their end fails and takes nothing.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::string_view bytes)
        : bytes_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size()) {}
    explicit LittleEndianReader(const std::vector<unsigned char>& bytes)
        : bytes_(bytes.data()), size_(bytes.size()) {}

    template <typename T> bool Read(T& value) {
        if (Remaining() < sizeof(T)) return false;
        value = DecodeLittleEndian<T>(bytes_ + position_);
        position_ += sizeof(T);
        return true;
    }
    // The next count bytes as they are.
    bool Take(std::size_t count, std::string& text) {
        if (Remaining() < count) return false;
        text.assign(reinterpret_cast<const char*>(bytes_ + position_), count);
        position_ += count;
        return true;
    }
    bool AtEnd() const { return position_ == size_; }

private:
    std::size_t Remaining() const { return size_ - position_; }

    const unsigned char* bytes_;
    std::size_t size_;
    std::size_t position_ = 0;
};
