#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "copies/CopyPlan.h"
#include "copies/FileList.h"

// The file work of copies and deletes, with no window in it: it tells a
// WorkProgress how far it has come, and asks it whether to stop.

class WorkProgress {
public:
    // The file being worked on, and what is done before it.
    virtual void Report(const std::string& file, size_t filesDone, uint64_t bytesDone) = 0;
    virtual bool CancelRequested() const = 0;

protected:
    ~WorkProgress() = default;
};

// Appends every file of the tree below `folder` (hidden and system files
// too), a subfolder's files where the subfolder comes in its parent's
// listing. False, with nothing added, when `folder` cannot be listed.
bool CollectFiles(FileList& files, const std::string& folder);

// Makes `path` and every missing folder above it; the folders it made are
// appended to `made`, outermost first. False when the path still is no folder.
bool MakeFolderChain(const std::string& path, std::vector<std::string>* made = nullptr);

// A file of the destination that a copy replaced, and the name beside it
// under which it is kept until the copy has ended.
struct SetAside {
    std::string target;
    std::string aside;
};

struct CopyOutcome {
    enum Status { Done, Cancelled, Failed };
    Status status = Done;
    std::string failedFile;  // the target that could not be written
    DWORD error = 0;
    // What the copy made: the files that were not there before, and the
    // folders, outermost first; and the files it replaced, kept aside.
    std::vector<std::string> newFiles;
    std::vector<std::string> madeFolders;
    std::vector<SetAside> replaced;
    // What a take-back could not put back: still under its other name.
    std::vector<SetAside> notPutBack;
};

// The files of the destination that a copy of `files` would replace.
std::vector<std::string> ExistingTargets(const FileList& files, const std::string& sourceRoot,
                                         const std::string& destination);

// Undoes a copy: removes its new files, puts every file it replaced back as
// it was, then removes its folders, innermost first. What could not be put
// back is listed in notPutBack.
void TakeBack(CopyOutcome& copy);
// Ends a copy that stays: the replaced files kept aside are deleted.
void DropSetAside(const CopyOutcome& copy);

// Copies every file of `files`, a walk of `sourceRoot` (ending in a
// backslash), into `destination`, keeping the tree. A file that is there
// already (a read-only one too) is renamed beside itself first and kept so
// until TakeBack or DropSetAside; every copied file ends writable. A cancel
// stops the copy after the current file, and the first file that cannot be
// copied or set aside stops it; either way the copy is taken back.
CopyOutcome CopyTree(const FileList& files, const std::string& sourceRoot, const std::string& destination,
                     WorkProgress& progress);

// Deletes the files of the plan (a read-only or busy one stays), then
// removes its folders where they are empty.
void DeleteTree(const DeletePlan& plan, WorkProgress& progress);
