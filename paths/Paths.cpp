#include "paths/Paths.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsDriveRoot(const std::string& path)
{
    return path.size() == 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && path[2] == '\\';
}

// cdRoot\collection\<area>\<below>.
std::string CdCollectionPath(const std::string& cdRoot, const std::string& collection, const char* area,
                             const std::string& below)
{
    return JoinPath(JoinPath(JoinPath(cdRoot, collection), area), below);
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '\\')
        return folder + name;
    return folder + "\\" + name;
}

std::string WithoutTrailingBackslash(std::string path, DriveRoot root)
{
    if (root == DriveRoot::Keep && IsDriveRoot(path))
        return path;
    if (path.size() > 1 && path.back() == '\\')
        path.pop_back();
    return path;
}

std::string WithoutTrailingBackslashes(std::string path)
{
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    return path;
}

std::string WithRootBackslash(const std::string& folder)
{
    bool driveAlone = folder.size() == 2 && std::isalpha(static_cast<unsigned char>(folder[0])) && folder[1] == ':';
    return driveAlone ? folder + "\\" : folder;
}

std::string PathKey(const std::string& path)
{
    std::string key = path;
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string PlainCatalogFolder(const std::string& folderField)
{
    std::string plain = folderField;
    std::replace(plain.begin(), plain.end(), '/', '\\');
    return WithoutTrailingBackslash(plain);
}

std::string CdProgramFolder(const std::string& cdRoot, const std::string& collection, const std::string& folderField)
{
    return CdCollectionPath(cdRoot, collection, "PROGRAMS", PlainCatalogFolder(folderField));
}

std::string CdInstallFolder(const std::string& cdRoot, const std::string& collection, const std::string& folderField)
{
    return CdCollectionPath(cdRoot, collection, "INSTALL", PlainCatalogFolder(folderField));
}

std::string CdDataFile(const std::string& cdRoot, const std::string& collection, const std::string& name)
{
    return CdCollectionPath(cdRoot, collection, "DATA", name);
}
