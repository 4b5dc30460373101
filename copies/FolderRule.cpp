#include "copies/FolderRule.h"

#include <windows.h>

#include <optional>

#include "copies/SharedFolders.h"
#include "framework/FileSystem.h"
#include "framework/Handle.h"
#include "paths/Paths.h"

namespace {

// A folder opened for its identity and name only: no access to its
// contents, no share denied to anyone.
CHandle OpenFolder(const std::string& path)
{
    return CHandle(::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// A drive without its medium (a floppy drive, a card reader) fails the
// lookups instead of asking the user for a disk.
class CriticalErrorsFail {
public:
    CriticalErrorsFail() : m_before(::SetErrorMode(SEM_FAILCRITICALERRORS))
    {
        ::SetErrorMode(m_before | SEM_FAILCRITICALERRORS);
    }
    ~CriticalErrorsFail() { ::SetErrorMode(m_before); }
    CriticalErrorsFail(const CriticalErrorsFail&) = delete;
    CriticalErrorsFail& operator=(const CriticalErrorsFail&) = delete;

private:
    UINT m_before;
};

template <typename Function>
Function KernelFunction(const char* name)
{
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    return kernel ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(kernel, name))) : nullptr;
}

// A folder's identity where the system gives one: NT's volume serial
// number and file index. Windows 9x opens no folder, so it has none.
struct FolderIdentity {
    DWORD volume;
    DWORD indexHigh;
    DWORD indexLow;
    bool operator==(const FolderIdentity& other) const
    {
        return volume == other.volume && indexHigh == other.indexHigh && indexLow == other.indexLow;
    }
};

std::optional<FolderIdentity> IdentityOf(const CHandle& folder)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(folder.Get(), &information) ||
        (information.nFileIndexHigh == 0 && information.nFileIndexLow == 0))
        return std::nullopt;
    return FolderIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

// The path the system itself gives an open folder, where it can (Vista and
// later, and Wine): every link, subst drive and short name resolved.
std::string FinalPathOf(const CHandle& folder)
{
    using FinalPath = DWORD(WINAPI*)(HANDLE, LPSTR, DWORD, DWORD);
    const FinalPath finalPath = KernelFunction<FinalPath>("GetFinalPathNameByHandleA");
    char path[MAX_PATH + 8] = {};
    DWORD length = finalPath ? finalPath(folder.Get(), path, sizeof path, 0) : 0;
    if (!length || length >= sizeof path)
        return std::string();
    std::optional<std::string> plain = WithoutDevicePrefix(std::string(path, length));
    return plain && IsFullPath(*plain) ? *plain : std::string();
}

// A drive letter that stands for a folder, as that folder: NT names a
// subst drive's device \??\C:\FOLDER. Windows 95 has no QueryDosDeviceA.
std::string OnSubstitutedDrive(std::string path)
{
    using QueryDevice = DWORD(WINAPI*)(LPCSTR, LPSTR, DWORD);
    const QueryDevice queryDevice = KernelFunction<QueryDevice>("QueryDosDeviceA");
    // A subst drive may stand for a folder of another subst drive.
    for (int step = 0; queryDevice && step < 26 && path.size() >= 2 && path[1] == ':'; ++step) {
        char device[MAX_PATH * 2] = {};
        std::string drive = path.substr(0, 2);
        if (!queryDevice(drive.c_str(), device, sizeof device - 1))
            break;
        std::optional<std::string> folder = SubstitutedFolder(device);
        if (!folder || folder->compare(0, 2, drive) == 0)
            break;
        path = OnDriveFolder(path, *folder);
    }
    return path;
}

// Only a drive of this computer's own disks is asked about its folders: a
// server that has gone would hold the dialog for minutes.
bool IsLocalDrivePath(const std::string& path)
{
    if (path.size() < 3 || path[1] != ':' || path[2] != '\\')
        return false;
    UINT type = ::GetDriveTypeA(path.substr(0, 3).c_str());
    return type == DRIVE_FIXED || type == DRIVE_REMOVABLE || type == DRIVE_RAMDISK;
}

