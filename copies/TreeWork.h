#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "copies/CopyPlan.h"
#include "copies/FileList.h"
#include "copies/WorkResults.h"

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

// Progress that nobody watches and nobody cancels.
class NoProgress : public WorkProgress {
public:
    void Report(const std::string&, size_t, uint64_t) override {}
    bool CancelRequested() const override { return false; }
};

// Where a copy or a delete notes each step before it takes it, so that a
// start after a crash can finish the work; false when the note could not
// be written, and the step must not be taken.
class WorkNotes {
public:
    virtual bool Note(const std::vector<std::string>& fields) = 0;

protected:
    ~WorkNotes() = default;
};

// Whether `path` is a link: a junction or a symbolic link, a reparse point.
bool IsLink(const std::string& path);

// Whether `path`, or a folder between `top` and it, is a link (a junction,
// a symbolic link: a reparse point), through which work on the copy would
// reach files that are not the copy's.
bool PassesThroughLink(const std::string& top, const std::string& path);

// A file's size and last write as the disk has them now; false when it is
// not there or no plain file (a folder, a link).
bool FileFigures(const std::string& path, uint64_t& size, uint64_t& lastWrite);

// Appends every file of the tree below `folder` (hidden and system files
// too), a subfolder's files where the subfolder comes in its parent's
// listing. False, with nothing added, when `folder` cannot be listed.
bool CollectFiles(FileList& files, const std::string& folder);

// Makes `path` and every missing folder above it; the folders it made are
// appended to `made`, outermost first, each noted before it is made. False
// when the path still is no folder, with the folder that could not be made
// in `failed` and the system's error last.
bool MakeFolderChain(const std::string& path, std::vector<std::string>* made = nullptr, WorkNotes* notes = nullptr,
                     std::string* failed = nullptr);

// The files of the destination that a copy of `files` would replace.
std::vector<std::string> ExistingTargets(const FileList& files, const std::string& sourceRoot,
                                         const std::string& destination);

// The first file of a copy of `files` that the destination would take in
// through a link below it; empty when there is none.
std::string FirstTargetThroughLink(const FileList& files, const std::string& sourceRoot,
                                   const std::string& destination);

// Removes a file the copy wrote, or set aside, read-only or not.
void RemoveCopiedFile(const std::string& file);

// Undoes a copy: removes its new files, puts every file it replaced back as
// it was, then removes its folders, innermost first, reaching nothing
// through a link. What could not be put back is listed in notPutBack.
// Each file is noted in `notes`, when given, before it is put back.
void TakeBack(CopyOutcome& copy, WorkNotes* notes = nullptr);
// Ends a copy that stays: the replaced files kept aside are deleted.
void DropSetAside(const CopyOutcome& copy);

// Copies every file of `files`, a walk of `sourceRoot` (ending in a
// backslash), into `destination`, keeping the tree. A file that is there
// already (a read-only one too) is renamed beside itself first and kept so
// until TakeBack or DropSetAside; every copied file ends writable. A file
// counts as the copy's once the copy has written it. A cancel stops the
// copy within a piece of the current file, and the first file or folder
// that cannot be made or set aside, a note that cannot be written, or an
// exception stops it; either way the copy is taken back, the file cut short
// with the rest. Each step is noted in `notes` first, when given. A file is
// reported to `progress` once its place is free, just before it is written.
CopyOutcome CopyTree(const FileList& files, const std::string& sourceRoot, const std::string& destination,
                     WorkProgress& progress, WorkNotes* notes = nullptr);

// Sorts a plan by what lies on the disk now: a file is removed only where it
// is still the copy's (IsUnchangedCopy), reached through no link, and not
// one that `othersHold` claims; a folder only where it is no link and no
// other copy's. Files that are not there are left out.
DeleteSorting SortDelete(const DeletePlan& plan, const std::string& top,
                         const std::function<bool(const std::string& path)>& othersHold);

// Deletes the files of the plan (a read-only or busy one stays), then
// removes its folders where they are empty; the files that stayed but
// those the user set read-only, which they chose to keep.
std::vector<FileNotDeleted> DeleteTree(const DeletePlan& plan, WorkProgress& progress);
