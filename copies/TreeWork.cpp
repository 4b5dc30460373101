#include "copies/TreeWork.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "framework/FileSystem.h"

namespace {

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void ClearReadOnly(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        ::SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
}

// A directory listing, closed with its owner.
class Listing {
public:
    explicit Listing(const std::string& pattern) : m_handle(::FindFirstFileA(pattern.c_str(), &m_data)) {}
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::FindClose(m_handle);
    }
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    const WIN32_FIND_DATAA& Entry() const { return m_data; }
    bool Next() { return ::FindNextFileA(m_handle, &m_data) != FALSE; }

private:
    WIN32_FIND_DATAA m_data{};
    HANDLE m_handle;
};

void CollectFrom(FileList& files, const std::string& folder)
{
    Listing listing(JoinFolder(folder, "*.*"));
    if (!listing.Valid())
        return;
    do {
        const WIN32_FIND_DATAA& entry = listing.Entry();
        std::string name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CollectFrom(files, JoinFolder(folder, name));
        else
            files.Add({folder, name, entry.nFileSizeLow});
    } while (listing.Next());
}

std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A free name beside `target` (README.TXT.KEEP, README.TXT.KEEP2, ...),
// none of `taken`.
std::string AsideName(const std::string& target, const std::set<std::string>& taken)
{
    for (unsigned n = 1;; ++n) {
        std::string name = target + ".KEEP" + (n > 1 ? std::to_string(n) : std::string());
        if (!Exists(name) && !taken.count(LowerCase(name)))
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

bool MakeFolderChain(const std::string& path, std::vector<std::string>* made)
{
    std::string folder = WithoutTrailingBackslash(path);
    if (folder.empty() || IsExistingFolder(folder))
        return !folder.empty();
    size_t slash = folder.rfind('\\');
    if (slash != std::string::npos && slash > 0)
        MakeFolderChain(folder.substr(0, slash), made);
    if (!::CreateDirectoryA(folder.c_str(), nullptr))
        return IsExistingFolder(folder);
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

CopyOutcome CopyTree(const FileList& files, const std::string& sourceRoot, const std::string& destination,
                     WorkProgress& progress)
{
    CopyOutcome outcome;
    auto undo = [&](CopyOutcome::Status status) {
        TakeBack(outcome);
        outcome.status = status;
        return outcome;
    };
    std::vector<std::string> targets = CopyTargets(files, sourceRoot.size(), destination);
    // A name to keep a replaced file under must be none that the copy writes.
    std::set<std::string> written;
    for (const std::string& target : targets)
        written.insert(LowerCase(target));
    uint64_t bytesDone = 0;
    size_t filesDone = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (progress.CancelRequested())
            return undo(CopyOutcome::Cancelled);
        const FileListEntry& entry = files.Entries()[i];
        const std::string& target = targets[i];
        std::string source = JoinFolder(entry.Folder, entry.Name);
        progress.Report(target, filesDone, bytesDone);

        MakeFolderChain(TargetFolder(destination, entry.Folder, sourceRoot.size()), &outcome.madeFolders);
        if (Exists(target) && !IsExistingFolder(target)) {
            std::string aside = AsideName(target, written);
            if (!::MoveFileA(target.c_str(), aside.c_str())) {
                outcome.failedFile = target;
                outcome.error = ::GetLastError();
                return undo(CopyOutcome::Failed);
            }
            outcome.replaced.push_back({target, aside});
        } else if (!Exists(target)) {
            outcome.newFiles.push_back(target);
        }
        if (!::CopyFileA(source.c_str(), target.c_str(), TRUE)) {
            outcome.failedFile = target;
            outcome.error = ::GetLastError();
            return undo(CopyOutcome::Failed);
        }
        ClearReadOnly(target);  // files from the CD are read-only
        bytesDone += entry.SizeBytes;
        ++filesDone;
    }
    progress.Report(std::string(), filesDone, bytesDone);
    return outcome;
}

void TakeBack(CopyOutcome& copy)
{
    // A failed copy may have left a part of its file, or none.
    auto remove = [](const std::string& file) {
        ClearReadOnly(file);
        ::DeleteFileA(file.c_str());
    };
    for (auto file = copy.newFiles.rbegin(); file != copy.newFiles.rend(); ++file)
        remove(*file);
    for (auto kept = copy.replaced.rbegin(); kept != copy.replaced.rend(); ++kept) {
        remove(kept->target);
        if (!::MoveFileA(kept->aside.c_str(), kept->target.c_str()))
            copy.notPutBack.push_back(*kept);
    }
    for (auto folder = copy.madeFolders.rbegin(); folder != copy.madeFolders.rend(); ++folder)
        ::RemoveDirectoryA(folder->c_str());
}

void DropSetAside(const CopyOutcome& copy)
{
    for (const SetAside& kept : copy.replaced) {
        ClearReadOnly(kept.aside);
        ::DeleteFileA(kept.aside.c_str());
    }
}

void DeleteTree(const DeletePlan& plan, WorkProgress& progress)
{
    size_t done = 0;
    for (const std::string& file : plan.Files) {
        progress.Report(file, done++, 0);
        ::DeleteFileA(file.c_str());
    }
    for (const std::string& folder : plan.Folders)
        ::RemoveDirectoryA(folder.c_str());
    progress.Report(std::string(), done, 0);
}
