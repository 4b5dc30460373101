#pragma once
#include <functional>
#include <string>

// The CD root for a start-up working directory: one trailing backslash
// removed, so a drive's root reads D: and a folder D:\CDROM.
std::string CdRootFromDirectory(std::string directory);

// The folder of a file's full path, as a directory: D:\ for D:\install.exe
// (D: alone would name the drive's current folder), D:\CD for
// D:\CD\install.exe; empty for a bare name.
std::string FolderOfPath(const std::string& path);

// The folder the program runs in: the current folder, unless it holds no
// catalog and the folder of the program (`programPath`) does, as when the
// program is started from a shortcut, from a prompt elsewhere or by AutoRun
// with another working directory. `holdsCatalog` tells whether a folder
// holds one.
std::string ChooseStartFolder(const std::string& current, const std::string& programPath,
                              const std::function<bool(const std::string& folder)>& holdsCatalog);

// The process's current directory, whatever its length.
std::string CurrentDirectory();

// The full path of the running program, whatever its length.
std::string ProgramPath();

// Whether `folder` holds a file (not a folder) named `name`.
bool FolderHoldsFile(const std::string& folder, const char* name);
