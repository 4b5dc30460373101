#pragma once
#include <string>

// Paths as text: how folders and names are joined, how a trailing
// backslash and a root read, and where a program's files lie on the CD.
// Nothing here uses Win32 or the current folder, so it also builds for the
// host.

// `folder` and `name` joined by one backslash: none is added when the
// folder ends in one, and an empty folder gives the name as it is.
std::string JoinPath(const std::string& folder, const std::string& name);

// What a drive's root keeps when a trailing backslash goes.
enum class DriveRoot {
    Drop,  // C:\ reads C:, the form of the CD root (D: for D:\) and of the copy's folder checks
    Keep,  // C:\ stays: C: alone names the drive's current folder, not its root
};
// The path without one trailing backslash. A lone backslash stays, and so
// does a drive's root where `root` says so.
std::string WithoutTrailingBackslash(std::string path, DriveRoot root = DriveRoot::Drop);
// The path without every trailing backslash, for a folder from the
// environment, which may end in several: nothing is left of one that is
// backslashes alone.
std::string WithoutTrailingBackslashes(std::string path);
// A folder with a drive alone (D:) read as that drive's root (D:\), as a
// folder to start a program in must be; any other folder as it is.
std::string WithRootBackslash(const std::string& folder);

// A path in lower case, for comparing names as Windows does.
std::string PathKey(const std::string& path);

// A catalog Folder as Windows reads it: forward slashes are backslashes and
// one trailing backslash goes (UTILS/CALC\ is UTILS\CALC). Run, Copy,
// Delete and cdcheck all read it so.
std::string PlainCatalogFolder(const std::string& folderField);

// Where a program's files lie on the CD, as full paths from the CD root:
// cdRoot\collection\PROGRAMS\folder, cdRoot\collection\INSTALL\folder (the
// catalog's Folder read by PlainCatalogFolder), and cdRoot\collection\DATA\name
// (a description or a screenshot).
std::string CdProgramFolder(const std::string& cdRoot, const std::string& collection, const std::string& folderField);
std::string CdInstallFolder(const std::string& cdRoot, const std::string& collection, const std::string& folderField);
std::string CdDataFile(const std::string& cdRoot, const std::string& collection, const std::string& name);
