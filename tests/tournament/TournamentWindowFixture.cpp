#include "TournamentWindowFixture.h"

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "platform/Application.h"
#include "platform/Cp1251.h"
#include "res/resource.h"
#include "tournament/TournamentState.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The settings as the engine starts with them, taken before any test changes them.
const std::array<int, 35> FactoryOptions = [] {
    std::array<int, 35> options{};
    std::copy(std::begin(Opt), std::end(Opt), options.begin());
    return options;
}();

} // namespace

void TournamentWindowTest::SetUp()
{
    ui::EnsureApplication();
    std::string pattern = (fs::temp_directory_path() / "tavlorex-tournament-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    for (const auto& entry : fs::directory_iterator(TAVLOREX_TEST_DATA_DIR))
        if (entry.path().extension() == ".chs")
            fs::copy_file(entry.path(), folder_ / entry.path().filename());
    fs::create_directory(folder_ / "config");
    ::setenv("TAVLOREX_CONFIG_DIR", (folder_ / "config").c_str(), 1);
    previousFolder_ = fs::current_path();
    fs::current_path(folder_);

    std::copy(FactoryOptions.begin(), FactoryOptions.end(), std::begin(Opt));
    GameMode = 0;
    PlayComputer = 0;
    Tournament = TournamentRecord{};
    TournamentName.clear();
    window_ = std::make_unique<CChessDlg>();
    window_->Create();
}

void TournamentWindowTest::TearDown()
{
    if (window_ && window_->IsOpen())
        window_->EndDialog(IDCANCEL);
    window_.reset();
    GameMode = 0;
    fs::current_path(previousFolder_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void TournamentWindowTest::WriteTournament(const std::string& name,
                                           const TournamentFileContent& content)
{
    const std::vector<unsigned char> bytes = MaskTournamentFile(content);
    std::ofstream out(folder_ / (name + ".cht"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> TournamentWindowTest::FileBytes(const std::string& fileName) const
{
    std::ifstream in(folder_ / fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TournamentWindowTest::FileExists(const std::string& fileName) const
{
    return fs::exists(folder_ / fileName);
}

TournamentFileContent TournamentWindowTest::ReadBack(const std::string& name) const
{
    TournamentFileContent content;
    EXPECT_EQ(DecodeTournamentFile(FileBytes(name + ".cht"), content), TournamentFileFault::None)
        << name;
    return content;
}

std::string TournamentWindowTest::Caption() const
{
    return window_->Title();
}

bool TournamentWindowTest::MenuEnabled(int command) const
{
    return window_->IsMenuItemEnabled(command);
}

TournamentFileContent FreshTournament(int n)
{
    TournamentFileContent content;
    content.Record.ParticipantCount = static_cast<int16_t>(n);
    content.Record.AutoloadSetting = 1;
    for (int k = 0; k < n; ++k)
        content.Names.push_back(cp1251::FromUtf8("Игрок " + std::to_string(k + 1)));
    content.GameFileName = "position.chp";
    return content;
}
