#include "catalog/RegisterPlace.h"

#include "paths/Paths.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string VirtualStorePath(const std::string& windowsDirectory, const std::string& localAppData,
                             const std::string& fileName)
{
    std::string base = WithoutTrailingBackslashes(localAppData);
    bool onDrive = windowsDirectory.size() >= 3 && IsAsciiLetter(windowsDirectory[0]) && windowsDirectory[1] == ':' &&
                   windowsDirectory[2] == '\\';
    if (base.empty() || !onDrive || fileName.empty())
        return std::string();
    return JoinPath(JoinPath(base, "VirtualStore") + WithoutTrailingBackslashes(windowsDirectory.substr(2)), fileName);
}
