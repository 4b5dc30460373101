#include "catalog/Register.h"

#include <windows.h>

#include <vector>

#include "catalog/ProfileKeys.h"
#include "catalog/ProfileText.h"
#include "catalog/RegisterPlace.h"
#include "framework/File.h"
#include "framework/FileSystem.h"
#include "framework/Handle.h"
#include "paths/Paths.h"

namespace {

// The register's copy beside it while an entry is written.
constexpr char kRegisterBackup[] = "VORNE.BAK";

// Below this much free room, a write that did not come out as written was
// cut short by a full disk: the room of one cluster on any disk, and more.
constexpr uint64_t kFullDiskRoom = 64 * 1024;

// The most a profile read that lists names is given room for.
constexpr DWORD kMostSectionBytes = 16u << 20;

// The register opened as another program would open it to read or write
// it; an invalid handle leaves the system's reason for GetLastError.
CHandle OpenExisting(const std::string& file, DWORD access)
{
    return CHandle(::CreateFileA(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::string WindowsRegisterFile()
{
    return JoinPath(WindowsDirectory(), kRegisterFile);
}

// The VirtualStore copy's path; empty on systems without one.
std::string StoreRegisterFile()
{
    char localAppData[MAX_PATH] = {};
    DWORD length = ::GetEnvironmentVariableA("LOCALAPPDATA", localAppData, MAX_PATH);
    if (!length || length >= MAX_PATH)
        return std::string();
    return VirtualStorePath(WindowsDirectory(), localAppData, kRegisterFile);
}

// The VirtualStore copy when it exists; empty when there is none.
std::string StoreCopyInUse()
{
    std::string store = StoreRegisterFile();
    return !store.empty() && IsExistingFile(store) ? store : std::string();
}

// The name the profile functions are given: the VirtualStore copy when it
// exists, else the bare name, which they find in the Windows directory.
std::string ProfileFileInUse()
{
    std::string store = StoreCopyInUse();
    return store.empty() ? std::string(kRegisterFile) : store;
}

std::string ReadFrom(const std::string& file, const std::string& catalogTitle, const std::string& programName)
{
    char value[kRegisterValueChars + 1] = {};
    ::GetPrivateProfileStringA(catalogTitle.c_str(), programName.c_str(), "", value, sizeof value, file.c_str());
    return value;
}

bool WriteTo(const std::string& file, const std::string& catalogTitle, const std::string& programName,
             const std::string& folder)
{
    return ::WritePrivateProfileStringA(catalogTitle.c_str(), programName.c_str(), folder.c_str(), file.c_str()) !=
           FALSE;
}

std::string FolderOf(const std::string& file)
{
    size_t slash = file.rfind('\\');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// The full path of the file the profile functions are given.
std::string FullPathOf(const std::string& profileFile)
{
    return profileFile == kRegisterFile ? WindowsRegisterFile() : profileFile;
}

// Makes the profile functions read the file anew at their next call: Wine
// keeps what it wrote in a cache (also what a full disk cut off), and
// Windows 95 writes its cache out only then.
void FlushProfile(const std::string& profileFile)
{
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, profileFile.c_str());
}

// A file's bytes as they lie on the disk; empty when there is no file.
// Nothing, with the system's error, when it cannot be read.
std::optional<std::string> BytesOnDisk(const std::string& path)
{
    CFile file;
    CFileException error(CFileException::none, 0);
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error)) {
        if (error.m_lOsError == ERROR_FILE_NOT_FOUND)
            return std::string();
        ::SetLastError(error.m_lOsError);
        return std::nullopt;
    }
    std::string bytes;
    try {
        file.ReadToEnd(bytes);
    } catch (const CFileException& failed) {
        ::SetLastError(failed.m_lOsError);
        return std::nullopt;
    }
    return bytes;
}

// Whether two names are one section or key to the profile functions: the
// same letters but for case, one by one.
bool SameLettersButCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    std::string upperA = a, upperB = b;
    if (!a.empty()) {
        ::CharUpperBuffA(&upperA[0], static_cast<DWORD>(upperA.size()));
        ::CharUpperBuffA(&upperB[0], static_cast<DWORD>(upperB.size()));
    }
    return upperA == upperB;
}

// The free room on the disk that holds `folder`; nothing where the system
// cannot tell. GetDiskFreeSpaceExA, which takes any folder, came with
// Windows 95 OSR2; before it only a drive's root can be asked.
std::optional<uint64_t> FreeRoomAt(const std::string& folder)
{
    using FreeSpaceEx = BOOL(WINAPI*)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    HMODULE kernel = ::GetModuleHandleA("KERNEL32.DLL");
    auto freeSpaceEx = kernel ? reinterpret_cast<FreeSpaceEx>(
                                    reinterpret_cast<void*>(::GetProcAddress(kernel, "GetDiskFreeSpaceExA")))
                              : nullptr;
    const std::string withBackslash = JoinPath(folder, "");
    ULARGE_INTEGER available{};
    if (freeSpaceEx && freeSpaceEx(withBackslash.c_str(), &available, nullptr, nullptr))
        return available.QuadPart;
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    if (folder.size() >= 2 && folder[1] == ':' &&
        ::GetDiskFreeSpaceA(folder.substr(0, 2).append("\\").c_str(), &sectorsPerCluster, &bytesPerSector,
                            &freeClusters, &clusters))
        return uint64_t{freeClusters} * sectorsPerCluster * bytesPerSector;
    return std::nullopt;
}

// Keeps a copy of the register beside it. A copy of a read-only register
// is read-only too, and would refuse the next copy onto it.
bool MakeBackup(const std::string& path, const std::string& backup)
{
    ::SetFileAttributesA(backup.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (::CopyFileA(path.c_str(), backup.c_str(), FALSE)) {
        ::SetFileAttributesA(backup.c_str(), FILE_ATTRIBUTE_NORMAL);
        return true;
    }
    DWORD error = ::GetLastError();
    ::DeleteFileA(backup.c_str());  // what a full disk left of it
    ::SetLastError(error);
    return false;
}

// Puts the register back as it was before the write: the cut file goes and
// the copy takes its name, which needs no room on a full disk; where there
// was no register, the cut file just goes.
void PutBack(const std::string& profileFile, const std::string& path, const std::string& backup, bool existed)
{
    ::DeleteFileA(path.c_str());
    if (existed)
        ::MoveFileA(backup.c_str(), path.c_str());
    FlushProfile(profileFile);
}

// Writes one entry and reads the file back from the disk, where the entry
// must be and every other entry as it was: the profile functions report
// success for a write that a full disk cut short, and rewrite the whole
// file, so a key in an early section can cut off other CDs' entries at the
// end. A copy of the register is kept beside it first and put back when
// the write did not come out so. False, with the system's error, when no
// copy could be made (nothing is written then), when the write failed, or
// when it was put back (ERROR_DISK_FULL for a full disk).
bool CheckedWrite(const std::string& profileFile, const std::string& catalogTitle, const std::string& programName,
                  const std::string& folder)
{
    const std::string path = FullPathOf(profileFile);
    const std::string backup = JoinPath(FolderOf(path), kRegisterBackup);
    std::optional<std::string> before = BytesOnDisk(path);
    if (!before)
        return false;
    const bool existed = IsExistingFile(path);
    if (existed && !MakeBackup(path, backup))
        return false;

    if (!WriteTo(profileFile, catalogTitle, programName, folder)) {
        DWORD error = ::GetLastError();
        std::optional<std::string> now = BytesOnDisk(path);
        if (!now || *now != *before)
            PutBack(profileFile, path, backup, existed);
        else if (existed)
            ::DeleteFileA(backup.c_str());
        ::SetLastError(error);
        return false;
    }
    FlushProfile(profileFile);

    std::optional<std::string> after = BytesOnDisk(path);
    DWORD error = after ? ERROR_WRITE_FAULT : ::GetLastError();
    bool held = false;
    if (after) {
        ProfileText was = ParseProfileText(*before), is = ParseProfileText(*after);
        // A UTF-16 register, which another program may have left, is not
        // read here: the profile's own read is all there is to go by.
        held = was.Readable && is.Readable
                   ? HoldsWrittenEntry(was, is, catalogTitle, programName, folder, SameLettersButCase)
                   : ReadFrom(profileFile, catalogTitle, programName) == folder;
    }
    if (held) {
        if (existed)
            ::DeleteFileA(backup.c_str());
        return true;
    }
    if (after) {
        std::optional<uint64_t> room = FreeRoomAt(FolderOf(path));
        if (room && *room < kFullDiskRoom)
            error = ERROR_DISK_FULL;
    }
    PutBack(profileFile, path, backup, existed);
    ::SetLastError(error);
    return false;
}

// Whether the Windows directory's register was refused for want of rights:
// not a file marked read-only, which stays unwritable for every user, nor
// one held open by another program (a sharing violation).
bool RefusedForRights(DWORD error)
{
    if (error != ERROR_ACCESS_DENIED)
        return false;
    DWORD attributes = ::GetFileAttributesA(WindowsRegisterFile().c_str());
    return attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY);
}

// Makes the VirtualStore copy, with its folders, from the Windows
// directory's register; where there is none yet, the first write makes it.
bool MakeStoreCopy(const std::string& store)
{
    for (size_t at = store.find('\\', 3); at != std::string::npos; at = store.find('\\', at + 1))
        ::CreateDirectoryA(store.substr(0, at).c_str(), nullptr);  // each level, if it is not there yet
    if (::CopyFileA(WindowsRegisterFile().c_str(), store.c_str(), TRUE))
        return true;
    DWORD error = ::GetLastError();
    return IsExistingFile(store) || error == ERROR_FILE_NOT_FOUND;
}

// A profile read that gives NUL-separated strings ending in a second NUL,
// into a buffer grown until it all fits; the strings.
template <class Read>
std::vector<std::string> ProfileStrings(Read read)
{
    std::vector<char> block(16 * 1024);
    DWORD length = 0;
    for (;;) {
        length = read(block.data(), static_cast<DWORD>(block.size()));
        if (length + 2 < block.size() || block.size() >= kMostSectionBytes)
            break;
        block.resize(block.size() * 2);
    }
    std::vector<std::string> strings;
    for (size_t at = 0; at < length && block[at];) {
        std::string text(block.data() + at);
        at += text.size() + 1;
        strings.push_back(std::move(text));
    }
    return strings;
}

std::string TrimmedBlanks(const std::string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return text.substr(first, last - first);
}

}  // namespace

