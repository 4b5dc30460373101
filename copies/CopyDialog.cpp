#include "copies/CopyDialog.h"

#include <windows.h>
#include <shlobj.h>

#include "copies/CopyPlan.h"

BEGIN_MESSAGE_MAP(CCopyDialog, CDialog)
    ON_COMMAND(IDC_CHANGE_DIRECTORY, OnChangeDirectory)
END_MESSAGE_MAP()

std::string AvailableText(const std::string& folder)
{
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    std::string root = folder.substr(0, 3);
    if (root.size() < 2 || root[1] != ':' ||
        !::GetDiskFreeSpaceA(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        return "unknown";
    return KilobyteText(FreeBytes(freeClusters, sectorsPerCluster, bytesPerSector));
}

CCopyDialog::CCopyDialog(CWnd* parent, const std::string& programName, const std::string& destination,
                         int32_t sizeBytes)
    : CDialog(IDD, parent), m_destination(destination), m_programName(programName),
      m_available(AvailableText(destination)),
      m_required(RequiredText(sizeBytes))
{
}

void CCopyDialog::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_DESTINATION, m_destination);
    DDX_Text(dx, IDC_PROGRAM_NAME, m_programName);
    DDX_Text(dx, IDC_AVAILABLE, m_available);
    DDX_Text(dx, IDC_REQUIRED, m_required);
}

BOOL CCopyDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterOnParent();
    return TRUE;
}

void CCopyDialog::OnChangeDirectory()
{
    BROWSEINFOA browse{};
    browse.hwndOwner = m_hWnd;
    LPITEMIDLIST item = ::SHBrowseForFolderA(&browse);
    if (!item)
        return;  // closed without a choice
    char path[MAX_PATH] = {};
    bool isFolder = ::SHGetPathFromIDListA(item, path) != FALSE;
    ::CoTaskMemFree(item);
    if (!isFolder || !path[0])
        return;  // no file-system folder
    m_destination = path;
    m_available = AvailableText(m_destination);
    UpdateData(false);
}
