// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"
#include "tests/settings/ConfigFolder.h"
#include "tests/support/FileBytes.h"

namespace {

using settings_test::ConfigFolder;
using store::CreateStoreKey;
using store::OpenStoreKey;
using store::StoreKey;

// Key names run from the outermost inwards, and each element is one nested key, so this path is
// three keys deep.
const store::KeyPath kVersionKey = {"Software", "Tavlorex", "Version 8.28"};

// The path is copied before the name is appended, so kVersionKey stays the parent of every
// profile. The name goes in as a single element whatever characters it holds, which the test with
// a backslash in a name relies on.
store::KeyPath Profile(const std::string& name) {
    store::KeyPath path = kVersionKey;
    path.push_back(name);
    return path;
}

// The names are left in the store's own order, so comparing the result also checks how the store
// sorts. A missing name within the count shows up as "?" and fails the comparison instead of
// throwing.
std::vector<std::string> SubkeyNames(const StoreKey& key) {
    std::vector<std::string> names;
    for (int i = 0; i < key.SubkeyCount(); ++i) names.push_back(key.SubkeyName(i).value_or("?"));
    return names;
}

// A directory iterator gives entries in no particular order, hence the sort. Names beginning with
// a dot are listed too, so a hidden leftover file would be noticed.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SettingsStore, ValuesSurviveTheFileAndTheFileIsReadable) {
    ConfigFolder folder;
    {
        StoreKey root = CreateStoreKey(kVersionKey);
        ASSERT_TRUE(root.IsOpen());
        EXPECT_TRUE(root.WriteString("DefaultName", "Мой \"лучший\" \\ профиль"));
        StoreKey profile = CreateStoreKey(Profile("Мой профиль"));
        EXPECT_TRUE(profile.WriteNumber("Режим прорисовки", 160));
        // The smallest 32-bit value is written as a difference because 2147483648 does not fit an
        // int literal, so negating it would not give an int.
        EXPECT_TRUE(profile.WriteNumber("Глубина перебора", -2147483647 - 1));
        // A line break, a tab and a control character would disturb a line-based text file if
        // written raw, so this value checks that they come back unchanged.
        EXPECT_TRUE(profile.WriteString("Строка", "line\nnext\ttab\x01"));
        EXPECT_TRUE(root.Close());
        // The root is closed here but profile is still open, so nothing may be on disk yet. The
        // end of this block destroys profile, and that last close writes the file.
        EXPECT_FALSE(std::filesystem::exists(folder.StoreFile()))
            << "written before the last close";
    }
    const std::string text = folder.ReadStoreFile();
    EXPECT_NE(text.find("\"Режим прорисовки\" = dword 160"), std::string::npos) << text;
    // A quote and a backslash inside a string are each preceded by a backslash in the file, while
    // Cyrillic letters stand there as they are.
    EXPECT_NE(text.find("\"DefaultName\" = string \"Мой \\\"лучший\\\" \\\\ профиль\""),
              std::string::npos)
        << text;
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"settings.conf"})
        << "temporary file left";

    // Both keys of the block above are gone by now, so the values below have to come through a new
    // opening.
    StoreKey root = OpenStoreKey(kVersionKey);
    ASSERT_TRUE(root.IsOpen());
    EXPECT_EQ(root.ReadString("DefaultName"), "Мой \"лучший\" \\ профиль");
    StoreKey profile = OpenStoreKey(Profile("Мой профиль"));
    EXPECT_EQ(profile.ReadNumber("Режим прорисовки"), 160);
    EXPECT_EQ(profile.ReadNumber("Глубина перебора"), -2147483647 - 1);
    EXPECT_EQ(profile.ReadString("Строка"), "line\nnext\ttab\x01");
}

TEST(SettingsStore, SubkeysAreEnumeratedSortedWithoutRegardToCase) {
    ConfigFolder folder;
    // Each key is a temporary, closed again before the next name is created, so the subkeys have
    // to accumulate over six separate openings.
    for (const char* name : {"вечер", "Альфа", "beta", "Ёлка", "ALPHA", "ночь"})
        CreateStoreKey(Profile(name));
    StoreKey root = OpenStoreKey(kVersionKey);
    // The order is that of the lower-case forms by code point: Latin before Cyrillic, and "ё"
    // (U+0451) after "н" (U+043D). Compared without folding, "Ё" (U+0401) would come before "А"
    // (U+0410).
    EXPECT_EQ(SubkeyNames(root),
              (std::vector<std::string>{"ALPHA", "beta", "Альфа", "вечер", "ночь", "Ёлка"}));
    // The length counts characters, not bytes: "вечер" has 5 characters but takes 10 bytes in
    // UTF-8.
    EXPECT_EQ(root.LongestSubkeyNameLength(), 5);
    // Six subkeys have the indices 0 to 5, so 6 is the first one past the end. An index out of
    // range gives an empty optional.
    EXPECT_FALSE(root.SubkeyName(6).has_value());
    EXPECT_FALSE(root.SubkeyName(-1).has_value());
}

