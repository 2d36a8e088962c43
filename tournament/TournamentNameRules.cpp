#include "tournament/TournamentNameRules.h"

bool IsPlainTournamentName(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::string TournamentNameOfFile(const std::string& path)
{
    std::string name = path;
    const size_t folderEnd = name.find_last_of("/\\");
    if (folderEnd != std::string::npos)
        name.erase(0, folderEnd + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}
