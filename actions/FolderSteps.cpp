#include "actions/FolderSteps.h"

#include <direct.h>

#include <cctype>

int DriveNumber(char driveLetter)
{
    return std::toupper(static_cast<unsigned char>(driveLetter)) - 64;
}

std::string CdRootDirectory(const std::string& cdRoot)
{
    std::string root = cdRoot;
    if (root.size() == 2)
        root += '\\';
    return root.size() > 2 ? root.substr(2) : std::string();
}

void ChangeToCdRoot(const std::string& cdRoot)
{
    if (cdRoot.empty())
        return;
    _chdrive(DriveNumber(cdRoot[0]));
    _chdir(CdRootDirectory(cdRoot).c_str());
}

bool EnterFolder(const std::string& path)
{
    if (path.empty())
        return false;
    _chdrive(DriveNumber(path[0]));
    return _chdir(path.c_str()) == 0;
}