TEST(SettingsStore, NamesMatchWithoutCaseAndKeepTheirFirstSpelling) {
    ConfigFolder folder;
    // The temporary key closes at the end of this statement, so the next line meets a profile that
    // already exists.
    CreateStoreKey(Profile("Профиль")).WriteNumber("Глубина перебора", 3);
    StoreKey again = CreateStoreKey(Profile("ПРОФИЛЬ"));
    EXPECT_EQ(again.ReadNumber("ГЛУБИНА ПЕРЕБОРА"), 3);
    // A name that differs only in case replaces the value instead of adding a second one, and the
    // file goes on showing the spelling used at the first write.
    again.WriteNumber("глубина перебора", 4);
    EXPECT_TRUE(again.Close());

    StoreKey root = OpenStoreKey(kVersionKey);
    EXPECT_EQ(SubkeyNames(root), std::vector<std::string>{"Профиль"});
    EXPECT_EQ(OpenStoreKey(Profile("профиль")).ReadNumber("Глубина перебора"), 4);
    EXPECT_NE(folder.ReadStoreFile().find("\"Глубина перебора\" = dword 4"), std::string::npos);
}

TEST(SettingsStore, ValueTypesDeletionAndMissingKeys) {
    ConfigFolder folder;
    StoreKey key = CreateStoreKey(kVersionKey);
    key.WriteString("A", "1234");
    EXPECT_FALSE(key.ReadNumber("A").has_value()) << "a string is no number";
    // Writing under an existing name replaces the type along with the value, so the string can no
    // longer be read afterwards.
    key.WriteNumber("A", 7);
    EXPECT_FALSE(key.ReadString("A").has_value());
    EXPECT_EQ(key.ReadNumber("A"), 7);
    EXPECT_TRUE(key.DeleteValue("a"));
    // The call before removed the value under its other spelling, so nothing is left to delete and
    // the result is false.
    EXPECT_FALSE(key.DeleteValue("A"));
    EXPECT_FALSE(key.ReadNumber("A").has_value());
    EXPECT_FALSE(OpenStoreKey(Profile("нет такого")).IsOpen());
    EXPECT_TRUE(key.Close());
    // Opening a missing key made nothing.
    EXPECT_EQ(OpenStoreKey(kVersionKey).SubkeyCount(), 0);
}

TEST(SettingsStore, InvalidNamesAreRefused) {
    ConfigFolder folder;
    EXPECT_FALSE(CreateStoreKey(Profile("")).IsOpen());
    // The length is given because a string built from the bare literal would end at the zero byte
    // and be the valid name "a".
    EXPECT_FALSE(CreateStoreKey(Profile(std::string("a\0b", 3))).IsOpen());
    // The bytes FF and FE occur in no UTF-8 text, so a name made of them is refused.
    EXPECT_FALSE(CreateStoreKey(Profile("\xFF\xFE")).IsOpen());
    EXPECT_FALSE(CreateStoreKey(Profile(std::string(256, 'x'))).IsOpen());
    StoreKey key = CreateStoreKey(Profile("a\\b"));  // one key name, not a path
    ASSERT_TRUE(key.IsOpen());
    EXPECT_FALSE(key.WriteString("", "x"));
    // C0 AF is an overlong encoding of "/", which UTF-8 forbids. Values are checked for valid text
    // just as names are.
    EXPECT_FALSE(key.WriteString("x", "\xC0\xAF"));
    EXPECT_TRUE(key.Close());
    EXPECT_EQ(SubkeyNames(OpenStoreKey(kVersionKey)), std::vector<std::string>{"a\\b"});
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "b"));
}

