#include "copies/CopyDialog.h"

#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cctype>

#include "catalog/Register.h"
#include "copies/CopyPlan.h"
#include "copies/FolderRule.h"
#include "copies/SharedFolderRule.h"
#include "copies/SharedFolders.h"
#include "copies/TreeWork.h"
#include "framework/FileSystem.h"
#include "framework/Handle.h"
#include "framework/NumberText.h"
#include "paths/Paths.h"
#include "resources/FillIn.h"
#include "resources/Messages.h"

BEGIN_MESSAGE_MAP(CCopyDialog, CDialog)
    ON_COMMAND(IDC_CHANGE_DIRECTORY, OnChangeDirectory)
    ON_CONTROL(EN_CHANGE, IDC_DESTINATION, OnDestinationChange)
END_MESSAGE_MAP()

namespace {

// The drive part the free space is read for: C:\ of C:\CHESS, in one case.
std::string DriveRootOf(const std::string& folder)
{
    std::string root = folder.substr(0, 3);
    for (char& c : root)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return root;
}

// Whether a folder holds nothing: one the user may have made for the copy.
bool IsEmptyFolder(const std::string& folder)
{
    CFindHandle find(JoinPath(folder, "*.*"));
    if (!find.Valid())
        return false;
    bool empty = true;
    do {
        std::string name = find.Entry().cFileName;
        if (name != "." && name != "..")
            empty = false;
    } while (empty && find.Next());
    return empty;
}

// The folder the chooser opens at: the one in the box, or the nearest
// folder above it that there is.
std::string ChooserStart(const std::string& typed)
{
    std::string folder = WithoutTrailingBackslash(ReadFolder(typed).full);
    while (!folder.empty() && !IsExistingFolder(folder)) {
        size_t slash = folder.rfind('\\');
        folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
    }
    return WithRootBackslash(folder);
}

int CALLBACK OpenAtFolder(HWND chooser, UINT message, LPARAM, LPARAM start)
{
    if (message == BFFM_INITIALIZED && start && *reinterpret_cast<const char*>(start))
        ::SendMessageA(chooser, BFFM_SETSELECTIONA, TRUE, start);
    return 0;
}

// The chooser with its New Folder button needs shell 5.0 and OLE on this
// thread; older shells show the plain chooser. OleInitialize is looked up
// as the program imports nothing else of OLE's.
class NewFolderChooser {
public:
    NewFolderChooser()
    {
        using Initialize = HRESULT(WINAPI*)(LPVOID);
        using GetVersion = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
        HMODULE shell = ::GetModuleHandleA("SHELL32.DLL");
        auto version = shell ? reinterpret_cast<GetVersion>(
                                   reinterpret_cast<void*>(::GetProcAddress(shell, "DllGetVersion")))
                             : nullptr;
        DLLVERSIONINFO info{};
        info.cbSize = sizeof info;
        if (!version || version(&info) != S_OK || info.dwMajorVersion < 5)
            return;
        m_ole = ::GetModuleHandleA("OLE32.DLL");
        auto initialize = m_ole ? reinterpret_cast<Initialize>(
                                      reinterpret_cast<void*>(::GetProcAddress(m_ole, "OleInitialize")))
                                : nullptr;
        m_initialized = initialize && SUCCEEDED(initialize(nullptr));
    }
    NewFolderChooser(const NewFolderChooser&) = delete;
    NewFolderChooser& operator=(const NewFolderChooser&) = delete;
    ~NewFolderChooser()
    {
        using Uninitialize = void(WINAPI*)();
        if (!m_initialized)
            return;
        if (auto uninitialize =
                reinterpret_cast<Uninitialize>(reinterpret_cast<void*>(::GetProcAddress(m_ole, "OleUninitialize"))))
            uninitialize();
    }
    UINT Flags() const { return m_initialized ? BIF_NEWDIALOGSTYLE : 0; }

private:
    HMODULE m_ole = nullptr;
    bool m_initialized = false;
};

}  // namespace

