// SPDX-License-Identifier: GPL-3.0-or-later
// The built manual: every link and picture resolves, and every help topic the dialogs can ask
// for has its anchor on the page that help opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FileBytes.h"

namespace fs = std::filesystem;

namespace {

using tavlorex::test::ReadBytes;

// Parses the manual's HTML with plain string searches and checks it against its own pages, the
// course's lesson files and the program's sources. ParseManual maps the canonical path of each
// page under HelpDir to its ids and links, which the duplicate and link tests walk. The lesson
// test compares a list on the tutorial page with titles read from SourceDir. The topic test puts a
// fixed table of numbers beside the calls scanned from the sources, turning names into numbers
// through ResourceNumbers. The tests share no parsed state: each reads its files again.
const fs::path HelpDir = TAVLOREX_TEST_HELP_DIR;
const fs::path SourceDir = TAVLOREX_TEST_SOURCE_DIR;

struct Page {
    std::vector<std::string> ids;    // in order, duplicates kept
    std::vector<std::string> links;  // href and src values
};

// Collects the values of the id, href and src attributes (written name="value", as the manual does).
Page ParsePage(const std::string& html) {
    Page page;
    // Each hit is the equals sign before an opening quote. In <a href="x.html"> it is at 7: the
    // name is walked back to 3, the value starts at 9, its closing quote is at 15, and 15 - 7 - 2
    // gives the 6 characters of x.html.
    for (std::size_t at = 0; (at = html.find("=\"", at)) != std::string::npos; at += 2) {
        std::size_t nameStart = at;
        while (nameStart > 0 && std::isalpha(static_cast<unsigned char>(html[nameStart - 1])))
            --nameStart;
        // White space must stand before the name. For data-id="x" the walk back stops at the
        // hyphen, so the value is not taken for an id.
        if (nameStart == 0 || !std::isspace(static_cast<unsigned char>(html[nameStart - 1])))
            continue;
        const std::string name = html.substr(nameStart, at - nameStart);
        const std::size_t valueEnd = html.find('"', at + 2);
        // Without another quote there can be no further attribute either, so the scan ends here.
        if (valueEnd == std::string::npos) break;
        const std::string value = html.substr(at + 2, valueEnd - at - 2);
        if (name == "id")
            page.ids.push_back(value);
        else if (name == "href" || name == "src")
            page.links.push_back(value);
    }
    return page;
}

std::map<fs::path, Page> ParseManual() {
    std::map<fs::path, Page> pages;
    // Keys are canonical because the link test looks up targets resolved by the same function; a
    // key spelled in another way would miss its page.
    for (const auto& entry : fs::recursive_directory_iterator(HelpDir))
        if (entry.path().extension() == ".html")
            pages[fs::weakly_canonical(entry.path())] = ParsePage(ReadBytes(entry.path()));
    return pages;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

namespace {

// The titles of the course's lessons in order: the lesson text of each source file begins
// "Урок N. Title.".
std::vector<std::string> CourseLessonTitles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(SourceDir / "tutorial" / "course"))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // The directory iterator promises no order, so the lesson order is that of the sorted paths.
    // Numbers in the file names have to be of equal width for this: as text, 10 sorts before 2.
    std::sort(files.begin(), files.end());
    std::vector<std::string> titles;
    for (const fs::path& file : files) {
        std::istringstream lines(ReadBytes(file));
        for (std::string line; std::getline(lines, line);) {
            // The line must be exactly this word, and the title is then taken from the line after
            // it, which the second getline reads only on a match.
            if (line != "урок" || !std::getline(lines, line)) continue;
            const std::size_t start = line.find(". ");
            // In "Урок 3. Ходы. ..." start is the dot after 3 and end the dot after the title,
            // which gives "Ходы"; a title cannot hold a dot itself. If start is npos, start + 2
            // wraps to 1, which does no harm since the check below drops the line.
            const std::size_t end = line.find('.', start + 2);
            if (start != std::string::npos && end != std::string::npos)
                titles.push_back(line.substr(start + 2, end - start - 2));
        }
    }
    return titles;
}

// The items of the list with this id on the page.
std::vector<std::string> ListItems(const std::string& html, const std::string& id) {
    std::vector<std::string> items;
    const std::size_t list = html.find("id=\"" + id + "\"");
    const std::size_t end = html.find("</ol>", list);
    if (list == std::string::npos || end == std::string::npos) return items;
    // A search that finds nothing returns npos, the largest value, so at < end stops the loop both
    // after the last item and past the end of this list. Only a bare <li> tag counts as an item.
    for (std::size_t at = html.find("<li>", list); at < end; at = html.find("<li>", at)) {
        at += 4;
        items.push_back(html.substr(at, html.find("</li>", at) - at));
    }
    return items;
}

}  // namespace

