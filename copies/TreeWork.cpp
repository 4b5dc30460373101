#include "copies/TreeWork.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "copies/FileInPieces.h"
#include "copies/JournalText.h"
#include "framework/FileSystem.h"
#include "framework/Handle.h"
#include "paths/Paths.h"

namespace {

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void ClearReadOnly(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        ::SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
}

uint64_t TimeOf(const FILETIME& time)
{
    return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

bool IsLink(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool FileFigures(const std::string& path, uint64_t& size, uint64_t& lastWrite)
{
    CFindHandle find(path);
    if (!find.Valid())
        return false;
    const WIN32_FIND_DATAA& data = find.Entry();
    if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    lastWrite = TimeOf(data.ftLastWriteTime);
    return true;
}

namespace {

void CollectFrom(FileList& files, const std::string& folder)
{
    CFindHandle listing(JoinPath(folder, "*.*"));
    if (!listing.Valid())
        return;
    do {
        const WIN32_FIND_DATAA& entry = listing.Entry();
        std::string name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CollectFrom(files, JoinPath(folder, name));
        else
            files.Add({folder, name, entry.nFileSizeLow, TimeOf(entry.ftLastWriteTime)});
    } while (listing.Next());
}

// A free name beside `target` (README.TXT.KEEP, README.TXT.KEEP2, ...),
// none of `taken`.
std::string AsideName(const std::string& target, const std::set<std::string>& taken)
{
    for (unsigned n = 1;; ++n) {
        std::string name = SetAsideName(target, n);
        if (!Exists(name) && !taken.count(PathKey(name)))
            return name;
    }
}

}  // namespace

bool CollectFiles(FileList& files, const std::string& folder)
{
    if (folder.empty() || !IsExistingFolder(WithoutTrailingBackslash(folder)))
        return false;
    CollectFrom(files, folder);
    return true;
}

bool PassesThroughLink(const std::string& top, const std::string& path)
{
    // The copy's own folder may be a link the user chose: the copy went
    // through it, and so may its delete.
    std::string base = WithoutTrailingBackslash(top);
    if (IsLink(path))
        return true;
    if (!IsWithinFolder(path, base))
        return false;
    for (size_t at = path.find('\\', base.size() + 1); at != std::string::npos; at = path.find('\\', at + 1))
        if (IsLink(path.substr(0, at)))
            return true;
    return false;
}

bool MakeFolderChain(const std::string& path, std::vector<std::string>* made, WorkNotes* notes, std::string* failed)
{
    std::string folder = WithoutTrailingBackslash(path);
    if (folder.empty() || IsExistingFolder(folder))
        return !folder.empty();
    size_t slash = folder.rfind('\\');
    if (slash != std::string::npos && slash > 0 && folder[slash - 1] != ':' &&
        !MakeFolderChain(folder.substr(0, slash), made, notes, failed))
        return false;
    if (notes && !notes->Note(MadeFolderLine(folder)))
        return false;
    if (!::CreateDirectoryA(folder.c_str(), nullptr)) {
        DWORD error = ::GetLastError();
        if (IsExistingFolder(folder))
            return true;
        if (failed)
            *failed = folder;
        ::SetLastError(error);
        return false;
    }
    if (made)
        made->push_back(folder);
    return true;
}

std::vector<std::string> ExistingTargets(const FileList& files, const std::string& sourceRoot,
                                         const std::string& destination)
{
    std::vector<std::string> existing;
    for (const std::string& target : CopyTargets(files, sourceRoot.size(), destination)) {
        if (IsExistingFile(target))
            existing.push_back(target);
    }
    return existing;
}

std::string FirstTargetThroughLink(const FileList& files, const std::string& sourceRoot,
                                   const std::string& destination)
{
    for (const std::string& target : CopyTargets(files, sourceRoot.size(), destination))
        if (PassesThroughLink(destination, target))
            return target;
    return std::string();
}

namespace {

void CopyFiles(const FileList& files, const std::string& sourceRoot, const std::string& destination,
               WorkProgress& progress, WorkNotes* notes, CopyOutcome& outcome)
{
    auto undo = [&](CopyOutcome::Status status) {
        TakeBack(outcome, notes);
        outcome.status = status;
    };
    auto notesFailed = [&]() {
        outcome.notesFailed = true;
        outcome.error = ::GetLastError();
        undo(CopyOutcome::Failed);
    };
    auto note = [&](const JournalFields& fields) { return !notes || notes->Note(fields); };
    std::vector<std::string> targets = CopyTargets(files, sourceRoot.size(), destination);
    // A name to keep a replaced file under must be none that the copy writes.
    std::set<std::string> written;
    for (const std::string& target : targets)
        written.insert(PathKey(target));
    uint64_t bytesDone = 0;
    size_t filesDone = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (progress.CancelRequested())
            return undo(CopyOutcome::Cancelled);
        const FileListEntry& entry = files.Entries()[i];
        const std::string& target = targets[i];
        std::string source = JoinPath(entry.Folder, entry.Name);

        std::string failedFolder;
        if (!MakeFolderChain(TargetFolder(destination, entry.Folder, sourceRoot.size()), &outcome.madeFolders, notes,
                             &failedFolder)) {
            if (failedFolder.empty())
                return notesFailed();
            outcome.failedFolder = failedFolder;
            outcome.error = ::GetLastError();
            return undo(CopyOutcome::Failed);
        }
        SetAside* replaced = nullptr;
        if (Exists(target) && !IsExistingFolder(target)) {
            std::string aside = AsideName(target, written);
            if (!note(SetAsideLine(target, aside)))
                return notesFailed();
            if (!::MoveFileA(target.c_str(), aside.c_str())) {
                outcome.failedFile = target;
                outcome.error = ::GetLastError();
                return undo(CopyOutcome::Failed);
            }
            outcome.replaced.push_back({target, aside});
            replaced = &outcome.replaced.back();
        } else if (!note(NewFileLine(target))) {
            return notesFailed();
        }
        progress.Report(target, filesDone, bytesDone);
        // In pieces, so that a cancel is heard in the middle of a large file.
        DWORD error = 0;
        bool copied = CopyFileInPieces(
            source, target,
            [&](uint64_t soFar) {
                progress.Report(target, filesDone, bytesDone + soFar);
                return !progress.CancelRequested();
            },
            error);
        // Fail-if-exists: unless it found the name taken, what is there now
        // is the copy's own, whole or in part.
        bool someoneElses = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        if (someoneElses)
            note(NotMineLine(target));
        else if (replaced)
            replaced->written = true;
        else if (copied || Exists(target))
            outcome.newFiles.push_back(target);
        if (!copied && error == ERROR_CANCELLED)
            return undo(CopyOutcome::Cancelled);
        if (!copied) {
            outcome.failedFile = target;
            outcome.error = error;
            return undo(CopyOutcome::Failed);
        }
        ClearReadOnly(target);  // files from the CD are read-only
        bytesDone += entry.SizeBytes;
        ++filesDone;
    }
    progress.Report(std::string(), filesDone, bytesDone);
    outcome.status = CopyOutcome::Done;
}

}  // namespace

CopyOutcome CopyTree(const FileList& files, const std::string& sourceRoot, const std::string& destination,
                     WorkProgress& progress, WorkNotes* notes)
{
    CopyOutcome outcome;
    outcome.destination = destination;
    try {
        CopyFiles(files, sourceRoot, destination, progress, notes, outcome);
    } catch (...) {
        // Whatever went wrong, half a copy is no copy.
        outcome.status = CopyOutcome::Failed;
        outcome.unexpected = true;
        if (!outcome.takenBack)
            TakeBack(outcome, notes);
    }
    return outcome;
}

void RemoveCopiedFile(const std::string& file)
{
    ClearReadOnly(file);
    ::DeleteFileA(file.c_str());
}

void TakeBack(CopyOutcome& copy, WorkNotes* notes)
{
    // A failed copy may have left a part of its file, or none.
    auto remove = RemoveCopiedFile;
    // Nothing is taken through a link that has come into the copy's place.
    auto reachable = [&](const std::string& file) {
        return copy.destination.empty() || !PassesThroughLink(copy.destination, file);
    };
    for (auto file = copy.newFiles.rbegin(); file != copy.newFiles.rend(); ++file)
        if (reachable(*file))
            remove(*file);
    for (auto kept = copy.replaced.rbegin(); kept != copy.replaced.rend(); ++kept) {
        if (kept->written && reachable(kept->target))
            remove(kept->target);
        if (notes)
            notes->Note(PutBackLine(kept->target));
        if (!::MoveFileA(kept->aside.c_str(), kept->target.c_str()))
            copy.notPutBack.push_back(SetAside(*kept));  // the insert of the others, not a second one for a copy
    }
    for (auto folder = copy.madeFolders.rbegin(); folder != copy.madeFolders.rend(); ++folder)
        if (reachable(*folder))
            ::RemoveDirectoryA(folder->c_str());
    copy.takenBack = true;
}

void DropSetAside(const CopyOutcome& copy)
{
    for (const SetAside& kept : copy.replaced)
        RemoveCopiedFile(kept.aside);
}

DeleteSorting SortDelete(const DeletePlan& plan, const std::string& top,
                         const std::function<bool(const std::string& path)>& othersHold)
{
    DeleteSorting sorting;
    for (size_t i = 0; i < plan.Files.size(); ++i) {
        const std::string& file = plan.Files[i];
        uint64_t size = 0, lastWrite = 0;
        if (PassesThroughLink(top, file) || !FileFigures(file, size, lastWrite))
            continue;
        if (othersHold(file)) {
            sorting.OtherCopy.push_back(file);
        } else if (!IsUnchangedCopy(size, lastWrite, plan.FromCd[i].SizeBytes, plan.FromCd[i].LastWrite)) {
            sorting.Changed.push_back(file);
        } else {
            sorting.Remove.Files.push_back(file);
            sorting.Remove.FromCd.push_back(plan.FromCd[i]);
        }
    }
    for (const std::string& folder : plan.Folders)
        if (!PassesThroughLink(top, folder) && !othersHold(folder))
            sorting.Remove.Folders.push_back(folder);
    return sorting;
}

std::vector<FileNotDeleted> DeleteTree(const DeletePlan& plan, WorkProgress& progress)
{
    std::vector<FileNotDeleted> stayed;
    size_t done = 0;
    for (const std::string& file : plan.Files) {
        progress.Report(file, done++, 0);
        if (!::DeleteFileA(file.c_str())) {
            DWORD error = ::GetLastError();
            // A file the user set read-only is one they chose to keep.
            DWORD attributes = ::GetFileAttributesA(file.c_str());
            bool kept = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
            if (!kept && error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
                stayed.push_back({file, error});
        }
    }
    for (const std::string& folder : plan.Folders)
        ::RemoveDirectoryA(folder.c_str());
    progress.Report(std::string(), done, 0);
    return stayed;
}
