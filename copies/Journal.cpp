#include "copies/Journal.h"

#include "catalog/Register.h"
#include "copies/CopyPlan.h"
#include "copies/JournalText.h"

namespace {

constexpr char kJournalStem[] = "VORNE";
constexpr char kJournalExtension[] = ".JNL";
constexpr unsigned kMostJournals = 99;

// The first journal's name in `folder`.
std::string FirstJournalIn(const std::string& folder)
{
    return JoinFolder(folder, std::string(kJournalStem) + "1" + kJournalExtension);
}

// A new journal file in `folder`, shared for reading only; its path in
// `path`. INVALID_HANDLE_VALUE with the system's error on failure.
HANDLE CreateJournalIn(const std::string& folder, std::string& path)
{
    for (unsigned n = 1; n <= kMostJournals; ++n) {
        path = JoinFolder(folder, kJournalStem + std::to_string(n) + kJournalExtension);
        HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            ::SetLastError(error);
            return INVALID_HANDLE_VALUE;
        }
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

CJournal::~CJournal()
{
    if (m_file != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_file);
}

std::string CJournal::Path() const
{
    if (!m_path.empty())
        return m_path;
    std::vector<std::string> folders = RegisterFolders();
    return folders.empty() ? std::string(kJournalStem) + kJournalExtension : FirstJournalIn(folders.front());
}

bool CJournal::Begin(const std::vector<std::vector<std::string>>& lines)
{
    std::vector<std::string> folders = RegisterFolders();
    DWORD error = ERROR_PATH_NOT_FOUND;
    for (size_t i = 0; i < folders.size() && m_file == INVALID_HANDLE_VALUE; ++i) {
        // The VirtualStore folder is taken only where the one before it was
        // refused for want of rights, as the register's writes are.
        if (i > 0 && error != ERROR_ACCESS_DENIED)
            break;
        if (i > 0)
            MakeFolderChain(folders[i]);
        m_file = CreateJournalIn(folders[i], m_path);
        if (m_file == INVALID_HANDLE_VALUE) {
            error = ::GetLastError();
            if (i == 0)
                m_path = FirstJournalIn(folders[0]);
        }
    }
    if (m_file == INVALID_HANDLE_VALUE) {
        ::SetLastError(error);
        return false;
    }
    std::string text;
    for (const std::vector<std::string>& line : lines)
        text += JournalLine(line);
    if (!Write(text)) {
        error = ::GetLastError();
        ::CloseHandle(m_file);
        m_file = INVALID_HANDLE_VALUE;
        ::DeleteFileA(m_path.c_str());
        ::SetLastError(error);
        return false;
    }
    return true;
}

bool CJournal::Note(const std::vector<std::string>& fields) { return Write(JournalLine(fields)); }

bool CJournal::Write(const std::string& text)
{
    if (m_file == INVALID_HANDLE_VALUE) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    DWORD written = 0;
    if (!::WriteFile(m_file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
        return false;
    if (written != text.size()) {
        ::SetLastError(ERROR_DISK_FULL);
        return false;
    }
    return true;
}

void CJournal::Finish()
{
    if (m_file == INVALID_HANDLE_VALUE)
        return;
    ::CloseHandle(m_file);
    m_file = INVALID_HANDLE_VALUE;
    ::DeleteFileA(m_path.c_str());
}

std::vector<std::string> JournalFiles()
{
    std::vector<std::string> files;
    for (const std::string& folder : RegisterFolders()) {
        WIN32_FIND_DATAA data{};
        HANDLE find =
            ::FindFirstFileA(JoinFolder(folder, std::string(kJournalStem) + "*" + kJournalExtension).c_str(), &data);
        if (find == INVALID_HANDLE_VALUE)
            continue;
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                files.push_back(JoinFolder(folder, data.cFileName));
        } while (::FindNextFileA(find, &data));
        ::FindClose(find);
    }
    return files;
}