TEST(ManualLinks, TheTutorialPageListsTheLessonsOfTheCourse) {
    const std::vector<std::string> titles = CourseLessonTitles();
    // ListItems returns an empty list when the page has none, so without this check two empty
    // lists would compare equal and the test would pass on nothing.
    ASSERT_FALSE(titles.empty());
    // This page is read from the source tree, not from HelpDir as in the other tests.
    EXPECT_EQ(ListItems(ReadBytes(SourceDir / "help" / "tutorial.html"), "lesson-list"), titles);
}

TEST(ManualLinks, PagesHaveNoDuplicateIds) {
    const auto pages = ParseManual();
    // With no pages parsed the loop below would check nothing and pass; the contents page proves
    // that the manual was found.
    ASSERT_GE(pages.count(fs::weakly_canonical(HelpDir / "index.html")), 1u) << "no contents page";
    for (const auto& [path, page] : pages) {
        // A fresh set for each page: the same id may stand on two different pages.
        std::set<std::string> seen;
        for (const auto& id : page.ids)
            EXPECT_TRUE(seen.insert(id).second) << path << ": id \"" << id << "\" appears twice";
    }
}

TEST(ManualLinks, EveryLinkAndPictureResolvesInsideTheManual) {
    const auto pages = ParseManual();
    const fs::path root = fs::weakly_canonical(HelpDir);
    for (const auto& [path, page] : pages) {
        for (const auto& link : page.links) {
            SCOPED_TRACE(path.string() + " -> " + link);
            // An empty link would otherwise pass, since an empty file part stands for the page
            // itself.
            ASSERT_FALSE(link.empty());
            // The manual is read offline: no link leaves it.
            EXPECT_EQ(link.find("://"), std::string::npos);
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_NE(link.rfind("mailto:", 0), 0u);

            const auto hash = link.find('#');
            // "moves.html#start" gives the file moves.html and the anchor start. "#start" gives an
            // empty file, so the target is the page that holds the link. Without a hash the whole
            // link is the file.
            const std::string file = link.substr(0, hash);
            const fs::path target =
                file.empty() ? path : fs::weakly_canonical(path.parent_path() / file);
            // Paths are compared folder by folder, not letter by letter: with the root /m/help,
            // the target /m/help-old/a.html differs at the last folder of the root, so end is not
            // root.end().
            const auto [end, _] =
                std::mismatch(root.begin(), root.end(), target.begin(), target.end());
            EXPECT_EQ(end, root.end()) << "leaves the manual's folder";
            EXPECT_TRUE(fs::is_regular_file(target)) << "missing file";

            if (hash != std::string::npos) {
                const auto anchored = pages.find(target);
                ASSERT_NE(anchored, pages.end()) << "an anchor into something that is not a page";
                EXPECT_TRUE(Contains(anchored->second.ids, link.substr(hash + 1)))
                    << "missing anchor";
            }
        }
    }
}

namespace {

// Constants of res/resource.h, written "inline constexpr int NAME = 123;".
std::map<std::string, int> ResourceNumbers() {
    std::map<std::string, int> numbers;
    std::istringstream lines(ReadBytes(SourceDir / "res" / "resource.h"));
    const std::string lead = "inline constexpr int ";
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, lead.size(), lead) != 0) continue;
        const auto eq = line.find('=');
        const auto end = line.find(';');
        if (eq == std::string::npos || end == std::string::npos) continue;
        std::string name = line.substr(lead.size(), eq - lead.size());
        // The text before the equals sign ends in a blank: "NAME " is cut to "NAME", the form in
        // which the sources write it.
        name.erase(name.find_last_not_of(' ') + 1);
        numbers[name] = std::stoi(line.substr(eq + 1, end - eq - 1));
    }
    return numbers;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // For blank text first is npos, and substr would throw on it.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Every topic the program's dialogs hand to SetHelpTopics({{control, topic}, ...}), as written in
