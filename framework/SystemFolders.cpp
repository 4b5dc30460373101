#include "framework/SystemFolders.h"

#include <windows.h>

std::string WindowsDirectory()
{
    char folder[MAX_PATH] = {};
    UINT length = ::GetWindowsDirectoryA(folder, MAX_PATH);
    return length && length < MAX_PATH ? std::string(folder, length) : std::string();
}