std::string RegisterFilePath()
{
    std::string store = StoreCopyInUse();
    return store.empty() ? WindowsRegisterFile() : store;
}

std::string ReadInstalledFolder(const std::string& catalogTitle, const std::string& programName)
{
    return ReadFrom(ProfileFileInUse(), catalogTitle, programName);
}

std::optional<std::string> ReadInstalledFolderNow(const std::string& catalogTitle, const std::string& programName)
{
    std::string folder = ReadInstalledFolder(catalogTitle, programName);
    if (!folder.empty())
        return folder;
    std::string file = RegisterFilePath();
    if (!IsExistingFile(file))
        return folder;
    if (!OpenExisting(file, GENERIC_READ).Valid())
        return std::nullopt;
    return folder;
}

bool NamesHardDiskCopy(const std::string& installedFolder) { return installedFolder.size() > 2; }

bool WriteInstalledFolder(const std::string& catalogTitle, const std::string& programName,
                          const std::string& folder)
{
    std::string file = ProfileFileInUse();
    if (CheckedWrite(file, catalogTitle, programName, folder))
        return true;
    DWORD error = ::GetLastError();
    std::string store = StoreRegisterFile();
    if (file == store || store.empty() || !RefusedForRights(error) || !MakeStoreCopy(store)) {
        ::SetLastError(error);
        return false;
    }
    return CheckedWrite(store, catalogTitle, programName, folder);
}