std::string AvailableText(const std::string& folder)
{
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    std::string root = folder.substr(0, 3);
    if (root.size() < 2 || root[1] != ':' ||
        !::GetDiskFreeSpaceA(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        return LoadOwnText(IDS_FREE_SPACE_UNKNOWN);
    return KilobyteText(FreeBytes(freeClusters, sectorsPerCluster, bytesPerSector), LocaleNumberText);
}

namespace {

// Why the copy cannot go to `destination`, by the rule on folders and the
// drive's kind; empty when it can.
std::string RefusedFolder(const std::string& destination, const FolderReading& folder, DestinationFault fault)
{
    switch (fault) {
    case DestinationFault::TooLong:
        return FillIn(LoadOwnText(IDS_DESTINATION_TOO_LONG),
                      {destination, std::to_string(destination.size()), std::to_string(kRegisterValueChars)});
    case DestinationFault::NotFullPath:
        return FillIn(LoadOwnText(IDS_DESTINATION_NOT_FULL), {destination});
    case DestinationFault::DevicePath:
        return FillIn(LoadOwnText(IDS_DESTINATION_DEVICE), {destination});
    case DestinationFault::Stream:
        return FillIn(LoadOwnText(IDS_DESTINATION_STREAM), {destination, BeforeStreamColon(folder.full)});
    case DestinationFault::ThisComputersShare: {
        std::optional<SharePath> share = SplitShare(folder.full);
        std::string root = share ? "\\\\" + share->host + "\\" + share->share : folder.full;
        return FillIn(LoadOwnText(IDS_DESTINATION_THIS_COMPUTERS_SHARE), {destination, root});
    }
    case DestinationFault::DriveRoot:
        return FillIn(LoadOwnText(IDS_DESTINATION_ROOT), {destination, JoinPath(folder.real, "GAMES")});
    case DestinationFault::WindowsFolder:
        return FillIn(LoadOwnText(IDS_DESTINATION_WINDOWS), {destination, WindowsDirectory()});
    case DestinationFault::None:
        break;
    }
    // A share of this computer is on the drive it stands for: \\localhost\D$ is on D:.
    const std::string& onDrive = folder.full[1] == ':' ? folder.full : folder.real;
    if (onDrive[1] == ':') {
        std::string root = onDrive.substr(0, 3);
        UINT type = ::GetDriveTypeA(root.c_str());
        if (type == DRIVE_NO_ROOT_DIR)
            return FillIn(LoadOwnText(IDS_DESTINATION_NO_DRIVE), {root.substr(0, 2), destination});
        if (type == DRIVE_CDROM)
            return FillIn(LoadOwnText(IDS_DESTINATION_CDROM), {destination, root.substr(0, 2)});
    }
    return std::string();
}

}  // namespace

std::string RefusedDestination(const std::string& destination, const std::string& catalogTitle,
                               const std::string& programName, const std::string& folderName)
{
    if (destination.find_first_not_of(' ') == std::string::npos)
        return LoadOwnText(IDS_DESTINATION_EMPTY);
    FolderReading folder;
    DestinationFault fault = CheckFolder(destination, kRegisterValueChars, &folder);
    std::string refused = RefusedFolder(destination, folder, fault);
    if (refused.empty() && IsSharedFolder(folder.full))
        refused = FillIn(LoadOwnText(IDS_DESTINATION_SHARED),
                         {destination, JoinPath(WithoutTrailingBackslash(folder.full),
                                                folderName.empty() ? std::string("GAMES") : folderName)});
    if (refused.empty()) {
        std::vector<OverlappingCopy> others = CopiesOverlapping(folder.full, catalogTitle, programName);
        if (!others.empty()) {
            const RecordedCopy& other = others.front().copy;
            refused = FillIn(LoadOwnText(IDS_DESTINATION_OTHER_COPY),
                             {destination, other.Folder, other.ProgramName, other.CatalogTitle});
        }
    }
    // A spelling that hides the folder it names says which one that is.
    if (!refused.empty() && SpeltOtherwise(folder))
        refused += "\n\n" + FillIn(LoadOwnText(IDS_FOLDER_IS), {destination, folder.real});
    return refused;
}

CCopyDialog::CCopyDialog(CWnd* parent, const std::string& programName, const std::string& destination,
                         int32_t sizeBytes, const std::string& catalogTitle)
    : CDialog(IDD, parent), m_destination(destination), m_programName(programName),
      m_available(AvailableText(destination)),
      m_required(RequiredText(sizeBytes, LocaleNumberText)),
      m_availableRoot(DriveRootOf(destination)), m_catalogTitle(catalogTitle),
      m_folderName(LastFolderPart(destination))
{
}

void CCopyDialog::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_DESTINATION, m_destination);
    DDX_Text(dx, IDC_PROGRAM_NAME, m_programName);
    DDX_Text(dx, IDC_AVAILABLE, m_available);
    DDX_Text(dx, IDC_REQUIRED, m_required);
    // Taken from the box only: a folder chosen meanwhile leaves the user's choice.
    if (dx->m_bSaveAndValidate)
        DDX_Check(dx, IDC_ADD_TO_START_MENU, m_addToStartMenu);
}