std::string ComputerName()
{
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    return ::GetComputerNameA(name, &size) ? std::string(name, size) : std::string();
}

// One folder of a path's chain, from the nearest one that exists up to the
// root: `levelsUp` names above the path.
struct ChainLevel {
    size_t levelsUp;
    FolderIdentity identity;
};

struct FolderOnDisk {
    FolderReading reading;
    std::vector<ChainLevel> chain;
    // The folder's own identity, when it exists and the system gives one.
    std::optional<FolderIdentity> Identity() const
    {
        return !chain.empty() && chain.front().levelsUp == 0 ? std::optional<FolderIdentity>(chain.front().identity)
                                                             : std::nullopt;
    }
};

// What a folder is, and the identities of it and the folders above it.
FolderOnDisk Examine(const std::string& folder)
{
    FolderOnDisk disk;
    FolderReading& reading = disk.reading;
    reading = ReadFolderByName(folder);
    if (reading.full.empty())
        return disk;

    std::string path = reading.full;
    if (std::optional<SharePath> share = SplitShare(path)) {
        if (IsThisComputer(share->host, ComputerName())) {
            std::optional<std::string> local = LocalFolderOfShare(*share, WindowsDirectory());
            if (!local)
                return disk;  // only the server knows which folder it is
            path = *local;
        }
    }
    if (HasStreamColon(path) || !IsLocalDrivePath(path)) {
        reading.real = path;
        return disk;
    }
    CriticalErrorsFail quiet;
    path = LongFolderNames(OnSubstitutedDrive(path));
    FolderParts parts = SplitFolder(path);
    std::string real = path;
    for (size_t levels = 0; levels <= parts.names.size(); ++levels) {
        CHandle level = OpenFolder(JoinFolderParts(parts, parts.names.size() - levels));
        if (!level.Valid())
            continue;
        if (disk.chain.empty()) {
            std::string final = FinalPathOf(level);
            if (!final.empty()) {
                real = final;
                for (size_t i = parts.names.size() - levels; i < parts.names.size(); ++i)
                    real = JoinPath(real, parts.names[i]);
            }
        }
        if (std::optional<FolderIdentity> identity = IdentityOf(level))
            disk.chain.push_back({levels, *identity});
        else if (disk.chain.empty())
            break;  // no identities here: the names stand alone
    }
    reading.real = real;
    return disk;
}

// Why no copy may be in the folder `disk` is, beyond the rule on its
// spelling: what it is, by name and by identity.
DestinationFault CheckWhatItIs(const FolderOnDisk& disk, const FolderOnDisk& windows)
{
    const std::string& real = disk.reading.real;
    if (real.empty())
        return DestinationFault::ThisComputersShare;
    // A drive's root is judged by its spelling alone: the system may name a
    // folder by another drive whose root it is (a drive letter mapped onto
    // a folder, under Wine), and the folder is no root of the drive it was
    // asked on.
    const std::string& windowsReal = windows.reading.real;
    if (!windowsReal.empty() && IsWithinFolder(ComparableFolder(real), ComparableFolder(windowsReal)))
        return DestinationFault::WindowsFolder;
    if (std::optional<FolderIdentity> windowsIdentity = windows.Identity())
        for (const ChainLevel& level : disk.chain)
            if (level.identity == *windowsIdentity)
                return DestinationFault::WindowsFolder;
    return DestinationFault::None;
}

DestinationFault Check(const FolderOnDisk& disk, const std::string& folder, size_t longest,
                       const FolderOnDisk& windows)
{
    if (folder.size() > longest)
        return DestinationFault::TooLong;
    if (disk.reading.plain.empty())
        return DestinationFault::DevicePath;
    DestinationFault fault = CheckDestination(disk.reading.plain, disk.reading.full, WindowsDirectory(), longest);
    return fault != DestinationFault::None ? fault : CheckWhatItIs(disk, windows);
}

