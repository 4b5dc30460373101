#include "actions/ProgramCommands.h"

#include <windows.h>

#include "actions/Associations.h"
#include "actions/CdPresence.h"
#include "actions/CommandLines.h"
#include "actions/LaunchProcess.h"
#include "actions/ManualDialog.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "catalog/TextFile.h"
#include "framework/File.h"
#include "framework/FileSystem.h"
#include "framework/MessageBox.h"
#include "framework/SystemVersion.h"
#include "framework/Wnd.h"
#include "paths/Paths.h"
#include "resources/FillIn.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

// Long enough for any browser to show its first window.
constexpr DWORD kBrowserIdleWaitMs = 30000;

// The program of a catalog field in `folder`, as the system would find it
// there, and nowhere else.
FoundProgram FindInFolder(const std::string& folder, const std::string& field)
{
    return FindProgram(folder, field, IsExistingFile);
}

// A start that failed, in a box owned by the screen: the file and the
// system's reason.
void ReportStartFailure(CWnd& owner, unsigned caption, const std::string& file, DWORD error)
{
    owner.MessageBox(StartFailureText(LoadOwnText(IDS_START_FAILED), file, SystemErrorText(error)),
                     LoadOwnText(caption), MB_ICONEXCLAMATION);
}

enum class BrowserStart { Started, NoBrowser, Failed };

// Opens a page in the browser registered for .htm pages, as the Setup
// command does, with the CD root as the browser's folder; a browser that
// cannot start is reported under `caption`.
BrowserStart OpenInBrowser(CWnd& owner, unsigned caption, const std::string& page, const std::string& cdRoot)
{
    std::string openCommand;
    if (!ReadOpenCommand(".htm", openCommand))
        return BrowserStart::NoBrowser;
    std::string browser = BrowserProgram(openCommand);
    DWORD error = LaunchBrowser(BrowserCommandLine(browser, page), cdRoot, kBrowserIdleWaitMs);
    if (error == ERROR_SUCCESS)
        return BrowserStart::Started;
    ReportStartFailure(owner, caption, browser, error);
    return BrowserStart::Failed;
}

void ReportNoBrowser(CWnd& owner)
{
    owner.MessageBox(LoadOwnText(IDS_NO_BROWSER), LoadOwnText(IDS_NO_BROWSER_CAPTION), MB_OK);
}

// Whether `attempt` failed with the CD in (which the caller reports); false
// when it succeeded, or when the CD was missing and the user cancelled.
template <class Attempt>
bool FailedWithCdIn(const ActionContext& c, Attempt attempt)
{
    return TryWithCd(c.owner, c.cdRoot, c.document.CatalogTitle, attempt) == CdTry::FailedWithCdIn;
}

// A text file read into `loadedText` and shown in the manual dialog. One
// that cannot be read is named in a box with the reason, and no dialog
// follows; when the CD is missing, the box asks for it instead.
void ShowTextFile(CWnd& owner, const std::string& path, std::string& loadedText, const std::string& cdRoot,
                  const std::string& catalogTitle)
{
    unsigned long error = ERROR_SUCCESS;
    CdTry read = TryWithCd(owner, cdRoot, catalogTitle, [&] { return LoadTextLines(path, loadedText, &error); });
    if (read == CdTry::FailedWithCdIn)
        owner.MessageBox(path + "\n\n" + SystemErrorText(error) + ".", LoadOwnText(IDS_MANUAL_UNREADABLE_CAPTION),
                         MB_ICONEXCLAMATION);
    if (read != CdTry::Succeeded)
        return;
    CManualDialog dialog(&owner);
    dialog.m_text = loadedText;
    dialog.DoModal();
}

// A document in Write, as systems before Windows 11 have it; else in the
// program registered for its type; either starts in `folder`. When neither
// starts, the box names the document, or the registered program that
// failed, with the reason.
void OpenDocument(CWnd& owner, const std::string& path, const std::string& type, const std::string& folder)
{
    if (LaunchProcess(WriteCommandLine(path), folder) == ERROR_SUCCESS)
        return;
    std::string openCommand;
    if (!ReadOpenCommand("." + type, openCommand) || openCommand.empty()) {
        ReportStartFailure(owner, IDS_MANUAL_FAILED_CAPTION, path, ERROR_NO_ASSOCIATION);
        return;
    }
    DWORD error = LaunchProcess(RegisteredOpenCommandLine(openCommand, path), folder);
    if (error != ERROR_SUCCESS)
        ReportStartFailure(owner, IDS_MANUAL_FAILED_CAPTION, BrowserProgram(openCommand), error);
}

