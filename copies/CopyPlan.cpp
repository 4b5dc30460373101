#include "copies/CopyPlan.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

size_t Depth(const std::string& path) { return static_cast<size_t>(std::count(path.begin(), path.end(), '\\')); }

}  // namespace

bool IsPlainFolderName(const std::string& folder)
{
    // Windows drops a name's trailing dots and blanks, so "..." or " "
    // would name the folder above.
    if (folder.empty() || folder.back() == '.' || folder.back() == ' ')
        return false;
    for (char c : folder) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || std::string("\\/:*?\"<>|").find(c) != std::string::npos)
            return false;
    }
    // A device's name, with any extension, names the device and no folder:
    // a copy there would vanish.
    std::string stem = PathKey(folder.substr(0, folder.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    static const char* const kDevices[] = {"con", "prn", "aux", "nul", "clock$"};
    for (const char* device : kDevices)
        if (stem == device)
            return false;
    bool numbered = stem.size() == 4 && (stem.compare(0, 3, "com") == 0 || stem.compare(0, 3, "lpt") == 0) &&
                    stem[3] >= '1' && stem[3] <= '9';
    return !numbered;
}

namespace {

// Why one part of a folder is not a plain folder name.
FolderFault PartFault(const std::string& part)
{
    if (part.empty())
        return FolderFault::EmptyPart;
    if (part.find_first_not_of('.') == std::string::npos)
        return FolderFault::UpOrHere;
    if (part.front() == ' ' || part.back() == ' ')
        return FolderFault::Blank;
    if (part.back() == '.')
        return FolderFault::TrailingDot;
    for (char c : part)
        if (static_cast<unsigned char>(c) < 32 || std::string("\\/:*?\"<>|").find(c) != std::string::npos)
            return FolderFault::Character;
    return IsPlainFolderName(part) ? FolderFault::None : FolderFault::Device;
}

}  // namespace

CatalogFolder ReadCatalogFolder(const std::string& folder)
{
    CatalogFolder read;
    read.plain = PlainCatalogFolder(folder);
    read.respelled = read.plain != folder;
    const std::string& plain = read.plain;
    if (plain.empty())
        read.fault = FolderFault::Empty;
    else if (plain.size() >= 2 && plain[1] == ':')
        read.fault = FolderFault::Drive;
    else if (plain.front() == '\\')
        read.fault = FolderFault::FromRoot;
    for (size_t start = 0; read.fault == FolderFault::None;) {
        size_t slash = plain.find('\\', start);
        read.fault = PartFault(plain.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return read;
}

bool IsPlainFolderPath(const std::string& folder)
{
    CatalogFolder read = ReadCatalogFolder(folder);
    return read.fault == FolderFault::None && !read.respelled;
}

bool IsFullPath(const std::string& folder)
{
    bool drive = folder.size() >= 3 && std::isalpha(static_cast<unsigned char>(folder[0])) && folder[1] == ':' &&
                 folder[2] == '\\';
    return drive || folder.rfind("\\\\", 0) == 0;
}

std::optional<std::string> WithoutDevicePrefix(const std::string& folder)
{
    std::string path = folder;
    std::replace(path.begin(), path.end(), '/', '\\');
    bool prefixed = path.rfind("\\\\?\\", 0) == 0 || path.rfind("\\\\.\\", 0) == 0 || path.rfind("\\??\\", 0) == 0;
    if (!prefixed)
        return folder;
    std::string rest = path.substr(4);
    if (PathKey(rest.substr(0, 4)) == "unc\\" && rest.size() > 4)
        return "\\\\" + rest.substr(4);
    bool drive = rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':' &&
                 (rest.size() == 2 || rest[2] == '\\');
    if (!drive)
        return std::nullopt;
    return WithRootBackslash(rest);
}

std::string ComparableFolder(const std::string& full)
{
    std::string result;
    size_t start = 0;
    for (;;) {
        size_t slash = full.find('\\', start);
        std::string part = full.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part != "." && part != "..")
            while (!part.empty() && (part.back() == '.' || part.back() == ' '))
                part.pop_back();
        result += part;
        if (slash == std::string::npos)
            break;
        result += '\\';
        start = slash + 1;
    }
    while (result.size() > 1 && result.back() == '\\' && !(result.size() == 3 && result[1] == ':'))
        result.pop_back();
    return result;
}

bool FoldersOverlap(const std::string& a, const std::string& b)
{
    std::string first = ComparableFolder(a), second = ComparableFolder(b);
    return IsWithinFolder(first, second) || IsWithinFolder(second, first);
}

bool IsWithinFolder(const std::string& path, const std::string& folder)
{
    std::string inside = PathKey(WithoutTrailingBackslash(path));
    std::string outer = PathKey(WithoutTrailingBackslash(folder));
    if (outer.empty() || inside.compare(0, outer.size(), outer) != 0)
        return false;
    return inside.size() == outer.size() || inside[outer.size()] == '\\';
}

bool HasStreamColon(const std::string& path) { return BeforeStreamColon(path).size() != path.size(); }

std::string BeforeStreamColon(const std::string& path)
{
    bool drive = path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
    size_t colon = path.find(':', drive ? 2 : 0);
    if (colon == std::string::npos)
        return path;
    std::string before = path.substr(0, colon);
    // C:\GAMES\:X is a stream of C:\GAMES, and C:\:X one of the root.
    return WithoutTrailingBackslash(before, DriveRoot::Keep);
}

std::optional<SharePath> SplitShare(const std::string& path)
{
    if (path.size() < 3 || path[0] != '\\' || path[1] != '\\')
        return std::nullopt;
    size_t hostEnd = path.find('\\', 2);
    if (hostEnd == std::string::npos || hostEnd == 2)
        return std::nullopt;
    size_t shareEnd = path.find('\\', hostEnd + 1);
    SharePath share;
    share.host = path.substr(2, hostEnd - 2);
    share.share = path.substr(hostEnd + 1, shareEnd == std::string::npos ? std::string::npos : shareEnd - hostEnd - 1);
    if (share.share.empty())
        return std::nullopt;
    if (shareEnd != std::string::npos && shareEnd + 1 < path.size())
        share.rest = path.substr(shareEnd);
    return share;
}

namespace {

// 127.x.x.x, each part of one to three digits up to 255.
bool IsLoopbackAddress(const std::string& host)
{
    if (host.compare(0, 4, "127.") != 0)
        return false;
    size_t parts = 0;
    for (size_t start = 0; start <= host.size(); ++parts) {
        size_t dot = host.find('.', start);
        std::string part = host.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        int value = 0;
        for (char digit : part)
            value = value * 10 + (digit - '0');
        if (value > 255)
            return false;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return parts == 3;
}

}  // namespace

bool IsThisComputer(const std::string& host, const std::string& computerName)
{
    std::string name = PathKey(host);
    return name == "localhost" || IsLoopbackAddress(name) || (!computerName.empty() && name == PathKey(computerName));
}

std::optional<std::string> LocalFolderOfShare(const SharePath& share, const std::string& windowsDirectory)
{
    std::string root;
    if (share.share.size() == 2 && std::isalpha(static_cast<unsigned char>(share.share[0])) && share.share[1] == '$')
        root = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(share.share[0])))) + ":\\";
    else if (PathKey(share.share) == "admin$" && !windowsDirectory.empty())
        root = windowsDirectory;
    else
        return std::nullopt;
    return share.rest.empty() ? root : JoinPath(root, share.rest.substr(1));
}

