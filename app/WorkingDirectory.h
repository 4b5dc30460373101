#pragma once
#include <string>

// The CD root for a start-up working directory: one trailing backslash
// removed, so a drive's root reads D: and a folder D:\CDROM.
std::string CdRootFromDirectory(std::string directory);

// The process's current directory, whatever its length.
std::string CurrentDirectory();
