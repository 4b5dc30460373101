#include "actions/FolderSteps.h"

#include <direct.h>

#include <cctype>

namespace {

// The run-time's number of the drive a path starts with: A is 1, B 2, ...
int DriveNumber(char driveLetter) { return std::toupper(static_cast<unsigned char>(driveLetter)) - 64; }

// The directory part of a CD root: "\" for a drive's root (D:), "\SHARE"
// for D:\SHARE.
std::string CdRootDirectory(const std::string& cdRoot)
{
    std::string root = cdRoot;
    if (root.size() == 2)
        root += '\\';
    return root.size() > 2 ? root.substr(2) : std::string();
}

}  // namespace

void ChangeToCdRoot(const std::string& cdRoot)
{
    if (cdRoot.empty())
        return;
    _chdrive(DriveNumber(cdRoot[0]));
    _chdir(CdRootDirectory(cdRoot).c_str());
}
