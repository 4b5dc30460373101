#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "copies/FileList.h"
#include "paths/Paths.h"

// The paths and figures of a copy and of its delete. Nothing here uses
// Win32, so it also builds for the host.

// Whether a name is one plain folder name: not empty, not . or .., without
// \ / : or a character that names cannot hold, no device's name, and no
// trailing dot or blank that Windows would cut. Anything else could steer a
// copy outside its place.
bool IsPlainFolderName(const std::string& folder);
// What a catalog Folder may be, for Copy and for cdcheck alike. Read as
// Windows reads it (PlainCatalogFolder: UTILS/CALC\ is UTILS\CALC), what
// is left must be plain folder
// names joined by backslashes, each without a leading blank, or the folder
// could name a place outside the copy's or differ from the CD's folder.
enum class FolderFault { None, Empty, Drive, FromRoot, EmptyPart, UpOrHere, Blank, TrailingDot, Character, Device };
struct CatalogFolder {
    std::string plain;       // the folder as Copy uses it
    FolderFault fault = FolderFault::None;
    bool respelled = false;  // the catalog writes `plain` in another spelling
};
CatalogFolder ReadCatalogFolder(const std::string& folder);
// Whether a catalog Folder is already in its plain form (ARCADE\PACMAN).
bool IsPlainFolderPath(const std::string& folder);

// A folder given from a drive's root (C:\GAMES) or a share (\\server\share).
bool IsFullPath(const std::string& folder);
// Whether `path` is `folder` or lies below it, ignoring case.
bool IsWithinFolder(const std::string& path, const std::string& folder);

// A folder without the prefixes that hand a path to the system untouched:
// \\?\C:\X and \\.\C:\X are C:\X, \\?\UNC\server\share is \\server\share.
// Forward slashes count as backslashes. Nothing when the prefix names no
// drive and no share (a volume, a device, a pipe), which no copy may be.
std::optional<std::string> WithoutDevicePrefix(const std::string& folder);

// A full path as Windows opens it, for comparing: trailing dots and blanks
// of each part dropped (C:\WINDOWS. is C:\WINDOWS), no trailing backslash.
std::string ComparableFolder(const std::string& full);

// Whether one of two full folders is the other or lies inside it.
bool FoldersOverlap(const std::string& a, const std::string& b);

// Whether a path holds a colon past its drive letter's. The system reads
// it as a stream of the file or folder before it (on NTFS,
// C:\WINDOWS::$INDEX_ALLOCATION is the folder C:\WINDOWS itself), never as
// a folder of its own. What comes before that colon: the one it names.
bool HasStreamColon(const std::string& path);
std::string BeforeStreamColon(const std::string& path);

// \\host\share\rest in its parts: `rest` is empty or starts with a
// backslash. Nothing for a path that names no host and share.
struct SharePath {
    std::string host;
    std::string share;
    std::string rest;
};
std::optional<SharePath> SplitShare(const std::string& path);
// Whether a share's host is this computer: localhost, a loopback address
// (127.x.x.x) or its own name, in any case.
bool IsThisComputer(const std::string& host, const std::string& computerName);
// The local folder a share of this computer stands for: X$ is X:\ (the
// drives' administrative shares) and ADMIN$ the Windows directory, with the
// rest below it. Nothing for any other share, whose folder only the server
// knows.
std::optional<std::string> LocalFolderOfShare(const SharePath& share, const std::string& windowsDirectory);

// The folder a drive letter stands for, from the system's name for its
// device: \??\C:\GAMES for a drive that subst made (\??\UNC\server\share
// for one onto a share). Nothing for a drive that is a device of its own.
std::optional<std::string> SubstitutedFolder(const std::string& deviceName);

// A full path's root (C:\, or \\server\share\) and the names below it.
struct FolderParts {
    std::string root;
    std::vector<std::string> names;
};
FolderParts SplitFolder(const std::string& full);
// The root and the first `count` names, joined again.
std::string JoinFolderParts(const FolderParts& parts, size_t count = std::string::npos);
// Whether a name can be looked up as it is: no wildcard, which would find
// another name than itself.
bool IsLookupName(const std::string& name);

// `path` with its drive (C:) replaced by the folder the drive stands for.
std::string OnDriveFolder(const std::string& path, const std::string& driveFolder);

// `other` as the spelling of `asked` writes it, where the folders overlap:
// `askedReal` and `otherReal` are what the two are. A folder inside the
// asked one keeps its part below it; one that holds it is the asked one's
// folder that many levels up, or its root where it lies above that.
// Nothing where neither holds the other.
std::optional<std::string> RespelledOverlap(const std::string& asked, const std::string& askedReal,
                                            const std::string& otherReal);
// `path` with its last `levels` names dropped, never past its root.
std::string LevelsUp(const std::string& path, size_t levels);

// Why a folder the program would write to or delete from is refused, the
// drive's existence and kind aside (the system is asked about those).
// `destination` as typed, its device prefix taken off; `full` its full form
// as the system makes it (C:\GAMES\.. is C:\). A share of this computer
// that cannot be read as a folder of its drives is ThisComputersShare.
enum class DestinationFault {
    None,
    TooLong,
    NotFullPath,
    DevicePath,
    DriveRoot,
    WindowsFolder,
    Stream,
    ThisComputersShare
};
DestinationFault CheckDestination(const std::string& destination, const std::string& full,
                                  const std::string& windowsDirectory, size_t longest);

// The default destination: the Windows directory's drive root + Folder.
std::string DefaultDestination(const std::string& windowsDirectory, const std::string& folder);

// How a figure's number is written: plain digits here, the locale's
// grouping in the dialogs.
using NumberWriter = std::string (*)(uint64_t);
inline std::string DecimalText(uint64_t value) { return std::to_string(value); }

// A figure of the copy dialog: whole kilobytes and " KB".
std::string KilobyteText(uint64_t bytes, NumberWriter number = DecimalText);
// The space a program needs, from the catalog's size: below 0 counts as 0.
std::string RequiredText(int32_t catalogSize, NumberWriter number = DecimalText);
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

// Whether a file on the hard disk is still the one a copy made of a CD
// file: the same size and last write. The copy keeps the CD file's time;
// FAT keeps it in 2-second steps, and shows it an hour off once summer
// time has begun or ended since.
bool IsUnchangedCopy(uint64_t size, uint64_t lastWrite, uint64_t cdSize, uint64_t cdLastWrite);

// Where a copy puts each file of a walk of the source root, in list order.
std::vector<std::string> CopyTargets(const FileList& files, size_t rootLength, const std::string& destination);

// The question's list of files: the first `shown` of them, below the
// destination, one a line.
std::string FirstNames(const std::vector<std::string>& targets, const std::string& destination, size_t shown);

// What deleting a copy removes: the files a copy of the CD tree brought, then
// the folders that this may leave empty, deepest first, then the copy's
// folder itself unless it is protected. A copy's folder named after a
// catalog Folder of several levels (C:\ARCADE\PACMAN for ARCADE\PACMAN) is
// followed by the folders above it that the Folder named (C:\ARCADE): they
// go where they are empty.
struct DeletePlan {
    std::vector<std::string> Files;
    std::vector<FileListEntry> FromCd;  // the CD file each of Files was copied from
    std::vector<std::string> Folders;
};
DeletePlan PlanDelete(const FileList& cdFiles, size_t rootLength, const std::string& installedFolder,
                      const std::string& windowsDirectory, const std::string& programFolder = std::string());
