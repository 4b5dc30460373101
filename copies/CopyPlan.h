#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "copies/FileList.h"

// The paths and figures of a copy and of its delete. Nothing here uses
// Win32, so it also builds for the host.

// The path without one trailing backslash; a lone backslash, the root,
// stays.
std::string WithoutTrailingBackslash(std::string path);

// `folder` and `name` joined by a backslash, unless the folder ends in one
// or is empty.
std::string JoinFolder(const std::string& folder, const std::string& name);

// Whether a catalog Folder is one plain folder name, as Copy needs it: not
// empty, not . or .., and without \ / : or a character that names cannot
// hold. Anything else could steer the copy outside its place.
bool IsPlainFolderName(const std::string& folder);

// The default destination: the Windows directory's drive root + Folder.
std::string DefaultDestination(const std::string& windowsDirectory, const std::string& folder);

// A figure of the copy dialog: whole kilobytes and " KB".
std::string KilobyteText(uint64_t bytes);
// The space a program needs, from the catalog's size: below 0 counts as 0.
std::string RequiredText(int32_t catalogSize);
uint64_t FreeBytes(uint64_t freeClusters, uint64_t sectorsPerCluster, uint64_t bytesPerSector);

// The part of a walked folder below the walk's root of `rootLength`
// characters (with its trailing backslash): empty at the top.
std::string FolderBelowRoot(const std::string& walkedFolder, size_t rootLength);

// Where a copy puts one file's folder: the destination and the part of the
// entry's folder below the source root.
std::string TargetFolder(const std::string& destination, const std::string& walkedFolder, size_t rootLength);

// Whether a folder is a drive's root (C: or C:\) or the Windows directory:
// a delete never removes such a folder.
bool IsProtectedFolder(const std::string& folder, const std::string& windowsDirectory);

// What deleting a copy removes: the files a copy of the CD tree brought, then
// the folders that this may leave empty, deepest first, then the copy's
// folder itself unless it is protected.
struct DeletePlan {
    std::vector<std::string> Files;
    std::vector<std::string> Folders;
};
DeletePlan PlanDelete(const FileList& cdFiles, size_t rootLength, const std::string& installedFolder,
                      const std::string& windowsDirectory);
