#include "actions/ProgramCommands.h"

#include <direct.h>
#include <windows.h>

#include "actions/CommandLines.h"
#include "actions/FolderSteps.h"
#include "actions/LaunchProcess.h"
#include "actions/ManualDialog.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "catalog/TextFile.h"
#include "framework/File.h"
#include "framework/MessageBox.h"
#include "framework/Wnd.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

// Long enough for any browser to show its first window.
constexpr DWORD kBrowserIdleWaitMs = 30000;

// The registry's buffers for a class name and a command, in bytes.
constexpr DWORD kRegistryValueBytes = 256;

// The default value of a key below HKEY_CLASSES_ROOT, when it is a text
// that fits the buffer.
bool ReadClassesValue(const std::string& keyName, std::string& value)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    char data[kRegistryValueBytes + 1] = {};  // one more, so that the text always ends
    DWORD size = kRegistryValueBytes;
    DWORD type = 0;
    LONG status = ::RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    value = data;
    return true;
}

// The open command registered for .htm pages.
bool ReadHtmlOpenCommand(std::string& command)
{
    std::string fileClass;
    return ReadClassesValue(".htm", fileClass) && !fileClass.empty() &&
           ReadClassesValue(fileClass + "\\shell\\open\\command", command);
}

}  // namespace

void RunProgram(const ActionContext& c)
{
    ChangeToCdRoot(c.cdRoot);
    if (!c.document.CheckCompatibility())
        return;
    if (NamesHardDiskCopy(c.program.InstalledFolder)) {
        RunFromHardDisk(c);
        return;
    }
    std::string folder = ProgramFolderPath(c.cdRoot, c.document.CollectionFolder, c.program.Folder);
    if (EnterFolder(folder))
        LaunchProcess(ProgramCommandLine(folder, c.program.ProgramFile));
    ChangeToCdRoot(c.cdRoot);
}

void RunFromHardDisk(const ActionContext& c)
{
    ChangeToCdRoot(c.cdRoot);
    const std::string& folder = c.program.InstalledFolder;
    // The file alone: the field may carry arguments after it.
    {
        CFile program;
        if (!program.Open(JoinPath(folder, SplitProgramField(c.program.ProgramFile).file),
                          CFile::modeRead | CFile::shareDenyWrite)) {
            c.owner.MessageBox(LoadMessage(IDS_RUN_HD_FAILED), LoadMessage(IDS_RUN_HD_FAILED_CAPTION),
                               MB_ICONEXCLAMATION);
            return;
        }
    }
    EnterFolder(folder + "\\");
    LaunchProcess(ProgramCommandLine(folder, c.program.ProgramFile));
    ChangeToCdRoot(c.cdRoot);
}

void OpenWebPage(const ActionContext& c)
{
    // A page on the CD is given from its root, which is current between
    // two actions; the browser starts there too.
    if (c.program.WebPage.empty())
        return;
    std::string openCommand;
    if (!ReadHtmlOpenCommand(openCommand)) {
        c.owner.MessageBox("You need to have a browser installed on your system to view this web page.",
                           "Browser Launch", MB_OK);
        return;
    }
    LaunchBrowser(BrowserCommandLine(BrowserProgram(openCommand), c.program.WebPage), kBrowserIdleWaitMs);
}

void RunInstallProgram(const ActionContext& c)
{
    ChangeToCdRoot(c.cdRoot);
    std::string folder = InstallFolderPath(c.cdRoot, c.document.CollectionFolder, c.program.Folder);
    if (EnterFolder(folder))
        LaunchProcess(ProgramCommandLine(folder, c.program.InstallFile));
    ChangeToCdRoot(c.cdRoot);
}

void ShowManual(const ActionContext& c, std::string& loadedText)
{
    ChangeToCdRoot(c.cdRoot);
    std::string folder = ProgramFolderPath(c.cdRoot, c.document.CollectionFolder, c.program.Folder);
    std::string path = JoinPath(folder, c.program.ManualFile);
    switch (ClassifyManual(c.program.ManualFile)) {
    case ManualKind::Program:
        LaunchProcess(ProgramCommandLine(folder, c.program.ManualFile));  // in the CD root
        break;
    case ManualKind::Help:
        ::WinHelpA(nullptr, path.c_str(), HELP_CONTENTS, 0);
        break;
    case ManualKind::Document:
        LaunchProcess(WriteCommandLine(path));
        break;
    case ManualKind::Text: {
        if (!LoadTextLines(path, loadedText)) {
            c.owner.MessageBox(path, "Error Loading Manual", MB_ICONEXCLAMATION);
            loadedText.clear();
        }
        CManualDialog dialog(&c.owner);
        dialog.m_text = loadedText;
        dialog.DoModal();
        break;
    }
    }
}
