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
#include "framework/FileSystem.h"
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
// that fits the buffer, and its type.
bool ReadClassesValue(const std::string& keyName, std::string& value, DWORD& type)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    char data[kRegistryValueBytes + 1] = {};  // one more, so that the text always ends
    DWORD size = kRegistryValueBytes;
    type = 0;
    LONG status = ::RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    value = data;
    return true;
}

// A text with its %VARIABLE% names replaced by their values.
std::string ExpandedEnvironmentText(const std::string& text)
{
    std::string expanded(text.size() + 1, '\0');
    for (;;) {
        DWORD needed = ::ExpandEnvironmentStringsA(text.c_str(), &expanded[0], static_cast<DWORD>(expanded.size()));
        if (needed == 0)
            return text;
        if (needed <= expanded.size()) {
            expanded.resize(needed - 1);  // less its terminating zero
            return expanded;
        }
        expanded.assign(needed, '\0');
    }
}

// The open command registered for .htm pages, its variables expanded
// when it is stored as REG_EXPAND_SZ.
bool ReadHtmlOpenCommand(std::string& command)
{
    std::string fileClass;
    DWORD type = 0;
    if (!ReadClassesValue(".htm", fileClass, type) || fileClass.empty() ||
        !ReadClassesValue(fileClass + "\\shell\\open\\command", command, type))
        return false;
    if (type == REG_EXPAND_SZ)
        command = ExpandedEnvironmentText(command);
    return true;
}

// The program of a catalog field in `folder`, as the system would find it
// there, and nowhere else.
FoundProgram FindInFolder(const std::string& folder, const std::string& field)
{
    return FindProgram(folder, field, IsExistingFile);
}

// A start that failed, in a box owned by the program screen: the file and
// the system's reason.
void ReportStartFailure(const ActionContext& c, unsigned caption, const std::string& file, DWORD error)
{
    c.owner.MessageBox(StartFailureText(LoadOwnText(IDS_START_FAILED), file, SystemErrorText(error)),
                       LoadOwnText(caption), MB_ICONEXCLAMATION);
}

// Starts a found program; a failure is reported under `caption`.
void StartProgram(const ActionContext& c, unsigned caption, const FoundProgram& program)
{
    DWORD error = LaunchProcess(FoundProgramCommandLine(program));
    if (error != ERROR_SUCCESS)
        ReportStartFailure(c, caption, program.path, error);
}

// Enters `folder` and starts the field's program there; a folder that
// cannot be entered is reported as the program's failure.
void StartInFolder(const ActionContext& c, unsigned caption, const std::string& folder, const std::string& field)
{
    FoundProgram program = FindInFolder(folder, field);
    if (!EnterFolder(folder)) {
        DWORD error = ::GetLastError();
        ReportStartFailure(c, caption, program.path, error != ERROR_SUCCESS ? error : ERROR_PATH_NOT_FOUND);
        return;
    }
    StartProgram(c, caption, program);
}

}  // namespace

void RunProgram(const ActionContext& c)
{
    ChangeToCdRoot(c.cdRoot);
    if (!c.document.CheckCompatibility(c.owner.GetSafeHwnd()))
        return;
    if (NamesHardDiskCopy(c.program.InstalledFolder)) {
        RunFromHardDisk(c);
        return;
    }
    StartInFolder(c, IDS_RUN_FAILED_CAPTION,
                  ProgramFolderPath(c.cdRoot, c.document.CollectionFolder, c.program.Folder), c.program.ProgramFile);
    ChangeToCdRoot(c.cdRoot);
}

void RunFromHardDisk(const ActionContext& c)
{
    ChangeToCdRoot(c.cdRoot);
    const std::string& folder = c.program.InstalledFolder;
    // The copy holds only the program's folder: a file outside it would be
    // whatever the user's disk has there.
    std::string programFile = SplitProgramField(c.program.ProgramFile).file;
    if (LeavesItsFolder(programFile)) {
        c.owner.MessageBox(FillIn(LoadOwnText(IDS_RUN_LEAVES_COPY), {programFile, folder}),
                           LoadOwnText(IDS_RUN_FAILED_CAPTION), MB_ICONEXCLAMATION);
        return;
    }
    FoundProgram program = FindInFolder(folder, c.program.ProgramFile);
    {
        CFile file;
        if (!file.Open(program.path, CFile::modeRead | CFile::shareDenyWrite)) {
            c.owner.MessageBox(LoadMessage(IDS_RUN_HD_FAILED), LoadMessage(IDS_RUN_HD_FAILED_CAPTION),
                               MB_ICONEXCLAMATION);
            return;
        }
    }
    EnterFolder(folder + "\\");
    StartProgram(c, IDS_RUN_FAILED_CAPTION, program);
    ChangeToCdRoot(c.cdRoot);
}

void OpenWebPage(const ActionContext& c)
{
    // The browser starts in the CD root, which is current between two
    // actions; a page on the CD goes to it as a full path, or it would
    // take the path for an address.
    if (c.program.WebPage.empty())
        return;
    std::string openCommand;
    if (!ReadHtmlOpenCommand(openCommand)) {
        c.owner.MessageBox("You need to have a browser installed on your system to view this web page.",
                           "Browser Launch", MB_OK);
        return;
    }
    std::string browser = BrowserProgram(openCommand);
    DWORD error =
        LaunchBrowser(BrowserCommandLine(browser, WebPageArgument(c.cdRoot, c.program.WebPage)), kBrowserIdleWaitMs);
    if (error != ERROR_SUCCESS)
        ReportStartFailure(c, IDS_SETUP_FAILED_CAPTION, browser, error);
}

void RunInstallProgram(const ActionContext& c)
{
    ChangeToCdRoot(c.cdRoot);
    StartInFolder(c, IDS_INSTALL_FAILED_CAPTION,
                  InstallFolderPath(c.cdRoot, c.document.CollectionFolder, c.program.Folder), c.program.InstallFile);
    ChangeToCdRoot(c.cdRoot);
}

void ShowManual(const ActionContext& c, std::string& loadedText)
{
    ChangeToCdRoot(c.cdRoot);
    std::string folder = ProgramFolderPath(c.cdRoot, c.document.CollectionFolder, c.program.Folder);
    std::string path = JoinPath(folder, c.program.ManualFile);
    switch (ClassifyManual(c.program.ManualFile)) {
    case ManualKind::Program:
        StartProgram(c, IDS_MANUAL_FAILED_CAPTION, FindInFolder(folder, c.program.ManualFile));  // in the CD root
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