TEST(SettingsStore, NothingIsWrittenWhenNothingChanged) {
    ConfigFolder folder;
    EXPECT_FALSE(OpenStoreKey(kVersionKey).IsOpen());
    EXPECT_FALSE(std::filesystem::exists(folder.StoreFile()));
    // The temporary key closes at the end of the statement and so writes the file, whose time the
    // next line reads.
    CreateStoreKey(kVersionKey).WriteNumber("A", 1);
    const auto written = std::filesystem::last_write_time(folder.StoreFile());
    // Setting the time back an hour makes a rewrite visible even where the file system's
    // timestamps are coarse.
    std::filesystem::last_write_time(folder.StoreFile(), written - std::chrono::hours(1));
    OpenStoreKey(kVersionKey).ReadNumber("A");
    EXPECT_EQ(std::filesystem::last_write_time(folder.StoreFile()),
              written - std::chrono::hours(1));
}

TEST(SettingsStore, HandEditedFileWithCommentsAndRepeatsIsRead) {
    ConfigFolder folder;
    // "P" and "p" are the same key, so their contents merge: the later N, -5, replaces 1, and M is
    // added. The escape \x41 stands for "A", which turns the string into "xA".
    folder.WriteStoreFile("# hand-made\n"
                          "\"Software\"{\"Tavlorex\" { \"Version 8.28\" {  # the program's key\n"
                          "  \"DefaultName\" = string \"x\\x41\"\n"
                          "  \"P\" { \"N\" = dword 1 }\n"
                          "  \"p\" { \"N\" = dword -5  \"M\"=dword 2 }\n"
                          "}}}\r\n");
    StoreKey root = OpenStoreKey(kVersionKey);
    ASSERT_TRUE(root.IsOpen());
    EXPECT_EQ(root.ReadString("DefaultName"), "xA");
    EXPECT_EQ(root.SubkeyCount(), 1);
    StoreKey p = OpenStoreKey(Profile("P"));
    EXPECT_EQ(p.ReadNumber("N"), -5);
    EXPECT_EQ(p.ReadNumber("M"), 2);
    // No report means that the comments, the uneven spacing and the repeated key were accepted as
    // sound.
    EXPECT_FALSE(store::TakeSetAsideReport().has_value());
}

// Each of these files is damaged: the store starts empty and the file is moved aside once.
TEST(SettingsStore, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    // In the UTF-8 entry the raw bytes C3 28 stand in the file itself. In the \\xFF entry the file
    // holds only plain characters, and the text becomes invalid once the escape is decoded.
    const std::vector<std::string> damaged = {
        "\"Software\" {",                             // unclosed key
        "\"Software\" { \"A\" = dword 12x }",         // not a number
        "\"Software\" { \"A\" = dword 2147483648 }",  // beyond 32 bits
        "\"Software\" { \"A\" = number 1 }",          // unknown type
        "\"Software\" { \"A\" = string \"open }",     // unclosed string
        "\"Software\" { \"A\" = string \"\\q\" }",    // unknown escape
        "\"Software\" { \"\" { } }",                  // empty key name
        "\"Software\" { \"\xC3\x28\" { } }",          // not UTF-8
        "\"Software\" { \"A\" = string \"\\xFF\" }",  // escape making invalid UTF-8
        "}",
        "Software { }",  // unquoted name
        std::string(100, '{'),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Every text gets a folder of its own. In a shared one the second damaged file would be
        // moved to another name than the one expected below.
        ConfigFolder folder;
        folder.WriteStoreFile(text);
        // Opening is what reads the file and moves it aside. It creates no key, so in the emptied
        // store it fails.
        EXPECT_FALSE(OpenStoreKey({"Software"}).IsOpen());
        const auto report = store::TakeSetAsideReport();
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->storeFile, folder.StoreFile());
        EXPECT_EQ(report->movedTo, folder.Path() / "settings.conf.damaged");
        EXPECT_FALSE(store::TakeSetAsideReport().has_value()) << "reported twice";
        EXPECT_EQ(tavlorex::test::ReadBytes(report->movedTo), text) << "set-aside copy changed";
    }
}

TEST(SettingsStore, SecondDamagedFileGetsTheNextFreeName) {
    ConfigFolder folder;
    folder.WriteStoreFile("garbage");
    OpenStoreKey(kVersionKey);
    // Closing this temporary writes a new settings.conf beside the file set aside before.
    CreateStoreKey(kVersionKey).WriteNumber("A", 1);  // a sound file again
    EXPECT_EQ(OpenStoreKey(kVersionKey).ReadNumber("A"), 1);
    folder.WriteStoreFile("more garbage");
    // This takes the first file's report away, so that the one fetched below can only be about the
    // second file.
    store::TakeSetAsideReport();
    EXPECT_FALSE(OpenStoreKey(kVersionKey).IsOpen());
    const auto report = store::TakeSetAsideReport();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->movedTo, folder.Path() / "settings.conf.damaged.1");
    // No settings.conf is left: the second damaged file was moved too, and a failed opening writes
    // nothing.
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"settings.conf.damaged", "settings.conf.damaged.1"}));
}

