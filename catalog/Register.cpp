#include "catalog/Register.h"

#include <windows.h>

std::string ReadInstalledFolder(const std::string& catalogTitle, const std::string& programName)
{
    char value[kRegisterValueChars + 1] = {};
    ::GetPrivateProfileStringA(catalogTitle.c_str(), programName.c_str(), "", value, sizeof value, kRegisterFile);
    return value;
}

bool NamesHardDiskCopy(const std::string& installedFolder) { return installedFolder.size() > 2; }

bool WriteInstalledFolder(const std::string& catalogTitle, const std::string& programName,
                          const std::string& folder)
{
    return ::WritePrivateProfileStringA(catalogTitle.c_str(), programName.c_str(), folder.c_str(),
                                        kRegisterFile) != FALSE;
}
