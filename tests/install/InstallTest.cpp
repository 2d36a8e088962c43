// SPDX-License-Identifier: GPL-3.0-or-later
// A real install into a temporary prefix: every part lands in its freedesktop place, the icons
// are pictures of their sizes, and the desktop entry is valid and starts the installed program.
#include "tests/install/ProgramRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tavlorex::test::ReadBytes;
using tavlorex::test::TemporaryFolder;

const fs::path BuildDir = TAVLOREX_TEST_BUILD_DIR;

// Installs the build tree into prefix. The component is named so that the install writes its own
// list of files and leaves the build tree's install_manifest.txt, which a user's uninstall reads,
// alone; every install rule of the project is in this default component.
ProgramRun Install(const fs::path& prefix) {
    return RunProgram({TAVLOREX_TEST_CMAKE, "--install", BuildDir.string(), "--prefix",
                       prefix.string(), "--component", "Unspecified"},
                      BuildDir);
}

// Width and height from a PNG file's header, or 0 x 0 when it is no PNG.
std::pair<unsigned, unsigned> PngSize(const fs::path& path) {
    const std::string data = ReadBytes(path);
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        data.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto word = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(data[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

std::string KeyValue(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
    return {};
}

class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefixFolder = new TemporaryFolder("tavlorex-prefix");
        prefix = &prefixFolder->Path();
        install = new ProgramRun(Install(*prefix));
    }
    static void TearDownTestSuite() {
        delete prefixFolder;
        delete install;
    }
    void SetUp() override { ASSERT_EQ(install->exitCode, 0) << install->output; }

    static TemporaryFolder* prefixFolder;
    static const fs::path* prefix;
    static ProgramRun* install;
};

TemporaryFolder* InstalledTree::prefixFolder = nullptr;
const fs::path* InstalledTree::prefix = nullptr;
ProgramRun* InstalledTree::install = nullptr;

}  // namespace

TEST_F(InstalledTree, EveryPartLandsInItsPlace) {
    for (const char* part :
         {"bin/tavlorex", "bin/kestrune-uci", "lib/tavlorex/libkestrune.so",
          "share/tavlorex/data/source.chs", "share/tavlorex/data/holidays.chs",
          "share/tavlorex/data/learinht.chs", "share/tavlorex/data/learinlt.chs",
          "share/tavlorex/data/learexmt.chs", "share/tavlorex/data/learexrt.chs",
          "share/applications/tavlorex.desktop", "share/icons/hicolor/scalable/apps/tavlorex.svg",
          "share/tavlorex/help/index.html"})
        EXPECT_TRUE(fs::is_regular_file(*prefix / part)) << part;
    // Only data files are shipped as data.
    for (const auto& entry : fs::directory_iterator(*prefix / "share" / "tavlorex" / "data"))
        EXPECT_EQ(entry.path().extension(), ".chs") << entry.path();

    // The manual is installed whole, pictures included.
    const fs::path builtHelp = BuildDir / "share" / "tavlorex" / "help";
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(builtHelp)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const fs::path installed =
            *prefix / "share" / "tavlorex" / "help" / fs::relative(entry.path(), builtHelp);
        EXPECT_EQ(ReadBytes(installed), ReadBytes(entry.path())) << installed;
    }
    EXPECT_GT(files, 1u);
}

// The installed UCI program finds the installed library by itself.
TEST_F(InstalledTree, UciProgramAnswersFromTheInstall) {
    const ProgramRun uci = RunProgram({(*prefix / "bin" / "kestrune-uci").string()}, *prefix,
                                      {"LD_LIBRARY_PATH"}, "uci\nisready\nquit\n");
    EXPECT_EQ(uci.exitCode, 0) << uci.output;
    EXPECT_NE(uci.output.find("uciok\nreadyok\n"), std::string::npos) << uci.output;
}

