#include "copies/StartMenuNames.h"

#include "copies/CopyPlan.h"
#include "paths/Paths.h"

std::string StartMenuFileName(const std::string& text)
{
    std::string name;
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        name += u < 32 || std::string("\\/:*?\"<>|").find(c) != std::string::npos ? '_' : c;
    }
    name.erase(0, name.find_first_not_of(' ') == std::string::npos ? name.size() : name.find_first_not_of(' '));
    if (name.size() > kStartMenuNameChars)
        name.resize(kStartMenuNameChars);
    // Windows drops these, so "A." and "A" would be one name.
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    // Nothing left, or a device's name (CON.TXT names the device too).
    if (!IsPlainFolderName(name))
        name = "_" + name;
    return name;
}

std::string StartMenuFolder(const std::string& programsFolder, const std::string& catalogTitle)
{
    return JoinPath(programsFolder, StartMenuFileName(catalogTitle));
}

std::string StartMenuShortcut(const std::string& programsFolder, const std::string& catalogTitle,
                              const std::string& programName)
{
    return JoinPath(StartMenuFolder(programsFolder, catalogTitle), StartMenuFileName(programName) + ".lnk");
}