std::optional<std::string> SubstitutedFolder(const std::string& deviceName)
{
    if (deviceName.compare(0, 4, "\\??\\") != 0)
        return std::nullopt;
    std::optional<std::string> folder = WithoutDevicePrefix(deviceName);
    if (!folder || !IsFullPath(*folder))
        return std::nullopt;
    return folder;
}

FolderParts SplitFolder(const std::string& full)
{
    FolderParts parts;
    size_t start = 0;
    if (std::optional<SharePath> share = SplitShare(full)) {
        parts.root = "\\\\" + share->host + "\\" + share->share + "\\";
        start = std::min(full.size(), parts.root.size());
    } else if (full.size() >= 2 && full[1] == ':') {
        start = full.size() >= 3 && full[2] == '\\' ? 3 : 2;
        parts.root = full.substr(0, 2) + "\\";
    }
    while (start < full.size()) {
        size_t slash = full.find('\\', start);
        std::string name = full.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!name.empty())
            parts.names.push_back(name);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

std::string JoinFolderParts(const FolderParts& parts, size_t count)
{
    std::string path = parts.root;
    for (size_t i = 0; i < parts.names.size() && i < count; ++i)
        path = JoinPath(path, parts.names[i]);
    return path;
}

bool IsLookupName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("*?") == std::string::npos;
}

