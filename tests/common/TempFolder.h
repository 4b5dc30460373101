#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Makes a new, empty folder below the temporary folder; its path, without a
// trailing backslash.
std::string MakeTempFolder(const char* prefix);
// Writes a file, making the folders on its way.
void WriteFileAt(const std::string& path, const std::string& contents);
// A file's whole contents, or "<missing>" when it cannot be read.
std::string ReadFileAt(const std::string& path);
bool FileExists(const std::string& path);
// Removes everything in a folder, keeping the folder.
void ClearFolder(const std::string& folder);
// Removes a folder and everything in it.
void RemoveTree(const std::string& folder);
// The names in a folder, sorted.
std::vector<std::string> NamesIn(const std::string& folder);

// A fresh folder below the temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a trailing backslash.
    const std::string& Path() const { return m_path; }
    std::string PathOf(const std::string& relative) const { return m_path + relative; }
    // Writes a file below the folder, making the folders on its way.
    std::string Write(const std::string& relative, const std::string& contents) const;

private:
    std::string m_path;
};

// Makes `folder` current for its scope.
class CurrentDirectoryGuard {
public:
    explicit CurrentDirectoryGuard(const std::string& folder);
    ~CurrentDirectoryGuard();
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

private:
    char m_previous[MAX_PATH] = {};
};