BOOL CCopyDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterOnParent();
    ::SetDlgItemTextA(m_hWnd, IDC_ADD_TO_START_MENU, LoadOwnText(IDS_ADD_TO_START_MENU).c_str());
    ::SendDlgItemMessageA(m_hWnd, IDC_ADD_TO_START_MENU, BM_SETCHECK, m_addToStartMenu ? BST_CHECKED : BST_UNCHECKED, 0);
    // The destination is what the user comes to change: the dialog opens in
    // it, its text selected so that typing replaces it. FALSE keeps that focus.
    HWND destination = ::GetDlgItem(m_hWnd, IDC_DESTINATION);
    ::SetFocus(destination);
    ::SendMessageA(destination, EM_SETSEL, 0, -1);
    return FALSE;
}

void CCopyDialog::OnOK()
{
    UpdateData(true);
    std::string refused = RefusedDestination(m_destination, m_catalogTitle, m_programName, m_folderName);
    if (refused.empty()) {
        // \\?\C:\GAMES and C:\GAMES\ are recorded as C:\GAMES, the form every
        // later check reads, and to which Run joins its file name.
        m_destination = WithoutTrailingBackslash(ReadFolder(m_destination).plain);
        EndDialog(IDOK);
        return;
    }
    MessageBox(refused, LoadMessage(IDS_COPY_TO_HARD_DISK), MB_ICONEXCLAMATION);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_DESTINATION));
}

void CCopyDialog::OnChangeDirectory()
{
    char typed[MAX_PATH] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_DESTINATION, typed, sizeof typed);
    std::string start = ChooserStart(typed);
    NewFolderChooser newFolder;
    BROWSEINFOA browse{};
    browse.hwndOwner = m_hWnd;
    browse.ulFlags = BIF_RETURNONLYFSDIRS | newFolder.Flags();
    browse.lpfn = OpenAtFolder;
    browse.lParam = reinterpret_cast<LPARAM>(start.c_str());
    LPITEMIDLIST item = ::SHBrowseForFolderA(&browse);
    if (!item)
        return;  // closed without a choice
    char path[MAX_PATH] = {};
    bool isFolder = ::SHGetPathFromIDListA(item, path) != FALSE;
    ::CoTaskMemFree(item);
    if (!isFolder || !path[0])
        return;  // no file-system folder
    // The picked folder takes the program's folder, as an installer's would,
    // unless it is one the user made for it.
    std::string full = ReadFolder(path).full;
    m_destination =
        PickedDestination(path, m_folderName, IsEmptyFolder(path), IsSharedFolder(full.empty() ? path : full));
    m_available = AvailableText(m_destination);
    m_availableRoot = DriveRootOf(m_destination);
    UpdateData(false);
}

void CCopyDialog::OnDestinationChange()
{
    char typed[MAX_PATH] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_DESTINATION, typed, sizeof typed);
    std::string root = DriveRootOf(typed);
    if (root == m_availableRoot)
        return;
    m_availableRoot = root;
    m_available = AvailableText(typed);
    ::SetDlgItemTextA(m_hWnd, IDC_AVAILABLE, m_available.c_str());
}