std::string OnDriveFolder(const std::string& path, const std::string& driveFolder)
{
    std::string below = path.size() > 3 ? path.substr(3) : std::string();
    return below.empty() ? driveFolder : JoinPath(driveFolder, below);
}

std::string LevelsUp(const std::string& path, size_t levels)
{
    FolderParts parts = SplitFolder(path);
    return JoinFolderParts(parts, parts.names.size() - std::min(levels, parts.names.size()));
}

std::optional<std::string> RespelledOverlap(const std::string& asked, const std::string& askedReal,
                                            const std::string& otherReal)
{
    std::string mine = ComparableFolder(askedReal), theirs = ComparableFolder(otherReal);
    if (IsWithinFolder(theirs, mine)) {
        std::string below = WithoutTrailingBackslash(theirs).substr(WithoutTrailingBackslash(mine).size());
        return below.empty() ? asked : JoinPath(WithoutTrailingBackslash(asked), below.substr(1));
    }
    if (IsWithinFolder(mine, theirs))
        return LevelsUp(asked, SplitFolder(mine).names.size() - SplitFolder(theirs).names.size());
    return std::nullopt;
}

DestinationFault CheckDestination(const std::string& destination, const std::string& full,
                                  const std::string& windowsDirectory, size_t longest)
{
    if (destination.size() > longest)
        return DestinationFault::TooLong;
    if (!WithoutDevicePrefix(destination) || !WithoutDevicePrefix(full) ||
        WithoutDevicePrefix(destination) != destination || WithoutDevicePrefix(full) != full)
        return DestinationFault::DevicePath;
    if (!IsFullPath(destination) || !IsFullPath(full))
        return DestinationFault::NotFullPath;
    if (HasStreamColon(destination) || HasStreamColon(full))
        return DestinationFault::Stream;
    std::string bare = ComparableFolder(full);
    // C: or \\server\share: a share's root is a drive's too.
    bool root = (bare.size() == 2 || (bare.size() == 3 && bare[2] == '\\')) && bare[1] == ':';
    if (full.rfind("\\\\", 0) == 0) {
        std::string share = WithoutTrailingBackslash(full.substr(2));
        root = std::count(share.begin(), share.end(), '\\') <= 1;
    }
    if (root)
        return DestinationFault::DriveRoot;
    if (!windowsDirectory.empty() && IsWithinFolder(bare, ComparableFolder(windowsDirectory)))
        return DestinationFault::WindowsFolder;
    return DestinationFault::None;
}

bool IsUnchangedCopy(uint64_t size, uint64_t lastWrite, uint64_t cdSize, uint64_t cdLastWrite)
{
    constexpr uint64_t kSecond = 10000000;  // in 100 ns steps
    constexpr uint64_t kHour = 3600 * kSecond;
    if (size != cdSize)
        return false;
    uint64_t apart = lastWrite > cdLastWrite ? lastWrite - cdLastWrite : cdLastWrite - lastWrite;
    return apart <= 2 * kSecond || (apart >= kHour - 2 * kSecond && apart <= kHour + 2 * kSecond);
}

std::string DefaultDestination(const std::string& windowsDirectory, const std::string& folder)
{
    std::string drive = windowsDirectory.empty() ? std::string("C") : windowsDirectory.substr(0, 1);
    return drive + ":\\" + folder;
}

std::string KilobyteText(uint64_t bytes, NumberWriter number) { return number(bytes / 1024) + " KB"; }

