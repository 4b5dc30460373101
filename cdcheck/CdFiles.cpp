#include "cdcheck/CdFiles.h"

#include "paths/Paths.h"

namespace {

// As the copy walks a tree: a subfolder that cannot be listed adds nothing.
uint64_t BytesBelow(const CdFiles& files, const std::string& folder)
{
    std::vector<FolderEntry> entries;
    files.List(folder, entries);
    uint64_t bytes = 0;
    for (const FolderEntry& entry : entries)
        bytes += entry.isFolder ? BytesBelow(files, JoinPath(folder, entry.name)) : (entry.size & 0xFFFFFFFFu);
    return bytes;
}

}  // namespace

bool FolderBytes(const CdFiles& files, const std::string& folder, uint64_t& bytes)
{
    if (folder.empty() || !files.IsFolder(WithoutTrailingBackslash(folder)))
        return false;
    bytes = BytesBelow(files, folder);
    return true;
}