// Why `folder` cannot be a started program's folder: the system's reason,
// or ERROR_SUCCESS for a folder that is there.
DWORD FolderAbsence(const std::string& folder)
{
    DWORD attributes = ::GetFileAttributesA(WithRootBackslash(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = ::GetLastError();
        return error != ERROR_SUCCESS ? error : ERROR_PATH_NOT_FOUND;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ERROR_SUCCESS : ERROR_DIRECTORY;
}

// Finds the field's program in `programFolder` and starts it in
// `startFolder` (found again after the CD is put back); a start folder
// that is not there is reported as the program's failure, and so is a
// failure with the CD in, under `caption`.
void StartProgram(const ActionContext& c, unsigned caption, const std::string& programFolder,
                  const std::string& field, const std::string& startFolder)
{
    FoundProgram program;
    DWORD error = ERROR_SUCCESS;
    bool failed = FailedWithCdIn(c, [&] {
        program = FindInFolder(programFolder, field);
        error = FolderAbsence(startFolder);
        if (error == ERROR_SUCCESS)
            error = LaunchProcess(FoundProgramCommandLine(program), startFolder);
        return error == ERROR_SUCCESS;
    });
    if (failed)
        ReportStartFailure(c.owner, caption, program.path, error);
}

// Before another program opens a file of the CD: when the file is not there
// because the CD is missing, asks for it. False when the user gave up; true
// also for a file missing from a CD that is in, which that program reports.
bool CdFileThere(const ActionContext& c, const std::string& path)
{
    return TryWithCd(c.owner, c.cdRoot, c.document.CatalogTitle, [&] { return IsExistingFile(path); }) !=
           CdTry::Cancelled;
}

// Run of the hard-disk copy, started in its folder; message 409 / 410 when
// its program file is not there.
void RunFromHardDisk(const ActionContext& c)
{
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
    DWORD error = LaunchProcess(FoundProgramCommandLine(program), folder);
    if (error != ERROR_SUCCESS)
        ReportStartFailure(c.owner, IDS_RUN_FAILED_CAPTION, program.path, error);
}

}  // namespace

bool AcceptsCompatibilityWarning(HWND owner, const CompatibilityWarning& warning)
{
    return ShowMessageBox(owner, LoadMessage(warning.Text), LoadMessage(warning.Caption), MB_OKCANCEL) == IDOK;
}

void RunProgram(const ActionContext& c)
{
    // Owned by the screen, so that the main window is disabled under the
    // warning: a second Run, or a close that would destroy the screen this
    // returns into, waits.
    HWND owner = c.owner.GetSafeHwnd();
    if (!c.document.CheckCompatibility(
            [owner](const CompatibilityWarning& warning) { return AcceptsCompatibilityWarning(owner, warning); }))
        return;
    if (NamesHardDiskCopy(c.program.InstalledFolder)) {
        RunFromHardDisk(c);
        return;
    }
    const std::string folder = CdProgramFolder(c.cdRoot, c.document.CollectionFolder, c.program.Folder);
    StartProgram(c, IDS_RUN_FAILED_CAPTION, folder, c.program.ProgramFile, folder);
}

void OpenWebPage(const ActionContext& c)
{
    // A page on the CD goes to the browser as a full path, or it would take
    // the path for an address.
    if (c.program.WebPage.empty())
        return;
    std::string page = WebPageArgument(c.cdRoot, c.program.WebPage);
    if (IsCdPage(c.program.WebPage) && !CdFileThere(c, page))
        return;
    if (OpenInBrowser(c.owner, IDS_SETUP_FAILED_CAPTION, page, c.cdRoot) == BrowserStart::NoBrowser)
        ReportNoBrowser(c.owner);
}

void RunInstallProgram(const ActionContext& c)
{
    const std::string folder = CdInstallFolder(c.cdRoot, c.document.CollectionFolder, c.program.Folder);
    StartProgram(c, IDS_INSTALL_FAILED_CAPTION, folder, c.program.InstallFile, folder);
}

void ShowManual(const ActionContext& c, std::string& loadedText)
{
    // A manual program, Write and a document's registered program start in
    // the CD root, not in the program's folder.
    std::string folder = CdProgramFolder(c.cdRoot, c.document.CollectionFolder, c.program.Folder);
    std::string path = JoinPath(folder, c.program.ManualFile);
    switch (ClassifyManual(c.program.ManualFile)) {
    case ManualKind::Program:
        StartProgram(c, IDS_MANUAL_FAILED_CAPTION, folder, c.program.ManualFile, c.cdRoot);
        break;
    case ManualKind::Help:
        if (CdFileThere(c, path))
            ::WinHelpA(nullptr, path.c_str(), HELP_CONTENTS, 0);
        break;
    case ManualKind::Document:
        if (CdFileThere(c, path))
            OpenDocument(c.owner, path, ManualType(c.program.ManualFile), c.cdRoot);
        break;
    case ManualKind::Text:
        ShowTextFile(c.owner, path, loadedText, c.cdRoot, c.document.CatalogTitle);
        break;
    }
}

void ShowHelpContents(CWnd& owner, const std::string& cdRoot, const std::string& catalogTitle)
{
    const std::string webPage = JoinPath(cdRoot, kHelpPageFile);
    const std::string text = JoinPath(cdRoot, kHelpTextFile);
    HelpFiles files;
    auto look = [&] {
        files.helpFile = IsExistingFile(JoinPath(cdRoot, kHelpFile));
        files.webPage = IsExistingFile(webPage);
        files.text = IsExistingFile(text);
        return files.helpFile || files.webPage || files.text;
    };
    if (TryWithCd(owner, cdRoot, catalogTitle, look) == CdTry::Cancelled)
        return;
    HelpChoice choice = ChooseHelp(files, SystemWinHelpShowsHlpFiles());
    HelpWay way = choice.way;
    if (way == HelpWay::WebPage) {
        if (OpenInBrowser(owner, IDS_HELP_CAPTION, webPage, cdRoot) != BrowserStart::NoBrowser)
            return;
        way = choice.withoutBrowser;
    }
    switch (way) {
    case HelpWay::HelpFile:
        // By its name alone, so that WinHelp looks for it as it always has.
        // That relies on the CD root being current, as the app makes it at
        // its start.
        ::WinHelpA(owner.GetSafeHwnd(), kHelpFile, HELP_CONTENTS, 0);
        break;
    case HelpWay::Text: {
        std::string loadedText;
        ShowTextFile(owner, text, loadedText, cdRoot, catalogTitle);
        break;
    }
    case HelpWay::NoBrowser:
        ReportNoBrowser(owner);
        break;
    case HelpWay::NoHelp:
        owner.MessageBox(FillIn(LoadOwnText(IDS_NO_HELP), {cdRoot}), LoadOwnText(IDS_HELP_CAPTION),
                         MB_ICONINFORMATION);
        break;
    case HelpWay::WebPage:
        break;
    }
}