std::string RequiredText(int32_t catalogSize, NumberWriter number)
{
    return KilobyteText(catalogSize > 0 ? static_cast<uint64_t>(catalogSize) : 0, number);
}

uint64_t FreeBytes(uint64_t freeClusters, uint64_t sectorsPerCluster, uint64_t bytesPerSector)
{
    return freeClusters * sectorsPerCluster * bytesPerSector;
}

std::string FolderBelowRoot(const std::string& walkedFolder, size_t rootLength)
{
    return walkedFolder.size() > rootLength ? walkedFolder.substr(rootLength) : std::string();
}

std::string TargetFolder(const std::string& destination, const std::string& walkedFolder, size_t rootLength)
{
    return JoinPath(destination, FolderBelowRoot(walkedFolder, rootLength));
}

bool IsProtectedFolder(const std::string& folder, const std::string& windowsDirectory)
{
    std::string bare = ComparableFolder(folder);
    if ((bare.size() == 2 || (bare.size() == 3 && bare[2] == '\\')) && bare[1] == ':')
        return true;
    return !windowsDirectory.empty() && PathKey(bare) == PathKey(ComparableFolder(windowsDirectory));
}

std::vector<std::string> CopyTargets(const FileList& files, size_t rootLength, const std::string& destination)
{
    std::vector<std::string> targets;
    targets.reserve(files.Count());
    for (const FileListEntry& entry : files.Entries())
        targets.push_back(JoinPath(TargetFolder(destination, entry.Folder, rootLength), entry.Name));
    return targets;
}

std::string FirstNames(const std::vector<std::string>& targets, const std::string& destination, size_t shown)
{
    std::string top = WithoutTrailingBackslash(destination);
    size_t skip = top.size() + (top.empty() || top.back() == '\\' ? 0 : 1);
    std::string names;
    for (size_t i = 0; i < targets.size() && i < shown; ++i)
        names += (IsWithinFolder(targets[i], top) ? targets[i].substr(std::min(skip, targets[i].size())) : targets[i]) +
                 "\n";
    return names;
}

DeletePlan PlanDelete(const FileList& cdFiles, size_t rootLength, const std::string& installedFolder,
                      const std::string& windowsDirectory, const std::string& programFolder)
{
    DeletePlan plan;
    std::string top = WithoutTrailingBackslash(installedFolder);
    std::set<std::string> folders;
    for (const FileListEntry& entry : cdFiles.Entries()) {
        std::string below = FolderBelowRoot(entry.Folder, rootLength);
        plan.Files.push_back(JoinPath(JoinPath(top, below), entry.Name));
        plan.FromCd.push_back(entry);
        // The entry's folder and every folder between it and the top.
        for (std::string part = WithoutTrailingBackslash(below); !part.empty();) {
            folders.insert(JoinPath(top, part));
            size_t slash = part.rfind('\\');
            part = slash == std::string::npos ? std::string() : part.substr(0, slash);
        }
    }
    plan.Folders.assign(folders.begin(), folders.end());
    std::stable_sort(plan.Folders.begin(), plan.Folders.end(),
                     [](const std::string& a, const std::string& b) { return Depth(a) > Depth(b); });
    if (IsProtectedFolder(top, windowsDirectory))
        return plan;
    plan.Folders.push_back(top);
    // C:\ARCADE\PACMAN for ARCADE\PACMAN: C:\ARCADE too.
    CatalogFolder read = ReadCatalogFolder(programFolder);
    const std::string& named = read.plain;
    size_t start = top.size() - std::min(top.size(), named.size());
    if (read.fault == FolderFault::None && top.size() > named.size() && top[start - 1] == '\\' &&
        PathKey(top.substr(start)) == PathKey(named)) {
        for (size_t slash = named.rfind('\\'); slash != std::string::npos && slash > 0;
             slash = named.rfind('\\', slash - 1)) {
            std::string above = top.substr(0, start + slash);
            if (IsProtectedFolder(above, windowsDirectory))
                break;
            plan.Folders.push_back(above);
        }
    }
    return plan;
}