TEST(SettingsStore, FailedWriteIsReportedAndLeavesNoTemporaryFile) {
    ConfigFolder folder;
    // A regular file cannot have a folder beneath it, so creating the store's folder fails even
    // for root, which mere permissions would not ensure.
    std::ofstream(folder.Path() / "plain-file") << "x";
    ::setenv("TAVLOREX_CONFIG_DIR", (folder.Path() / "plain-file" / "sub").c_str(), 1);
    StoreKey key = CreateStoreKey(kVersionKey);
    ASSERT_TRUE(key.IsOpen());
    key.WriteNumber("A", 1);
    // Creating the key and its value succeeds in memory. The failure shows only at the close,
    // because that is when the file is written.
    EXPECT_FALSE(key.Close());
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"plain-file"});
}

TEST(SettingsStore, APipeInPlaceOfTheFileIsSetAsideWithoutWaiting) {
    ConfigFolder folder;
    // Opening a pipe for reading normally blocks until a writer appears, so a store that simply
    // opened its file would hang here.
    ASSERT_EQ(::mkfifo(folder.StoreFile().c_str(), 0600), 0);
    StoreKey key = CreateStoreKey(kVersionKey);
    ASSERT_TRUE(key.IsOpen());
    const std::optional<store::SetAsideReport> report = store::TakeSetAsideReport();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->movedTo, folder.Path() / "settings.conf.damaged");
    EXPECT_TRUE(key.WriteNumber("A", 1));
    EXPECT_TRUE(key.Close());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.StoreFile()));
}

TEST(SettingsStore, TemporariesOfInterruptedWritesAreRemovedAtTheFirstOpening) {
    ConfigFolder folder;
    // The first two names have a random ending and count as leftovers. The third has nothing after
    // its dash, so it has to survive.
    for (const char* name : {"settings.conf.tmp-a1B2c3", ".tavlorex-Q1w2E3", "settings.conf.tmp-"})
        std::ofstream(folder.Path() / name) << "half";
    StoreKey key = CreateStoreKey(kVersionKey);
    // Creating the key is itself a change, so the close writes settings.conf although no value was
    // set.
    EXPECT_TRUE(key.Close());
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"settings.conf", "settings.conf.tmp-"}));
}

// A null pointer means that the variable is unset, an empty string that it is set but empty.
struct FolderCase {
    const char* configDir;
    const char* xdgConfigHome;
    const char* home;
    const char* expected;
};

TEST(SettingsStore, FileLocationFollowsTheEnvironment) {
    // The program's own variable names the folder itself, while the other two get a "tavlorex"
    // folder beneath them. A relative XDG path is passed over, and an empty variable counts as an
    // unset one.
    const FolderCase cases[] = {
        {"/tmp/own", "/xdg", "/home/u", "/tmp/own/settings.conf"},
        {nullptr, "/xdg", "/home/u", "/xdg/tavlorex/settings.conf"},
        {nullptr, "relative/xdg", "/home/u", "/home/u/.config/tavlorex/settings.conf"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/tavlorex/settings.conf"},
        {"", "", "/home/u", "/home/u/.config/tavlorex/settings.conf"},
    };
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const auto set = [](const char* name, const char* value) {
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    };
    for (const FolderCase& c : cases) {
        set("TAVLOREX_CONFIG_DIR", c.configDir);
        set("XDG_CONFIG_HOME", c.xdgConfigHome);
        set("HOME", c.home);
        EXPECT_EQ(store::StoreFilePath(), c.expected);
    }
    ::unsetenv("TAVLOREX_CONFIG_DIR");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(SettingsStore, CaseFoldingAndCharacterCount) {
    EXPECT_EQ(store::FoldCase("AbЯЁÀΩ z"), "abяёàω z");
    // The word has 14 letters in 28 bytes.
    EXPECT_EQ(store::CharacterCount("Автосохранение"), 14);
    // An invalid byte counts as one character. The literal is split because "\xFFb" would be read
    // as one longer hexadecimal escape.
    EXPECT_EQ(store::CharacterCount("a\xFF"
                                    "b"),
              3);
}

}  // namespace
