#include "copies/SharedFolderRule.h"

#include "copies/CopyPlan.h"
#include "paths/Paths.h"

namespace {

// Two folders, or two names, as Windows opens them: the same in any case.
bool SameFolder(const std::string& a, const std::string& b)
{
    return PathKey(ComparableFolder(WithoutTrailingBackslash(a))) ==
           PathKey(ComparableFolder(WithoutTrailingBackslash(b)));
}

}  // namespace

bool IsOneOfFolders(const std::string& full, const std::vector<std::string>& folders)
{
    if (full.empty())
        return false;
    for (const std::string& shared : folders)
        if (!shared.empty() && SameFolder(full, shared))
            return true;
    return false;
}

std::string LastFolderPart(const std::string& folder)
{
    std::string plain = WithoutTrailingBackslash(folder);
    size_t slash = plain.find_last_of("\\/");
    std::string last = slash == std::string::npos ? plain : plain.substr(slash + 1);
    // C: is a drive, not a folder's name.
    if (last.size() == 2 && last[1] == ':')
        return std::string();
    return last;
}

std::string PickedDestination(const std::string& picked, const std::string& folderName, bool pickedIsEmpty,
                              bool pickedIsShared)
{
    if (folderName.empty() || (pickedIsEmpty && !pickedIsShared))
        return picked;
    std::string last = LastFolderPart(picked);
    if (!last.empty() && SameFolder(last, folderName))
        return picked;
    return JoinPath(picked, folderName);
}
