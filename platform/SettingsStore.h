// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store: a per-user tree of named keys, each holding named values that are either
// a string or a signed 32-bit number, kept in one UTF-8 text file:
//     $TAVLOREX_CONFIG_DIR/settings.conf            when that variable is set, else
//     $XDG_CONFIG_HOME/tavlorex/settings.conf        else ~/.config/tavlorex/settings.conf
// Plain C++ (no Qt), so that it can be tested without a window system.
//
// Work with the store goes through open keys:
//     store::StoreKey key = store::CreateStoreKey({"Software", "Tavlorex", "Version 8.28"});
//     key.WriteString("DefaultName", "Мой профиль");
//     key.Close();
// The file is read when the first key is opened and written back, if anything changed, when the
// last open key is closed, through disk::ReplaceFile, so the old file survives any failure. A
// file that cannot be parsed, or that is no regular file, is renamed aside
// (settings.conf.damaged, .damaged.1, ...) and the store starts empty; the caller learns of it
// once through TakeSetAsideReport. The first read of a process removes the temporaries that
// interrupted writes left in the store's folder.
//
// Key and value names are compared without regard to case (ASCII, Latin-1, Greek and Cyrillic
// letters), keep the spelling they were created with, and are enumerated sorted that way, so
// the order is the same on every run. A key name is one path component: any non-empty UTF-8
// text without a zero byte, backslash included. Failures are reported by return values only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace store {

using KeyPath = std::vector<std::string>;

namespace detail {
struct Node;
}

// An open key. Closing it (Close or the destructor) may write the store file.
class StoreKey {
public:
    StoreKey() = default;
    ~StoreKey();
    StoreKey(StoreKey&& other) noexcept;
    StoreKey& operator=(StoreKey&& other) noexcept;
    StoreKey(const StoreKey&) = delete;
    StoreKey& operator=(const StoreKey&) = delete;

    bool IsOpen() const { return node_ != nullptr; }

    // ---- Subkeys ---------------------------------------------------------------------------
    int SubkeyCount() const;
    // Length in characters of the longest subkey name (0 without subkeys).
    int LongestSubkeyNameLength() const;
    // Name of the subkey at `index` in enumeration order; nothing when out of range.
    std::optional<std::string> SubkeyName(int index) const;

    // ---- Values ----------------------------------------------------------------------------
    // Nothing when the value is missing or of the other type.
    std::optional<std::string> ReadString(std::string_view name) const;
    std::optional<std::int32_t> ReadNumber(std::string_view name) const;
    // Create or replace a value (whatever its type was); false for an invalid name or value.
    // The same value again changes nothing.
    bool WriteString(std::string_view name, std::string_view value);
    bool WriteNumber(std::string_view name, std::int32_t value);
    // False when there was no such value.
    bool DeleteValue(std::string_view name);

    // Closes the key; when it was the last open one and the store changed, writes the file.
    // False when that write failed or the store may not be written (the key is closed all the
    // same); LastFailure then says why, if a write was tried.
    [[nodiscard]] bool Close();

private:
    friend StoreKey CreateStoreKey(const KeyPath&);
    friend StoreKey OpenStoreKey(const KeyPath&);
    explicit StoreKey(detail::Node* node) : node_(node) {}
    detail::Node* node_ = nullptr;
};

// Opens the key at `path` below the root, creating every missing key on the way. Not open when
// a component is not a valid key name or the store cannot be read.
StoreKey CreateStoreKey(const KeyPath& path);
// Opens an existing key; not open when a key of the path is missing.
StoreKey OpenStoreKey(const KeyPath& path);

// After a damaged store file was found: where it was moved (empty when it could not be moved;
// the store then keeps its changes in memory only, so the damaged file stays as it is).
// Given once per damaged file; nothing otherwise.
struct SetAsideReport {
    std::filesystem::path storeFile;
    std::filesystem::path movedTo;
};
std::optional<SetAsideReport> TakeSetAsideReport();

// Why the store file could not be read by the last opening, or written by the last write;
// empty when nothing failed (or the store may not be written after a damaged file stayed).
std::error_code LastFailure();

// The store file this process uses (from the environment at the time of the call).
std::filesystem::path StoreFilePath();

// ---- Text helpers shared with the code that shows key names ---------------------------------
// The text with the letters the store compares without case turned to lower case.
std::string FoldCase(std::string_view utf8);
// Number of characters (code points) of a UTF-8 text; invalid bytes count one each.
int CharacterCount(std::string_view utf8);

}  // namespace store
