#pragma once
#include <string>
#include <vector>

#include "cdcheck/CdFiles.h"

// The CD's files through POSIX, as Windows reads them from a CD (or Wine
// from a Unix folder): a path's parts are split at backslashes and slashes,
// "." and ".." taken away and trailing dots and blanks cut as Windows cuts
// them, and each part is found in its folder's listing in any case, an
// exact name first. Unix names are UTF-8 and are shown in the ANSI code
// page (Windows-1252) where it holds them. File names are compared by the
// ANSI capitals of cdcheck/SystemFont.cpp, program names by its name keys.
class PosixFiles : public CdFiles {
public:
    bool List(const std::string& folder, std::vector<FolderEntry>& entries) const override;
    bool FindName(const std::string& path, std::string& spelt) const override;
    bool IsFile(const std::string& path) const override;
    bool IsFolder(const std::string& path) const override;
    bool Read(const std::string& path, size_t most, std::string& bytes, uint64_t& length,
              std::string* why = nullptr) const override;
    bool Write(const std::string& path, const std::string& bytes, std::string& why) const override;
    std::string FullPath(const std::string& path) const override;
    bool SameFile(const std::string& a, const std::string& b) const override;
    std::string Folded(const std::string& name) const override;
    int CompareNames(const std::string& a, const std::string& b) const override;

    // The Unix path that `path` leads to, its last part found as the others
    // (`lastInFolder` false) or as a folder whose listing is asked for
    // (true, where Windows cuts nothing off it); false when a part is not
    // there. `spelt` gets the last part's name as the listing spells it.
    bool Resolve(const std::string& path, bool lastInFolder, std::string& unixPath, std::string* spelt = nullptr) const;
};

// A Unix name in the ANSI code page: UTF-8 whose every character it holds
// is converted, anything else stays as it is.
std::string AnsiName(const std::string& unixName);
// ANSI bytes as UTF-8.
std::string Utf8Name(const std::string& ansiName);
