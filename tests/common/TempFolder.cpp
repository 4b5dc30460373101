#include "common/TempFolder.h"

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

TempFolder::TempFolder()
{
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    char name[MAX_PATH] = {};
    ::GetTempFileNameA(temp, "ut", 0, name);
    ::DeleteFileA(name);
    ::CreateDirectoryA(name, nullptr);
    m_path = std::string(name) + "\\";
}

TempFolder::~TempFolder() { RemoveTree(m_path); }

std::string TempFolder::Write(const std::string& relative, const std::string& contents) const
{
    std::string path = PathOf(relative);
    for (size_t i = m_path.size(); i < path.size(); ++i)
        if (path[i] == '\\')
            ::CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    ::CloseHandle(file);
    return path;
}

CurrentDirectoryGuard::CurrentDirectoryGuard(const std::string& folder)
{
    ::GetCurrentDirectoryA(MAX_PATH, m_previous);
    ::SetCurrentDirectoryA(folder.c_str());
}

CurrentDirectoryGuard::~CurrentDirectoryGuard() { ::SetCurrentDirectoryA(m_previous); }
