#include "app/WorkingDirectory.h"

#include <windows.h>

#include <utility>

#include "framework/FileSystem.h"
#include "paths/Paths.h"

std::string CdRootFromDirectory(std::string directory) { return WithoutTrailingBackslash(std::move(directory)); }

std::string FolderOfPath(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos)
        return {};
    // A drive's root keeps its backslash; any other folder loses it.
    if (slash == 2 && path[1] == ':')
        return path.substr(0, 3);
    return path.substr(0, slash);
}

std::string ChooseStartFolder(const std::string& current, const std::string& programPath,
                              const std::function<bool(const std::string& folder)>& holdsCatalog)
{
    if (holdsCatalog(current))
        return current;
    std::string programFolder = FolderOfPath(programPath);
    if (!programFolder.empty() && holdsCatalog(programFolder))
        return programFolder;
    return current;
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

std::string ProgramPath()
{
    // A path that fills the buffer may have been cut (Windows 98 and XP
    // then leave it without its NUL): try again with more room.
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::string path(size, '\0');
        DWORD length = ::GetModuleFileNameA(nullptr, &path[0], size);
        if (length == 0)
            return {};
        if (length < size - 1 || size >= 32768) {
            path.resize(length < size ? length : size);
            return path;
        }
    }
}

bool FolderHoldsFile(const std::string& folder, const char* name)
{
    return IsExistingFile(JoinPath(folder, name));
}