void RestoreRegisterBackup()
{
    for (const std::string& folder : RegisterFolders()) {
        std::string path = JoinPath(folder, kRegisterFile), backup = JoinPath(folder, kRegisterBackup);
        if (!IsExistingFile(path) && IsExistingFile(backup))
            ::MoveFileA(backup.c_str(), path.c_str());
    }
}

bool RegisterIsWritable()
{
    std::string file = RegisterFilePath();
    if (!IsExistingFile(file))
        return true;  // the first write makes it
    if (OpenExisting(file, GENERIC_WRITE).Valid())
        return true;
    DWORD error = ::GetLastError();
    // Refused for want of rights, a write goes to the VirtualStore copy.
    if (file != StoreRegisterFile() && !StoreRegisterFile().empty() && RefusedForRights(error))
        return true;
    ::SetLastError(error);
    return false;
}

bool SameProfileName(const std::string& a, const std::string& b)
{
    return ::lstrcmpiA(TrimmedBlanks(a).c_str(), TrimmedBlanks(b).c_str()) == 0;
}

std::vector<RecordedCopy> RecordedCopies()
{
    std::string file = ProfileFileInUse();
    std::vector<RecordedCopy> copies;
    std::vector<std::string> sections = ProfileStrings([&](char* buffer, DWORD size) {
        return ::GetPrivateProfileStringA(nullptr, nullptr, "", buffer, size, file.c_str());
    });
    for (const std::string& section : sections) {
        std::vector<std::string> lines = ProfileStrings([&](char* buffer, DWORD size) {
            return ::GetPrivateProfileSectionA(section.c_str(), buffer, size, file.c_str());
        });
        for (const std::string& line : lines) {
            size_t equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            std::string folder = TrimmedBlanks(line.substr(equals + 1));
            if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
                folder = folder.substr(1, folder.size() - 2);
            if (NamesHardDiskCopy(folder))
                copies.push_back({section, TrimmedBlanks(line.substr(0, equals)), folder});
        }
    }
    return copies;
}

std::vector<std::string> RegisterFolders()
{
    std::vector<std::string> folders;
    std::string windows = WindowsDirectory();
    std::string store = FolderOf(StoreRegisterFile());
    bool storeInUse = !StoreCopyInUse().empty();
    if (storeInUse)
        folders.push_back(store);
    if (!windows.empty())
        folders.push_back(windows);
    if (!store.empty() && !storeInUse)
        folders.push_back(store);
    return folders;
}
