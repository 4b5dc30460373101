#include "copies/CopyPlan.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

size_t Depth(const std::string& path) { return static_cast<size_t>(std::count(path.begin(), path.end(), '\\')); }

}  // namespace

std::string WithoutTrailingBackslash(std::string path)
{
    if (path.size() > 1 && path.back() == '\\')
        path.pop_back();
    return path;
}

std::string JoinFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '\\')
        return folder + name;
    return folder + "\\" + name;
}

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
    std::string stem = Lower(folder.substr(0, folder.find('.')));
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

std::string DefaultDestination(const std::string& windowsDirectory, const std::string& folder)
{
    std::string drive = windowsDirectory.empty() ? std::string("C") : windowsDirectory.substr(0, 1);
    return drive + ":\\" + folder;
}

std::string KilobyteText(uint64_t bytes) { return std::to_string(bytes / 1024) + " KB"; }

std::string RequiredText(int32_t catalogSize)
{
    return KilobyteText(catalogSize > 0 ? static_cast<uint64_t>(catalogSize) : 0);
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
    return JoinFolder(destination, FolderBelowRoot(walkedFolder, rootLength));
}

bool IsProtectedFolder(const std::string& folder, const std::string& windowsDirectory)
{
    std::string bare = WithoutTrailingBackslash(folder);
    if (bare.size() == 2 && bare[1] == ':')
        return true;
    return !windowsDirectory.empty() && Lower(bare) == Lower(WithoutTrailingBackslash(windowsDirectory));
}

DeletePlan PlanDelete(const FileList& cdFiles, size_t rootLength, const std::string& installedFolder,
                      const std::string& windowsDirectory)
{
    DeletePlan plan;
    std::string top = WithoutTrailingBackslash(installedFolder);
    std::set<std::string> folders;
    for (const FileListEntry& entry : cdFiles.Entries()) {
        std::string below = FolderBelowRoot(entry.Folder, rootLength);
        plan.Files.push_back(JoinFolder(JoinFolder(top, below), entry.Name));
        // The entry's folder and every folder between it and the top.
        for (std::string part = WithoutTrailingBackslash(below); !part.empty();) {
            folders.insert(JoinFolder(top, part));
            size_t slash = part.rfind('\\');
            part = slash == std::string::npos ? std::string() : part.substr(0, slash);
        }
    }
    plan.Folders.assign(folders.begin(), folders.end());
    std::stable_sort(plan.Folders.begin(), plan.Folders.end(),
                     [](const std::string& a, const std::string& b) { return Depth(a) > Depth(b); });
    if (!IsProtectedFolder(top, windowsDirectory))
        plan.Folders.push_back(top);
    return plan;
}
