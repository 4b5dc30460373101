#include "copies/Journal.h"

#include "catalog/Register.h"
#include "copies/CopyPlan.h"
#include "copies/FolderRule.h"
#include "paths/Paths.h"

namespace {

constexpr char kJournalStem[] = "VORNE";
constexpr char kJournalExtension[] = ".JNL";
constexpr char kKeptEnding[] = ".KEPT";
constexpr unsigned kMostJournals = 99;
// The most a journal can hold: a delete of a very large tree.
constexpr DWORD kMostJournalBytes = 64u << 20;
// The most a first line can hold: a title, a name and a folder, each written
// at most three times its length.
constexpr DWORD kMostFirstLineBytes = 64u << 10;
// Held by the program that is looking for work in the way of its own, so
// that two programs starting work at once see each other's journals. No
// "Global\": Windows 98 and NT 4 have no such namespace.
constexpr char kClaimMutex[] = "VorneInstall.JournalClaim";

// The first journal's name in `folder`.
std::string FirstJournalIn(const std::string& folder)
{
    return JoinPath(folder, std::string(kJournalStem) + "1" + kJournalExtension);
}

// A new journal file in `folder`, shared for reading only; its path in
// `path`. No handle, with the system's error, on failure.
CHandle CreateJournalIn(const std::string& folder, std::string& path)
{
    for (unsigned n = 1; n <= kMostJournals; ++n) {
        path = JoinPath(folder, kJournalStem + std::to_string(n) + kJournalExtension);
        CHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
        if (file.Valid())
            return file;
        DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            ::SetLastError(error);
            return CHandle();
        }
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return CHandle();
}

// The whole text of an open file, when it is no larger than a journal may be.
bool ReadWhole(HANDLE file, std::string& text)
{
    DWORD size = ::GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE || size > kMostJournalBytes)
        return false;
    text.assign(size, '\0');
    DWORD read = 0;
    return !size || (::ReadFile(file, &text[0], size, &read, nullptr) && read == size);
}

