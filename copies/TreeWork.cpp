#include "copies/TreeWork.h"

#include <algorithm>

#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

bool IsFolder(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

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

}  // namespace

bool CollectFiles(FileList& files, const std::string& folder)
{
    if (folder.empty() || !IsFolder(WithoutTrailingBackslash(folder)))
        return false;
    CollectFrom(files, folder);
    return true;
}

bool MakeFolderChain(const std::string& path, std::vector<std::string>* made)
{
    std::string folder = WithoutTrailingBackslash(path);
    if (folder.empty() || IsFolder(folder))
        return !folder.empty();
    size_t slash = folder.rfind('\\');
    if (slash != std::string::npos && slash > 0)
        MakeFolderChain(folder.substr(0, slash), made);
    if (!::CreateDirectoryA(folder.c_str(), nullptr))
        return IsFolder(folder);
    if (made)
        made->push_back(folder);
    return true;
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
    uint64_t bytesDone = 0;
    size_t filesDone = 0;
    for (const FileListEntry& entry : files.Entries()) {
        if (progress.CancelRequested())
            return undo(CopyOutcome::Cancelled);
        std::string source = JoinFolder(entry.Folder, entry.Name);
        std::string targetFolder = TargetFolder(destination, entry.Folder, sourceRoot.size());
        std::string target = JoinFolder(targetFolder, entry.Name);
        progress.Report(target, filesDone, bytesDone);

        MakeFolderChain(targetFolder, &outcome.madeFolders);
        bool existed = Exists(target);
        ClearReadOnly(target);  // an earlier copy's file is replaced too
        if (!::CopyFileA(source.c_str(), target.c_str(), FALSE)) {
            outcome.failedFile = target;
            outcome.error = ::GetLastError();
            if (!existed)
                ::DeleteFileA(target.c_str());  // a part of it may be there
            return undo(CopyOutcome::Failed);
        }
        if (!existed)
            outcome.newFiles.push_back(target);
        ClearReadOnly(target);  // files from the CD are read-only
        bytesDone += entry.SizeBytes;
        ++filesDone;
    }
    progress.Report(std::string(), filesDone, bytesDone);
    return outcome;
}

void TakeBack(const CopyOutcome& copy)
{
    for (auto file = copy.newFiles.rbegin(); file != copy.newFiles.rend(); ++file)
        ::DeleteFileA(file->c_str());
    for (auto folder = copy.madeFolders.rbegin(); folder != copy.madeFolders.rend(); ++folder)
        ::RemoveDirectoryA(folder->c_str());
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

std::string SystemErrorText(DWORD error)
{
    char* buffer = nullptr;
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                        FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length && buffer ? std::string(buffer, length) : LoadOwnText(IDS_TEXT_ERROR_NUMBER) + std::to_string(error);
    if (buffer)
        ::LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}
