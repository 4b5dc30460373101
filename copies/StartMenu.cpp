#include "copies/StartMenu.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "copies/CopyPlan.h"
#include "copies/FolderRule.h"
#include "copies/JournalText.h"
#include "copies/ReportText.h"
#include "copies/StartMenuNames.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

// COM for the scope of one piece of work on shortcuts, on whatever thread
// it runs.
class CComScope {
public:
    CComScope() : m_result(::CoInitialize(nullptr)) {}
    ~CComScope()
    {
        if (SUCCEEDED(m_result))
            ::CoUninitialize();
    }
    CComScope(const CComScope&) = delete;
    CComScope& operator=(const CComScope&) = delete;
    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result;
};

// An interface pointer released with its owner.
template <typename T>
class CComPointer {
public:
    CComPointer() = default;
    ~CComPointer()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    CComPointer(const CComPointer&) = delete;
    CComPointer& operator=(const CComPointer&) = delete;
    T** Out() { return &m_pointer; }
    void** OutVoid() { return reinterpret_cast<void**>(&m_pointer); }
    T* operator->() const { return m_pointer; }

private:
    T* m_pointer = nullptr;
};

// A path in UTF-16, ending in a NUL, for the link's file interface. A
// vector and not a wide string: nothing else in the program needs the
// library's wide string, which would add 20 KB to what the loader reads.
std::vector<wchar_t> Wide(const std::string& text)
{
    std::vector<wchar_t> wide(text.size() + 1, L'\0');
    if (::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size())) <= 0)
        wide.assign(1, L'\0');
    return wide;
}

// A path as the system opens it, for comparing; empty when it names no
// place on a drive or share.
std::string FullForm(const std::string& path)
{
    FolderReading reading = ReadFolder(path);
    return reading.full.empty() ? std::string() : ComparableFolder(reading.full);
}

bool IsFile(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::string ProgramsFolder()
{
    CComScope com;
    LPITEMIDLIST item = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_PROGRAMS, &item)) || !item)
        return std::string();
    char path[MAX_PATH] = {};
    bool found = ::SHGetPathFromIDListA(item, path) != FALSE;
    ::CoTaskMemFree(item);
    return found ? std::string(path) : std::string();
}

long WriteShortcut(const std::string& file, const ShortcutTarget& target)
{
    CComScope com;
    if (FAILED(com.Result()))
        return com.Result();
    CComPointer<IShellLinkA> link;
    HRESULT result = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                        link.OutVoid());
    if (FAILED(result))
        return result;
    // The program file need not be there yet: the copy writes it after.
    if (FAILED(result = link->SetPath(target.path.c_str())) ||
        FAILED(result = link->SetArguments(target.arguments.c_str())) ||
        FAILED(result = link->SetWorkingDirectory(target.folder.c_str())))
        return result;
    CComPointer<IPersistFile> persist;
    if (FAILED(result = link->QueryInterface(IID_IPersistFile, persist.OutVoid())))
        return result;
    result = persist->Save(Wide(file).data(), TRUE);
    return FAILED(result) ? result : S_OK;
}

bool ReadShortcut(const std::string& file, ShortcutTarget& target)
{
    CComScope com;
    CComPointer<IShellLinkA> link;
    CComPointer<IPersistFile> persist;
    if (FAILED(com.Result()) ||
        FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.OutVoid())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, persist.OutVoid())) ||
        FAILED(persist->Load(Wide(file).data(), STGM_READ)))
        return false;
    char text[MAX_PATH * 2] = {};
    WIN32_FIND_DATAA found{};
    if (FAILED(link->GetPath(text, sizeof text, &found, 0)))
        return false;
    target.path = text;
    text[0] = '\0';
    link->GetArguments(text, sizeof text);
    target.arguments = text;
    text[0] = '\0';
    link->GetWorkingDirectory(text, sizeof text);
    target.folder = text;
    return true;
}

std::string StartMenuEntryOf(const std::string& catalogTitle, const std::string& programName)
{
    std::string programs = ProgramsFolder();
    return programs.empty() ? std::string() : StartMenuShortcut(programs, catalogTitle, programName);
}

bool PointsIntoCopy(const std::string& shortcut, const std::string& copyFolder)
{
    ShortcutTarget target;
    if (!ReadShortcut(shortcut, target))
        return false;
    std::string path = FullForm(target.path), folder = FullForm(copyFolder);
    return !path.empty() && !folder.empty() && IsWithinFolder(path, folder) && PathKey(path) != PathKey(folder);
}

bool MakeStartMenuEntry(const std::string& catalogTitle, const std::string& programName, const std::string& copyFolder,
                        const ShortcutTarget& target, WorkNotes* notes, std::string& shortcut, std::string& why)
{
    std::string programs = ProgramsFolder();
    if (programs.empty()) {
        why = LoadOwnText(IDS_START_MENU_NO_FOLDER);
        return false;
    }
    shortcut = StartMenuShortcut(programs, catalogTitle, programName);
    std::string folder = StartMenuFolder(programs, catalogTitle);
    if (PassesThroughLink(programs, shortcut) || IsLink(folder)) {
        why = OwnText(IDS_START_MENU_THROUGH_LINK, {folder});
        return false;
    }
    DWORD attributes = ::GetFileAttributesA(shortcut.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(IsFile(shortcut) && PointsIntoCopy(shortcut, copyFolder))) {
        why = OwnText(IDS_START_MENU_TAKEN, {shortcut});
        return false;
    }
    if (notes && !notes->Note(ShortcutLine(shortcut))) {
        why = OwnText(IDS_START_MENU_NOT_NOTED, {SystemErrorText(::GetLastError())});
        return false;
    }
    bool madeFolder = ::CreateDirectoryA(folder.c_str(), nullptr) != FALSE;
    long result = WriteShortcut(shortcut, target);
    if (result == S_OK)
        return true;
    ::DeleteFileA(shortcut.c_str());
    if (madeFolder)
        ::RemoveDirectoryA(folder.c_str());
    why = OwnText(IDS_START_MENU_NOT_WRITTEN, {shortcut, SystemErrorText(static_cast<unsigned long>(result))});
    return false;
}

EntryRemoval RemoveStartMenuEntry(const std::string& shortcut, const std::string& copyFolder)
{
    if (shortcut.empty() || ::GetFileAttributesA(shortcut.c_str()) == INVALID_FILE_ATTRIBUTES)
        return EntryRemoval::NotThere;
    if (IsLink(shortcut) || !IsFile(shortcut) || !PointsIntoCopy(shortcut, copyFolder))
        return EntryRemoval::Changed;
    ::SetFileAttributesA(shortcut.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!::DeleteFileA(shortcut.c_str()))
        return EntryRemoval::Changed;
    // Only an empty folder goes; the CD's other entries keep it.
    std::string folder = shortcut.substr(0, shortcut.rfind('\\'));
    if (!IsLink(folder))
        ::RemoveDirectoryA(folder.c_str());
    return EntryRemoval::Removed;
}

std::string AdmittedShortcut(const std::string& noted, const std::string& catalogTitle,
                             const std::string& programName)
{
    std::string programs = ProgramsFolder();
    std::string full = FullForm(noted);
    if (programs.empty() || full.empty())
        return std::string();
    std::string expected = FullForm(StartMenuShortcut(programs, catalogTitle, programName));
    if (expected.empty() || PathKey(full) != PathKey(expected) || PassesThroughLink(FullForm(programs), full))
        return std::string();
    return full;
}
