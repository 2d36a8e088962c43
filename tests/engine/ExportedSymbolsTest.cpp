// SPDX-License-Identifier: GPL-3.0-or-later
// The library exports exactly the engine interface: every name, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// Runs nm on the built library and compares the names it prints with this set in both directions,
// so a symbol added to or dropped from the library must be changed here too. Names are matched as
// plain strings, so a function exported with a mangled C++ name would fail both ways.
const std::set<std::string> interfaceNames = {
    // variables
    "Chess_Board", "OBJ", "BlackOrWhite", "BW", "Computer", "How_Many_Steps", "Check", "King_Flag",
    "Rook_Flag", "Castle", "Taking1", "AtakFields", "Taking2", "TempCanP", "Array_Move_Figure",
    "How_Many_Checking_Fields", "IsItQueen", "Fight", "Can_I_Clear", "GDT", "Determin", "Deep_Look",
    "How_Positions", "Opt", "START", "FINISH", "NumbHfStep", "Cnt",
    // functions
    "ClearOurArray", "HaveYouSteps", "CheckCorrect", "CommonRemove", "GetPawn", "GetKnight",
    "GetBishop", "GetRook", "GetQueen", "GetKing", "ForFuncRook", "ForFuncBishop", "InitOurCastle",
    "HaveKingBySide", "TakingInPass", "InitFightArray", "StepTesting", "HaveYouCheck",
    "HaveYouStale", "StepCorrect", "InitOurArray", "GetPositionRating", "SuperIntellect",
    "PrepareSearch", "RunSearch", "StopSearch", "FinishSearch"};

// Symbols the sanitizer runtime adds to an instrumented library; they are not the engine's.
bool isSanitizerSymbol(const std::string& name) {
    // rfind with position 0 can match only at the start of the name: "__asan_init" is skipped,
    // "my__asan" is not.
    for (const char* prefix : {"__odr_asan", "__asan", "__ubsan", "__sanitizer", "__lsan"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

std::set<std::string> exportedNames() {
    std::set<std::string> names;
    // --defined-only leaves out symbols the library merely imports; the posix format puts the name
    // first on each line.
    FILE* pipe = popen("nm -D --defined-only --format=posix '" KESTRUNE_LIBRARY_FILE "'", "r");
    if (pipe == nullptr) return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string name(line);
        // "Cnt B 4010 4" becomes "Cnt".
        name = name.substr(0, name.find(' '));
        if (!name.empty() && !isSanitizerSymbol(name)) names.insert(name);
    }
    pclose(pipe);
    return names;
}

TEST(ExportedSymbols, AreExactlyTheEngineInterface) {
    const std::set<std::string> exported = exportedNames();
    // An empty set means popen or nm gave nothing; stopping here avoids reporting every interface
    // name as missing.
    ASSERT_FALSE(exported.empty()) << "could not list the symbols of " KESTRUNE_LIBRARY_FILE;
    for (const std::string& name : interfaceNames)
        EXPECT_TRUE(exported.count(name)) << "not exported: " << name;
    for (const std::string& name : exported)
        EXPECT_TRUE(interfaceNames.count(name)) << "exported beyond the interface: " << name;
}

}  // namespace