// The last `levels` names of a path, below `onto`.
std::string WithLastNames(const std::string& onto, const std::string& path, size_t levels)
{
    FolderParts parts = SplitFolder(path);
    std::string joined = onto;
    for (size_t i = parts.names.size() - std::min(levels, parts.names.size()); i < parts.names.size(); ++i)
        joined = JoinPath(joined, parts.names[i]);
    return joined;
}

// `theirs` as `mine` spells it, where one of the two is, or lies in, the
// other: by what they are called, then by their identities.
std::optional<std::string> Overlap(const FolderOnDisk& mine, const FolderOnDisk& theirs)
{
    const std::string& full = mine.reading.full;
    if (!mine.reading.real.empty() && !theirs.reading.real.empty())
        if (std::optional<std::string> respelt = RespelledOverlap(full, mine.reading.real, theirs.reading.real))
            return respelt;
    if (std::optional<FolderIdentity> identity = theirs.Identity())
        for (const ChainLevel& level : mine.chain)
            if (level.identity == *identity)
                return LevelsUp(full, level.levelsUp);
    if (std::optional<FolderIdentity> identity = mine.Identity())
        for (const ChainLevel& level : theirs.chain)
            if (level.identity == *identity)
                return WithLastNames(full, theirs.reading.full, level.levelsUp);
    return std::nullopt;
}

}  // namespace

std::string LongFolderNames(const std::string& full)
{
    FolderParts parts = SplitFolder(full);
    if (parts.root.empty())
        return full;
    for (size_t i = 0; i < parts.names.size() && IsLookupName(parts.names[i]); ++i) {
        CFindHandle find(JoinFolderParts(parts, i + 1));
        if (!find.Valid())
            break;  // nothing below a missing folder exists
        if (find.Entry().cFileName[0])
            parts.names[i] = find.Entry().cFileName;
    }
    return JoinFolderParts(parts);
}

FolderReading ReadFolderByName(const std::string& folder)
{
    FolderReading reading;
    std::optional<std::string> plain = WithoutDevicePrefix(folder);
    if (!plain || plain->empty())
        return reading;
    reading.plain = *plain;
    char full[MAX_PATH] = {};
    char* name = nullptr;
    DWORD length = ::GetFullPathNameA(plain->c_str(), sizeof full, full, &name);
    if (length && length < sizeof full)
        reading.full.assign(full, length);
    return reading;
}

FolderReading ReadFolder(const std::string& folder) { return Examine(folder).reading; }

DestinationFault CheckFolder(const std::string& folder, size_t longest, FolderReading* reading)
{
    FolderOnDisk disk = Examine(folder);
    if (reading)
        *reading = disk.reading;
    return Check(disk, folder, longest, Examine(WindowsDirectory()));
}

bool SpeltOtherwise(const FolderReading& reading)
{
    if (reading.real.empty() || reading.full.empty())
        return false;
    std::string real = ComparableFolder(reading.real), full = ComparableFolder(reading.full);
    return !IsWithinFolder(real, full) || !IsWithinFolder(full, real);
}

bool FoldersOverlapAsTheyAre(const std::string& a, const std::string& b)
{
    return Overlap(Examine(a), Examine(b)).has_value();
}

std::vector<OverlappingCopy> CopiesOverlapping(const std::string& full, const std::string& catalogTitle,
                                               const std::string& programName)
{
    std::vector<OverlappingCopy> overlapping;
    FolderOnDisk windows = Examine(WindowsDirectory());
    FolderOnDisk mine = Examine(full);
    std::vector<std::string> shared = SharedFolders();
    for (const RecordedCopy& other : RecordedCopies()) {
        if (SameProfileName(other.CatalogTitle, catalogTitle) && SameProfileName(other.ProgramName, programName))
            continue;
        FolderOnDisk theirs = Examine(other.Folder);
        if (Check(theirs, other.Folder, std::string::npos, windows) != DestinationFault::None ||
            IsSharedFolder(theirs.reading.full, shared))
            continue;
        if (std::optional<std::string> respelt = Overlap(mine, theirs))
            overlapping.push_back({other, *respelt});
    }
    return overlapping;
}