// Whether a running program holds the journal: it keeps it open for
// writing, shared for reading only.
bool IsHeld(const std::string& path)
{
    CHandle file(::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    return !file.Valid() && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// The work a running program's journal names, read beside its writer.
bool RunningWork(const std::string& path, JournalWork& work)
{
    if (!IsHeld(path))
        return false;
    CHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Only the first line names the work: a delete's plan after it may run
    // to megabytes, which a copy starting elsewhere need not read.
    std::string text(kMostFirstLineBytes, '\0');
    DWORD read = 0;
    if (!file.Valid() || !::ReadFile(file.Get(), &text[0], kMostFirstLineBytes, &read, nullptr))
        return false;
    text.resize(read);
    JournalContents contents = ReadJournal(text.substr(0, text.find('\n') + 1));
    if (contents.kind == JournalContents::Unknown)
        return false;
    work = {contents.CatalogTitle, contents.ProgramName, contents.Folder};
    return true;
}

// A mutex held for the scope of its owner; where none can be made, the
// work goes on unguarded rather than not at all.
class ClaimLock {
public:
    ClaimLock() : m_mutex(::CreateMutexA(nullptr, FALSE, kClaimMutex))
    {
        if (m_mutex.Valid()) {
            DWORD waited = ::WaitForSingleObject(m_mutex.Get(), 30000);
            m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
        }
    }
    ClaimLock(const ClaimLock&) = delete;
    ClaimLock& operator=(const ClaimLock&) = delete;
    ~ClaimLock()
    {
        if (m_held)
            ::ReleaseMutex(m_mutex.Get());
    }

private:
    CHandle m_mutex;
    bool m_held = false;
};

}  // namespace

std::string CJournal::Path() const
{
    if (!m_path.empty())
        return m_path;
    std::vector<std::string> folders = RegisterFolders();
    return folders.empty() ? std::string(kJournalStem) + kJournalExtension : FirstJournalIn(folders.front());
}

CJournal::Start CJournal::Begin(const std::vector<JournalFields>& lines, const std::string& folder,
                                JournalWork* busy)
{
    ClaimLock claim;
    for (const std::string& path : JournalFiles()) {
        JournalWork other;
        if (RunningWork(path, other) && FoldersOverlapAsTheyAre(folder, other.Folder)) {
            if (busy)
                *busy = other;
            return Start::FolderBusy;
        }
    }
    std::vector<std::string> folders = RegisterFolders();
    DWORD error = ERROR_PATH_NOT_FOUND;
    for (size_t i = 0; i < folders.size() && !m_file.Valid(); ++i) {
        // The VirtualStore folder is taken only where the one before it was
        // refused for want of rights, as the register's writes are.
        if (i > 0 && error != ERROR_ACCESS_DENIED)
            break;
        if (i > 0)
            MakeFolderChain(folders[i]);
        m_file = CreateJournalIn(folders[i], m_path);
        if (!m_file.Valid()) {
            error = ::GetLastError();
            if (i == 0)
                m_path = FirstJournalIn(folders[0]);
        }
    }
    if (!m_file.Valid()) {
        ::SetLastError(error);
        return Start::Failed;
    }
    std::string text;
    for (const JournalFields& line : lines)
        text += JournalLine(line);
    if (!Write(text)) {
        error = ::GetLastError();
        m_file.Reset();
        ::DeleteFileA(m_path.c_str());
        ::SetLastError(error);
        return Start::Failed;
    }
    return Start::Begun;
}

bool CJournal::Note(const std::vector<std::string>& fields) { return Write(JournalLine(fields)); }

bool CJournal::Write(const std::string& text)
{
    if (!m_file.Valid()) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    DWORD written = 0;
    if (!::WriteFile(m_file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
        return false;
    if (written != text.size()) {
        ::SetLastError(ERROR_DISK_FULL);
        return false;
    }
    return true;
}

void CJournal::Finish()
{
    if (!m_file.Valid())
        return;
    m_file.Reset();
    ::DeleteFileA(m_path.c_str());
}

CJournal::Taking CJournal::TakeOver(const std::string& path, std::string& text)
{
    // Asking for writing too fails while the program that writes it runs.
    m_file = CHandle(::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
    if (!m_file.Valid())
        return ::GetLastError() == ERROR_SHARING_VIOLATION ? Taking::Held : Taking::Unreadable;
    m_path = path;
    if (!ReadWhole(m_file.Get(), text)) {
        text.clear();
        return Taking::Unreadable;
    }
    // Later notes follow what is there; a line a crash cut short is ended
    // first, so that it stays apart from them.
    ::SetFilePointer(m_file.Get(), 0, nullptr, FILE_END);
    if (!text.empty() && text.back() != '\n')
        Write("\n");
    return Taking::Taken;
}

std::string KeptJournalName(const std::string& journal)
{
    for (unsigned n = 1;; ++n) {
        std::string name = journal + kKeptEnding + (n > 1 ? std::to_string(n) : std::string());
        if (::GetFileAttributesA(name.c_str()) == INVALID_FILE_ATTRIBUTES)
            return name;
    }
}

std::vector<std::string> JournalFiles()
{
    std::vector<std::string> files;
    std::string extension = PathKey(kJournalExtension);
    for (const std::string& folder : RegisterFolders()) {
        CFindHandle find(JoinPath(folder, std::string(kJournalStem) + "*" + kJournalExtension));
        if (!find.Valid())
            continue;
        do {
            // The pattern also matches through short names (VORNE1~1.JNL for
            // VORNE1.JNL.KEPT on some systems): only a real .JNL counts.
            std::string name = find.Entry().cFileName;
            bool journal = name.size() > extension.size() &&
                           PathKey(name.substr(name.size() - extension.size())) == extension;
            if (journal && !(find.Entry().dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                files.push_back(JoinPath(folder, name));
        } while (find.Next());
    }
    return files;
}