// their sources (numbers or resource names), with the file it came from.
std::vector<std::pair<std::string, std::string>> TopicsInTheSources() {
    std::vector<std::pair<std::string, std::string>> topics;
    for (const char* area : {"app", "game", "files", "tutorial", "tournament", "settings"}) {
        // The iterator would throw on a folder that does not exist.
        if (!fs::is_directory(SourceDir / area)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(SourceDir / area)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            const std::string code = ReadBytes(entry.path());
            for (auto call = code.find("SetHelpTopics("); call != std::string::npos;
                 call = code.find("SetHelpTopics(", call + 1)) {
                // The table ends at the first ");" after the call. If there is none, the length
                // becomes huge and substr stops at the end of the file.
                const auto end = code.find(");", call);
                const std::string table = code.substr(call, end - call);
                // The innermost braces are the pairs.
                for (auto close = table.find('}'); close != std::string::npos;
                     close = table.find('}', close + 1)) {
                    // In {{a, 5}, {b, K}} the first two closing braces give "a, 5" and "b, K". The
                    // last one finds the brace before b again and gives "b, K}", which the test
                    // for an inner brace drops.
                    const auto open = table.rfind('{', close);
                    const std::string pair = table.substr(open + 1, close - open - 1);
                    const auto comma = pair.find(',');
                    if (open == std::string::npos || pair.find('}') != std::string::npos ||
                        comma == std::string::npos)
                        continue;
                    topics.emplace_back(entry.path().string(), Trimmed(pair.substr(comma + 1)));
                }
            }
        }
    }
    return topics;
}

}  // namespace

// The context-help topics the dialogs must offer, by dialog, and every topic their sources hand
// to the help: each has its anchor on the page that help opens, index.html#topic-<id>.
TEST(ManualLinks, EveryHelpTopicHasItsAnchorOnTheContentsPage) {
    const std::map<std::string, std::vector<int>> topicsByDialog = {
        {"new tournament", {1099, 1100, 1101, 1105, 1037, 1109, 1108, 1106}},
        {"settings profile", {1110, 1114, 1113}},
        {"settings: effects", {1050, 1009, 1010, 1051, 1027, 1008, 1028, 1049}},
        {"settings: moves", {1052, 1053, 1054, 1055, 1035, 1058, 1030, 1056, 1007, 1019}},
        {"settings: promotion", {1059, 1062, 1063, 1060, 1066, 1067, 1061, 1064, 1065}},
        {"settings: tutorial",
         {1068, 1071, 1075, 1072, 1076, 1069, 1077, 1078, 1070, 1079, 1048, 1080}},
        {"settings: level", {1022, 1081, 1082, 1083}},
        {"settings: tournaments", {1085, 1086, 1090, 1087, 1088, 1089}},
        {"settings: miscellaneous", {1093, 1095, 1094, 1098, 1092}},
    };
    const Page contents = ParsePage(ReadBytes(HelpDir / "index.html"));
    for (const auto& [dialog, topics] : topicsByDialog)
        for (int topic : topics)
            EXPECT_TRUE(Contains(contents.ids, "topic-" + std::to_string(topic)))
                << dialog << ": no anchor topic-" << topic;

    const auto numbers = ResourceNumbers();
    for (const auto& [file, written] : TopicsInTheSources()) {
        SCOPED_TRACE(file + ": topic " + written);
        // all_of is true for empty text, hence the separate test for it.
        const bool number =
            !written.empty() && std::all_of(written.begin(), written.end(), ::isdigit);
        // A failure is added and the loop goes on, so one unknown name does not hide the topics
        // after it; numbers.at below would throw for such a name.
        if (!number && numbers.count(written) == 0) {
            ADD_FAILURE() << "neither a number nor a name of res/resource.h";
            continue;
        }
        const int topic = number ? std::stoi(written) : numbers.at(written);
        EXPECT_TRUE(Contains(contents.ids, "topic-" + std::to_string(topic)))
            << "no anchor topic-" << topic;
    }
}