TEST_F(InstalledTree, ThemeIconsArePicturesOfTheirSize) {
    for (unsigned size : {16u, 22u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon =
            *prefix / "share" / "icons" / "hicolor" / folder / "apps" / "tavlorex.png";
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
}

// The entry names the installed program by its full path; a prefix with characters the desktop's
// command lines treat specially gets the quoted form, which must still validate.
TEST(DesktopEntry, PassesValidationAndNamesTheInstalledProgram) {
    struct Case {
        std::string prefixName;
        bool quoted;
    };
    for (const Case& c : {Case{"plain-prefix", false}, Case{"prefix with space $HOME", true}}) {
        const TemporaryFolder folder("tavlorex-" + c.prefixName);
        const fs::path& prefix = folder.Path();
        SCOPED_TRACE(prefix.string());
        const ProgramRun install = Install(prefix);
        ASSERT_EQ(install.exitCode, 0) << install.output;
        const fs::path entry = prefix / "share" / "applications" / "tavlorex.desktop";

        const ProgramRun validate = RunProgram({"desktop-file-validate", entry.string()}, prefix);
        EXPECT_EQ(validate.exitCode, 0) << validate.output;
        EXPECT_EQ(validate.output, "");

        const std::string text = ReadBytes(entry);
        const std::string program = (prefix / "bin" / "tavlorex").string();
        const std::string exec = KeyValue(text, "Exec");
        if (c.quoted)
            EXPECT_EQ(exec, "\"" + prefix.string().replace(prefix.string().find('$'), 1, "\\\\$") +
                                "/bin/tavlorex\" %f");
        else
            EXPECT_EQ(exec, program + " %f");
        // A PGN file opened on the desktop starts the program with it.
        EXPECT_EQ(KeyValue(text, "MimeType"), "application/x-chess-pgn;");
        EXPECT_EQ(KeyValue(text, "TryExec"), program);
        EXPECT_EQ(KeyValue(text, "Icon"), "tavlorex");
        EXPECT_EQ(KeyValue(text, "Name[ru]"), "Шахматы Tavlorex");
        EXPECT_FALSE(KeyValue(text, "Name").empty());
    }
}

// The installed program started without a user (TAVLOREX_QUIT_AFTER_START) on the offscreen
// platform, with a home of its own and no library path: it must find its library by its RUNPATH
// and its data through the working folder, and end normally. A data file it cannot open would
// stop it at the Retry/Cancel question, which the test's time limit turns into a failure. Its
// default settings profile saves the position at exit, which shows where games are written.
TEST_F(InstalledTree, ProgramStartedElsewhereSeedsThePersonalFolderAndKeepsTheUsersFiles) {
    const TemporaryFolder folder("tavlorex-run-elsewhere");
    const fs::path& run = folder.Path();
    const fs::path startedIn = run / "somewhere";
    const fs::path personal = run / "home" / "Tavlorex";
    fs::create_directories(startedIn);
    fs::create_directories(personal);
    const std::string ownHolidays = "1\r\n31/12 Мой праздник\r\n";
    std::ofstream(personal / "holidays.chs", std::ios::binary) << ownHolidays;
    fs::create_directories(run / "config");
    std::ofstream(run / "config" / "settings.conf", std::ios::binary)
        << "\"Software\" { \"Tavlorex\" { \"Version 8.28\" {\n"
           "  \"DefaultName\" = string \"Тест\"\n"
           "  \"Тест\" { \"Автосохранение позиции при выходе\" = dword 1 }\n"
           "} } }\n";

    const ProgramRun program = RunProgram(
        {(*prefix / "bin" / "tavlorex").string()}, startedIn,
        {"HOME=" + (run / "home").string(), "TAVLOREX_CONFIG_DIR=" + (run / "config").string(),
         "QT_QPA_PLATFORM=offscreen", "TAVLOREX_QUIT_AFTER_START=1", "LD_LIBRARY_PATH"});
    EXPECT_EQ(program.exitCode, 0) << program.output;

    const fs::path shipped = *prefix / "share" / "tavlorex" / "data";
    std::size_t dataFiles = 0;
    for (const auto& entry : fs::directory_iterator(shipped)) {
        ++dataFiles;
        const fs::path copy = personal / entry.path().filename();
        if (copy.filename() == "holidays.chs")
            EXPECT_EQ(ReadBytes(copy), ownHolidays) << "the user's own file was replaced";
        else
            EXPECT_EQ(ReadBytes(copy), ReadBytes(entry.path())) << copy;
    }
    EXPECT_GE(dataFiles, 2u) << "source.chs and holidays.chs at least are shipped";
    for (const char* saved : {"position.chp", "position.chr", "position.chn"})
        EXPECT_TRUE(fs::is_regular_file(personal / saved))
            << saved << " is saved in the working folder";
    EXPECT_TRUE(fs::is_empty(startedIn)) << "nothing is written where the program was started";
}

TEST_F(InstalledTree, ProgramStartedInAFolderWithTheDataFilesWorksThere) {
    const TemporaryFolder folder("tavlorex-run-in-data");
    const fs::path& run = folder.Path();
    const fs::path startedIn = run / "my-data";
    fs::create_directories(startedIn);
    for (const auto& entry : fs::directory_iterator(*prefix / "share" / "tavlorex" / "data"))
        fs::copy_file(entry.path(), startedIn / entry.path().filename());

    const ProgramRun program = RunProgram(
        {(*prefix / "bin" / "tavlorex").string()}, startedIn,
        {"HOME=" + (run / "home").string(), "TAVLOREX_CONFIG_DIR=" + (run / "config").string(),
         "QT_QPA_PLATFORM=offscreen", "TAVLOREX_QUIT_AFTER_START=1", "LD_LIBRARY_PATH"});
    EXPECT_EQ(program.exitCode, 0) << program.output;
    EXPECT_FALSE(fs::exists(run / "home" / "Tavlorex"))
        << "no personal folder when the started-in folder serves";
}

// The software centre's metadata passes the strict check, and every manual page renders
// without a warning, in both languages.
TEST_F(InstalledTree, MetadataAndManualPagesPassTheirChecks) {
    const fs::path metainfo = *prefix / "share" / "metainfo" / "org.tavlorex.tavlorex.metainfo.xml";
    ASSERT_TRUE(fs::is_regular_file(metainfo));
    const ProgramRun validate = RunProgram(
        {"appstreamcli", "validate", "--pedantic", "--no-net", metainfo.string()}, *prefix);
    if (validate.exitCode == -1) GTEST_SKIP() << "appstreamcli is not installed";
    EXPECT_EQ(validate.exitCode, 0) << validate.output;
    for (const char* level : {"E:", "W:", "I:", "P:"})
        EXPECT_EQ(validate.output.find(level), std::string::npos) << validate.output;

    for (const char* page : {"man/man6/tavlorex.6", "man/ru/man6/tavlorex.6",
                             "man/man6/kestrune-uci.6", "man/ru/man6/kestrune-uci.6"}) {
        const fs::path path = *prefix / "share" / page;
        ASSERT_TRUE(fs::is_regular_file(path)) << page;
        const ProgramRun man =
            RunProgram({"man", "--warnings", "-E", "UTF-8", "-l", path.string()}, *prefix,
                       {"MANWIDTH=80", "LC_ALL=C.UTF-8", "MANPAGER=cat", "PAGER=cat"});
        EXPECT_EQ(man.exitCode, 0) << page << "\n" << man.output;
        EXPECT_EQ(man.output.find("warning"), std::string::npos) << page << "\n" << man.output;
        EXPECT_NE(man.output.find("tavlorex"), std::string::npos) << page;
    }
}

// The uninstall removes every installed file and the folders the install made, and nothing
// that was there before: a foreign file and an empty folder of the prefix stay.
TEST(Uninstall, RemovesTheFilesAndOnlyTheFoldersTheInstallMade) {
    const TemporaryFolder folder("tavlorex-uninstall");
    const fs::path prefix = folder.Path() / "usr";
    fs::create_directories(prefix / "share" / "applications");
    std::ofstream(prefix / "share" / "applications" / "other.desktop") << "[Desktop Entry]\n";
    fs::create_directories(prefix / "share" / "metainfo");
    const ProgramRun install = Install(prefix);
    ASSERT_EQ(install.exitCode, 0) << install.output;
    ASSERT_TRUE(fs::is_regular_file(prefix / "bin" / "tavlorex"));

    const ProgramRun uninstall =
        RunProgram({fs::path(TAVLOREX_TEST_SOURCE_DIR) / "tools" / "uninstall.sh",
                    BuildDir.string(), "Unspecified"},
                   folder.Path());
    ASSERT_EQ(uninstall.exitCode, 0) << uninstall.output;

    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        left.push_back(fs::relative(entry.path(), prefix).string());
    std::sort(left.begin(), left.end());
    const std::vector<std::string> expected = {
        "share", "share/applications", "share/applications/other.desktop", "share/metainfo"};
    EXPECT_EQ(left, expected);
}
