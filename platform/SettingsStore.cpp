// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "platform/FileReplacement.h"
#include "platform/RegularFile.h"

// File format (UTF-8): nested keys in braces, values as  "name" = string "text"  or
// "name" = dword 123 ; names and strings are double-quoted with the escapes \" \\ \n \r \t \xHH;
// '#' starts a comment outside quotes.
//
//     "Software" {
//       "Tavlorex" {
//         "Version 8.28" {
//           "DefaultName" = string "Автосохранение"
//           "Автосохранение" {
//             "Режим прорисовки" = dword 138
//           }
//         }
//       }
//     }

namespace store {

namespace detail {

// Keeps named strings and numbers in a tree of nested keys backed by one settings file. Opening
// the first key loads the file through Parser into the shared StoreState; keys point straight into
// that tree, so reads and writes touch memory. Closing the last open key writes the tree back if
// it changed, then drops it. Names are matched by FoldCase while their spelling is kept for the
// file. A file that does not parse is moved aside and the store starts empty. The shared state has
// no lock, so use from several threads must be serialised by the callers.
struct Value {
    std::string name;
    bool isNumber = false;
    std::int32_t number = 0;
    std::string text;
};

// Each child is allocated on its own, so its address stays the same when siblings are added; open
// StoreKeys rely on this, as they hold plain Node pointers. name keeps the original spelling, and
// the map's key is the folded form used for lookup.
struct Node {
    std::string name;
    std::vector<Value> values;                             // in the order they were made
    std::map<std::string, std::unique_ptr<Node>> subkeys;  // by folded name
};

}  // namespace detail

using detail::Node;
using detail::Value;

namespace {

constexpr const char* kFileName = "settings.conf";
// Both limits count characters, not bytes: a name of 255 Cyrillic letters fits although it takes
// 510 bytes.
constexpr int kMaxKeyNameLength = 255;
constexpr int kMaxValueNameLength = 16383;

// ---- UTF-8 ----------------------------------------------------------------------------------

// Decodes one code point at `pos`; -1 for an invalid sequence (pos then moves one byte).
long DecodeUtf8(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // pos must lie inside s, since the first byte is read unchecked.
    const unsigned char lead = byte(pos);
    int extra = 0;
    long cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The high bits of the lead byte give the number of following bytes, and its low bits start
    // the value. For D0 96, extra is 1 and cp starts at 0x10; the second byte adds 0x16, giving
    // 0x416.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return -1;
    }
    // A sequence cut off by the end of the text is invalid. Moving by one byte lets the caller
    // carry on with the next one.
    if (pos + extra >= s.size()) {
        ++pos;
        return -1;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Smallest value that needs each length, indexed by extra. It rejects overlong forms: C0 AF
    // would decode to 0x2F, which is below 0x80. Surrogates and values above 0x10FFFF are refused
    // as well, so a character has one accepted spelling in bytes.
    static constexpr long kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return -1;
    }
    pos += extra + 1;
    return cp;
}

// The inverse of DecodeUtf8 for a valid code point; the value is not checked here, so -1 must not
// be passed in. 0x416 becomes D0 96.
void EncodeUtf8(long cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool ValidUtf8(std::string_view s) {
    // The loop has no step of its own because DecodeUtf8 moves pos forward by at least one byte,
    // even on bad input.
    for (std::size_t pos = 0; pos < s.size();)
        if (DecodeUtf8(s, pos) < 0) return false;
    return true;
}

// Maps one capital to one small letter without using the locale, so a settings file gives the same
// keys under different language settings. 0x416 becomes 0x436, and 0x401 becomes 0x451. The
// exceptions 0xD7, a multiplication sign, and 0x3A2, which is unassigned, are no capitals. Letters
// outside these ranges stay as they are and compare by exact spelling.
long FoldCodePoint(long cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;     // Latin-1
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 0x20;  // Greek
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;                 // Ѐ..Џ (Ё among them)
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;                 // А..Я
    return cp;
}

// A zero byte is valid UTF-8, so it needs its own test. The parser and the writing methods apply
// the same rule, so a name accepted in memory can be read back from the file.
bool ValidName(std::string_view name, int maxLength) {
    return !name.empty() && name.find('\0') == std::string_view::npos && ValidUtf8(name) &&
           CharacterCount(name) <= maxLength;
}

// ---- Where the file lives --------------------------------------------------------------------

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset, and the user database is asked instead.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::filesystem::path StoreFolder() {
    // This folder is used as it stands, without the program's subfolder, and takes precedence over
    // the two standard places.
    if (const char* dir = std::getenv("TAVLOREX_CONFIG_DIR"); dir && *dir) return dir;
    // Relative values of XDG_CONFIG_HOME are invalid and ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "tavlorex";
    return HomeFolder() / ".config" / "tavlorex";
}

// ---- Reading ---------------------------------------------------------------------------------

class Parser {
public:
    // Keeps a view, so the text must stay alive until parsing is done.
    explicit Parser(std::string_view text) : text_(text) {}

    // Fills `root`; false when the text is not a well-formed store.
    bool Parse(Node& root) {
        // Checking the whole text first lets the later steps look at single bytes, as the
        // characters that matter to the grammar are ASCII.
        if (!ValidUtf8(text_)) return false;
        if (!ParseItems(root, 0)) return false;
        SkipBlank();
        // ParseItems also stops at a closing brace, so a stray one at the top level shows up here
        // as text left over.
        return pos_ == text_.size();
    }

private:
    // Limits the recursion of ParseItems, so a deeply nested file cannot exhaust the stack. The
    // root is depth 0, so 64 nested keys are accepted and the 65th makes the file malformed.
    static constexpr int kMaxDepth = 64;

    // A comment ends before its newline, which the next round skips as ordinary blank space.
    void SkipBlank() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos_;
            } else if (c == '#') {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    // On a mismatch nothing but blank space is consumed, so the caller can go on to try another
    // character.
    bool Take(char c) {
        SkipBlank();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Reads the characters after the opening quote directly rather than through SkipBlank, so
    // spaces and '#' inside quotes are kept.
    std::optional<std::string> QuotedString() {
        if (!Take('"')) return std::nullopt;
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            // Checked again because \x escapes can build bytes that the check of the whole text
            // did not see: \xD0\x96 together are one letter, while \xD0 alone is refused.
            if (c == '"') return ValidUtf8(out) ? std::optional(out) : std::nullopt;
            // Raw control characters, line breaks among them, must be written as escapes, so a
            // forgotten closing quote fails at the end of its line.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return std::nullopt;
            switch (const char e = text_[pos_++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // Both digits must be present before they are read.
                if (pos_ + 2 > text_.size()) return std::nullopt;
                const int hi = HexDigit(text_[pos_]), lo = HexDigit(text_[pos_ + 1]);
                if (hi < 0 || lo < 0) return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                pos_ += 2;
                break;
            }
            default: (void)e; return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Gives an empty string when no small letter follows, which then matches no type name.
    std::string Word() {
        SkipBlank();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= 'a' && text_[pos_] <= 'z') ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    std::optional<std::int32_t> Number() {
        SkipBlank();
        const std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        // At least one digit is needed, and ten are enough for the whole 32-bit range. The limit
        // also keeps stoll from overflowing: 9999999999 gets past it and is refused by the range
        // test below.
        if (pos_ == digits || pos_ - digits > 10) return std::nullopt;
        const long long v = std::stoll(std::string(text_.substr(start, pos_ - start)));
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(v);
    }

    // Reads values and blocks until a closing brace or the end of the text. The brace is left for
    // the caller, so a block that lacks one passes here but fails at the caller's Take('}').
    bool ParseItems(Node& node, int depth) {
        if (depth > kMaxDepth) return false;
        for (;;) {
            SkipBlank();
            if (pos_ >= text_.size() || text_[pos_] == '}') return true;
            std::optional<std::string> name = QuotedString();
            if (!name) return false;
            if (Take('{')) {
                if (!ValidName(*name, kMaxKeyNameLength)) return false;
                // The reference is to the map's own slot, which operator[] creates empty for a new
                // name. Names that differ just in case share a slot, and the spelling of the first
                // block is kept.
                std::unique_ptr<Node>& child = node.subkeys[FoldCase(*name)];
                if (!child) {  // a second block of the same key adds to the first
                    child = std::make_unique<Node>();
                    child->name = *name;
                }
                if (!ParseItems(*child, depth + 1) || !Take('}')) return false;
            } else if (Take('=')) {
                if (!ValidName(*name, kMaxValueNameLength)) return false;
                Value value;
                value.name = *name;
                const std::string type = Word();
                if (type == "string") {
                    std::optional<std::string> text = QuotedString();
                    if (!text) return false;
                    value.text = *text;
                } else if (type == "dword") {
                    std::optional<std::int32_t> number = Number();
                    if (!number) return false;
                    value.isNumber = true;
                    value.number = *number;
                } else {
                    return false;
                }
                Store(node, std::move(value));
            } else {
                return false;
            }
        }
    }

    // Keeps one value per folded name: a repeated name replaces the earlier value in its place,
    // spelling and type included. FindValue and DeleteValue can therefore stop at the first match.
    static void Store(Node& node, Value value) {
        const std::string folded = FoldCase(value.name);
        for (Value& v : node.values)
            if (FoldCase(v.name) == folded) {
                v = std::move(value);
                return;
            }
        node.values.push_back(std::move(value));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// ---- Writing ---------------------------------------------------------------------------------

void WriteQuoted(std::string_view s, std::string& out) {
    // Writes the form that QuotedString reads. Bytes of multi-byte characters go out unchanged, so
    // the file stays readable in an editor.
    out += '"';
    for (const char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where char is signed: bytes from 0x80 up would be negative, pass as
            // below 0x20 and be escaped. Byte 0x1B becomes \x1B.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
                out += hex;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Writes the node's contents but not its own name, so the root leaves no block around the file.
// Values come first in their order of creation, then the subkeys in the order of their folded
// names. Depth 2 indents by four spaces.
void WriteNode(const Node& node, int depth, std::string& out) {
    const std::string indent(2 * depth, ' ');
    for (const Value& v : node.values) {
        out += indent;
        WriteQuoted(v.name, out);
        if (v.isNumber) {
            out += " = dword " + std::to_string(v.number) + "\n";
        } else {
            out += " = string ";
            WriteQuoted(v.text, out);
            out += "\n";
        }
    }
    for (const auto& [folded, child] : node.subkeys) {
        out += indent;
        WriteQuoted(child->name, out);
        out += " {\n";
        WriteNode(*child, depth + 1, out);
        out += indent + "}\n";
    }
}

// Writes `data` over `file` through the one replacement routine, making the folder if needed.
std::error_code WriteStoreFile(const std::filesystem::path& file, const std::string& data) {
    // Not looked at afterwards; the result the caller gets is that of the replacement.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return disk::ReplaceFile(file, data);
}

// Temporaries of interrupted writes: the replacement routine's, and those of earlier versions
// of the store ("settings.conf.tmp-" and six letters).
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    disk::RemoveStaleTemporaries(folder);
    const std::string old = std::string(kFileName) + ".tmp-";
    std::error_code ec;
    // The forms taking ec do not throw, so a folder that is missing or unreadable just ends the
    // loop.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Demands the exact length as well as the prefix: 18 characters and six more make 24, so
        // other names with the same beginning are left alone.
        if (name.size() != old.size() + 6 || !name.starts_with(old)) continue;
        if (const int fd = disk::OpenUnheld(it->path()); fd >= 0) {
            ::unlink(it->path().c_str());
            ::close(fd);
        }
    }
}

// ---- The one store of the process ------------------------------------------------------------

// A file as it stands on disk: the same file, unchanged, has the same identity.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    // In nanoseconds, so that two writes within the same second can be told apart where the file
    // system records such times.
    std::int64_t modified;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file) {
    struct stat info;
    // lstat describes a symbolic link itself, which is also what rename in SetAside would move.
    if (::lstat(file.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size,
                        std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec};
}

// While openKeys is above zero, root is set and StoreKeys point into it. The report, the damaged
// identity, the last failure and the cleaned folder outlast a round of opening and closing.
struct StoreState {
    std::unique_ptr<Node> root;  // while keys are open
    int openKeys = 0;
    bool dirty = false;
    bool writable = true;  // false while the file on disk must not be replaced
    std::filesystem::path file;
    std::optional<SetAsideReport> report;
    std::optional<FileIdentity> damagedInPlace;  // reported already, could not be moved
    std::error_code lastFailure;
    std::filesystem::path cleanedFolder;  // once per folder and process
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Moves a damaged store file to the first free name settings.conf.damaged[.n].
std::filesystem::path SetAside(const std::filesystem::path& file) {
    // Tries .damaged, then .damaged.1 up to .damaged.999. An empty result means that the file is
    // still in its place.
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path target = file;
        target += n == 0 ? ".damaged" : ".damaged." + std::to_string(n);
        std::error_code ec;
        // rename would replace an existing file, so a taken name is passed over, as is one whose
        // state cannot be determined. Earlier damaged files are kept this way.
        if (std::filesystem::exists(target, ec) || ec) continue;
        if (::rename(file.c_str(), target.c_str()) == 0) return target;
        return {};
    }
    return {};
}

// No store comes near this; a larger file is not one.
constexpr std::size_t kLargestStore = 16 << 20;

// A damaged store file is moved aside and the store starts empty; the user learns of it once.
void SetAsideDamaged(StoreState& s) {
    // A new tree, because a failed parse may have filled the old one in part.
    s.root = std::make_unique<Node>();
    const std::optional<FileIdentity> identity = IdentityOf(s.file);
    // The same unchanged file was reported before and could not be moved. Its contents stay
    // protected from overwriting, and no second report is made.
    if (identity && s.damagedInPlace == identity) {
        s.writable = false;
        return;
    }
    const std::filesystem::path movedTo = SetAside(s.file);
    s.writable = !movedTo.empty();
    // Remembered just when the move failed; after a successful move a later damaged file is
    // treated as new.
    s.damagedInPlace = movedTo.empty() ? identity : std::nullopt;
    s.report = SetAsideReport{s.file, movedTo};
}

// Reads the store file into a fresh tree; false when it exists but cannot be read.
bool Load(StoreState& s) {
    // Worked out anew on each load, so a change of the environment variables takes effect once all
    // keys have been closed.
    s.file = StoreFilePath();
    s.root = std::make_unique<Node>();
    s.dirty = false;
    s.writable = true;
    if (s.cleanedFolder != s.file.parent_path()) {
        s.cleanedFolder = s.file.parent_path();
        RemoveStaleTemporaries(s.cleanedFolder);
    }
    std::string text;
    bool tooLarge = false;
    const std::error_code ec = disk::ReadRegularFile(s.file, kLargestStore, text, tooLarge);
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return true;  // the first start: an empty store
    // What is found at the path cannot be a store, so it is treated like a damaged file. The load
    // still succeeds, with an empty tree.
    if (ec == std::errc::invalid_argument || (!ec && tooLarge)) {  // a pipe, a device ...
        SetAsideDamaged(s);
        return true;
    }
    // Other errors, such as a missing permission, say nothing against the contents. The file stays
    // where it is and opening fails, rather than presenting an empty store that might replace it.
    if (ec) {
        s.writable = false;
        s.lastFailure = ec;
        return false;
    }
    if (!Parser(text).Parse(*s.root)) SetAsideDamaged(s);
    return true;
}

// Makes sure the tree is there for a key about to be opened.
bool Acquire() {
    StoreState& s = State();
    // Cleared at the start of a round but not for further keys, so an error stays available
    // through LastFailure until the store is next opened from nothing.
    if (s.openKeys == 0) s.lastFailure.clear();
    // On failure the count stays at zero, so the next attempt to open a key reads the file again.
    if (s.openKeys == 0 && !Load(s)) {
        s.root.reset();
        return false;
    }
    ++s.openKeys;
    return true;
}

// Pairs with a successful Acquire. Until the last key closes it just counts down and gives true,
// so that result does not mean the changes are on disk.
bool Release() {
    StoreState& s = State();
    if (--s.openKeys > 0) return true;
    bool ok = true;
    if (s.dirty) {
        s.lastFailure.clear();
        // False after a damaged file could not be moved away: writing would destroy it.
        // LastFailure is then empty although closing reports failure.
        ok = s.writable;
        if (ok) {
            std::string data =
                "# Tavlorex settings. Written by the program; edit it only while the program is "
                "not running.\n";
            WriteNode(*s.root, 0, data);
            s.lastFailure = WriteStoreFile(s.file, data);
            ok = !s.lastFailure;
        }
    }
    // The tree goes even when the write failed; the next open reads whatever is on disk.
    s.root.reset();
    s.dirty = false;
    return ok;
}

// The pointer leads into the vector, so it holds until a value is added or removed.
Value* FindValue(Node& node, std::string_view name) {
    const std::string folded = FoldCase(name);
    for (Value& v : node.values)
        if (FoldCase(v.name) == folded) return &v;
    return nullptr;
}

}  // namespace

// ---- StoreKey ----------------------------------------------------------------------------------

// A failed write cannot be reported from here; whoever needs to know closes the key itself.
StoreKey::~StoreKey() { static_cast<void>(Close()); }

// The source is left closed, so the open count does not change and its destructor releases
// nothing.
StoreKey::StoreKey(StoreKey&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}

StoreKey& StoreKey::operator=(StoreKey&& other) noexcept {
    if (this != &other) {
        // The key held so far is closed first. If other is open, it keeps the count above zero, so
        // the tree it points into survives this.
        static_cast<void>(Close());
        node_ = std::exchange(other.node_, nullptr);
    }
    return *this;
}

bool StoreKey::Close() {
    if (!node_) return true;
    // Cleared before Release, which may free the tree. A second Close finds null and gives true.
    node_ = nullptr;
    return Release();
}

int StoreKey::SubkeyCount() const { return node_ ? static_cast<int>(node_->subkeys.size()) : 0; }

int StoreKey::LongestSubkeyNameLength() const {
    int longest = 0;
    if (node_)
        for (const auto& [folded, child] : node_->subkeys)
            longest = std::max(longest, CharacterCount(child->name));
    return longest;
}

// Indexes follow the order of the folded names, not of creation, so adding a key can shift them.
// The name comes back in its original spelling.
std::optional<std::string> StoreKey::SubkeyName(int index) const {
    if (!node_ || index < 0 || index >= SubkeyCount()) return std::nullopt;
    auto it = node_->subkeys.begin();
    std::advance(it, index);
    return it->second->name;
}

// A number stored under the name counts as missing; there is no conversion between the two types.
std::optional<std::string> StoreKey::ReadString(std::string_view name) const {
    if (!node_) return std::nullopt;
    const Value* v = FindValue(*node_, name);
    if (!v || v->isNumber) return std::nullopt;
    return v->text;
}

std::optional<std::int32_t> StoreKey::ReadNumber(std::string_view name) const {
    if (!node_) return std::nullopt;
    const Value* v = FindValue(*node_, name);
    if (!v || !v->isNumber) return std::nullopt;
    return v->number;
}

bool StoreKey::WriteString(std::string_view name, std::string_view value) {
    // Refuses what could not be read back or is not plain text, before the tree is touched.
    if (!node_ || !ValidName(name, kMaxValueNameLength) || !ValidUtf8(value) ||
        value.find('\0') != std::string_view::npos)
        return false;
    Value* v = FindValue(*node_, name);
    // Writing an equal value leaves the store unmarked, so closing does not rewrite the file for
    // it.
    if (v && !v->isNumber && v->text == value) return true;
    if (!v) v = &node_->values.emplace_back(Value{std::string(name), false, 0, {}});
    // The name may have held a number before. The value changes type in place and keeps its
    // position and spelling.
    v->isNumber = false;
    v->number = 0;
    v->text = std::string(value);
    State().dirty = true;
    return true;
}

// Follows WriteString: an equal number changes nothing, and a former string is cleared and turned
// into a number.
bool StoreKey::WriteNumber(std::string_view name, std::int32_t value) {
    if (!node_ || !ValidName(name, kMaxValueNameLength)) return false;
    Value* v = FindValue(*node_, name);
    if (v && v->isNumber && v->number == value) return true;
    if (!v) v = &node_->values.emplace_back(Value{std::string(name), false, 0, {}});
    v->isNumber = true;
    v->number = value;
    v->text.clear();
    State().dirty = true;
    return true;
}

bool StoreKey::DeleteValue(std::string_view name) {
    if (!node_) return false;
    const std::string folded = FoldCase(name);
    for (auto it = node_->values.begin(); it != node_->values.end(); ++it) {
        if (FoldCase(it->name) == folded) {
            // erase invalidates the iterator, so the loop must be left here; folded names are
            // unique, so no second match is missed.
            node_->values.erase(it);
            State().dirty = true;
            return true;
        }
    }
    return false;
}

// ---- Opening keys ------------------------------------------------------------------------------

namespace {

// The node at `path`, creating missing keys when asked; the store stays acquired on success.
Node* OpenPath(const KeyPath& path, bool create) {
    // The whole path is checked before the store is acquired, so a bad name neither loads the file
    // nor leaves part of the path created.
    for (const std::string& part : path)
        if (!ValidName(part, kMaxKeyNameLength)) return nullptr;
    if (!Acquire()) return nullptr;
    StoreState& s = State();
    Node* node = s.root.get();
    for (const std::string& part : path) {
        const std::string folded = FoldCase(part);
        auto it = node->subkeys.find(folded);
        if (it == node->subkeys.end()) {
            if (!create) {
                // Gives back the acquisition made above. Without it the count would not return to
                // zero, and later changes would not be written.
                Release();
                return nullptr;
            }
            auto child = std::make_unique<Node>();
            child->name = part;
            it = node->subkeys.emplace(folded, std::move(child)).first;
            // A new key is a change in itself, so it reaches the file even if no value is ever put
            // into it.
            s.dirty = true;
        }
        node = it->second.get();
    }
    // An empty path gives the root. The StoreKey made from the node takes over the acquisition and
    // releases it when closed.
    return node;
}

}  // namespace

// On failure the key holds null: reads find nothing, writes give false and closing has no effect.
StoreKey CreateStoreKey(const KeyPath& path) { return StoreKey(OpenPath(path, true)); }

StoreKey OpenStoreKey(const KeyPath& path) { return StoreKey(OpenPath(path, false)); }

std::optional<SetAsideReport> TakeSetAsideReport() {
    // Takes the report out of the state, so a second call gives nothing until another file is set
    // aside.
    return std::exchange(State().report, std::nullopt);
}

// Empty after a success. Ask right after the failed call, as a new round of opening or a later
// write clears it.
std::error_code LastFailure() { return State().lastFailure; }

std::filesystem::path StoreFilePath() { return StoreFolder() / kFileName; }

// Two names are the same key or value when their folded bytes are equal. Invalid bytes are copied
// unchanged, so differing bad input does not fall together.
std::string FoldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const long cp = DecodeUtf8(utf8, pos);
        if (cp < 0)
            out.append(utf8.substr(start, pos - start));
        else
            EncodeUtf8(FoldCodePoint(cp), out);
    }
    return out;
}

// Counts code points, and each byte that cannot be decoded counts as one. A four-letter Cyrillic
// word of 8 bytes gives 4.
int CharacterCount(std::string_view utf8) {
    int count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) DecodeUtf8(utf8, pos);
    return count;
}

}  // namespace store
