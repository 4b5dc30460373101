#include "app/WorkingDirectory.h"

#include <windows.h>

std::string CdRootFromDirectory(std::string directory)
{
    if (!directory.empty() && directory.back() == '\\')
        directory.pop_back();
    return directory;
}

std::string CurrentDirectory()
{
    DWORD needed = ::GetCurrentDirectoryA(0, nullptr);
    if (needed == 0)
        return {};
    std::string directory(needed, '\0');
    DWORD length = ::GetCurrentDirectoryA(needed, &directory[0]);
    directory.resize(length < needed ? length : 0);
    return directory;
}
