#pragma once
#include <string>

// The Windows directory, without a trailing backslash but for a drive's
// root; empty when it cannot be read.
std::string WindowsDirectory();

// Whether `path` names a file, not a folder.
bool IsExistingFile(const std::string& path);
// Whether `path` names a folder.
bool IsExistingFolder(const std::string& path);
