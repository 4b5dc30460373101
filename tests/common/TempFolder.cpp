#include "common/TempFolder.h"

#include <algorithm>
#include <cstring>

std::string MakeTempFolder(const char* prefix)
{
    // The folder is claimed by its own creation, which only one process can
    // win: a name reserved as a file and deleted again could be taken by a
    // test running beside this one before the folder was made.
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    static unsigned made = 0;
    for (;;) {
        char name[MAX_PATH] = {};
        wsprintfA(name, "%s%s%lx-%x", temp, prefix, ::GetCurrentProcessId(), made++);
        if (::CreateDirectoryA(name, nullptr))
            return name;
        if (::GetLastError() != ERROR_ALREADY_EXISTS)
            return name;  // the tests that use it fail on what they cannot write
    }
}

void WriteFileAt(const std::string& path, const std::string& contents)
{
    for (size_t i = 3; i < path.size(); ++i)
        if (path[i] == '\\')
            ::CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    ::WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    ::CloseHandle(file);
}

std::string ReadFileAt(const std::string& path)
{
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string contents;
    char buffer[65536];
    for (DWORD read = 0; ::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0;)
        contents.append(buffer, read);
    ::CloseHandle(file);
    return contents;
}

bool FileExists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void ClearFolder(const std::string& folder)
{
    std::string base = folder.back() == '\\' ? folder : folder + "\\";
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((base + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        std::string path = base + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            RemoveTree(path);
        } else {
            ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileA(path.c_str());
        }
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

void RemoveTree(const std::string& folder)
{
    ClearFolder(folder);
    ::RemoveDirectoryA(folder.c_str());
}

TempFolder::TempFolder() : m_path(MakeTempFolder("ut") + "\\") {}

TempFolder::~TempFolder() { RemoveTree(m_path); }

std::string TempFolder::Write(const std::string& relative, const std::string& contents) const
{
    std::string path = PathOf(relative);
    WriteFileAt(path, contents);
    return path;
}

CurrentDirectoryGuard::CurrentDirectoryGuard(const std::string& folder)
{
    ::GetCurrentDirectoryA(MAX_PATH, m_previous);
    ::SetCurrentDirectoryA(folder.c_str());
}

CurrentDirectoryGuard::~CurrentDirectoryGuard() { ::SetCurrentDirectoryA(m_previous); }

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE listing = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (strcmp(entry.cFileName, ".") && strcmp(entry.cFileName, ".."))
            names.push_back(entry.cFileName);
    } while (FindNextFileA(listing, &entry));
    FindClose(listing);
    std::sort(names.begin(), names.end());
    return names;
}
