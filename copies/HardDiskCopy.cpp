#include "copies/HardDiskCopy.h"

#include <windows.h>

#include <cctype>

#include "actions/FolderSteps.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "copies/CopyDialog.h"
#include "copies/CopyPlan.h"
#include "copies/ProgressDialog.h"
#include "copies/TreeWork.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

std::string WindowsDirectory()
{
    char folder[144] = {};
    UINT length = ::GetWindowsDirectoryA(folder, sizeof folder);
    return length && length < sizeof folder ? std::string(folder, length) : std::string();
}

// Why the register could not be written, with the file that was tried.
std::string RegisterRefusal()
{
    DWORD error = ::GetLastError();  // before anything else can change it
    return "The register " + RegisterFilePath() + " cannot be written: " + SystemErrorText(error);
}

// CollectionFolder\PROGRAMS\Folder\, below the CD root.
std::string SourceFolder(const ActionContext& c)
{
    return c.document.CollectionFolder + "\\PROGRAMS\\" + c.program.Folder + "\\";
}

// A folder given from a drive's root (C:\GAMES) or a share (\\server\share).
bool IsFullPath(const std::string& folder)
{
    bool drive = folder.size() >= 3 && std::isalpha(static_cast<unsigned char>(folder[0])) && folder[1] == ':' &&
                 folder[2] == '\\';
    return drive || folder.rfind("\\\\", 0) == 0;
}

void Tell(const ActionContext& c, const std::string& text)
{
    c.owner.MessageBox(text, LoadMessage(IDS_COPIED), MB_ICONEXCLAMATION);
}

}  // namespace

bool ConfirmDelete(const ActionContext& c)
{
    return c.owner.MessageBox(LoadMessage(IDS_DELETE_QUESTION), LoadMessage(IDS_DELETE_QUESTION_CAPTION),
                              MB_OKCANCEL) == IDOK;
}

bool CopyToHardDisk(const ActionContext& c, FileList& files)
{
    ChangeToCdRoot(c.cdRoot);
    // The folder name also names the destination: it must not lead elsewhere.
    if (!IsPlainFolderName(c.program.Folder)) {
        Tell(c, "The catalog names this program's folder \"" + c.program.Folder +
                    "\", which is not a plain folder name. Nothing was copied.");
        return false;
    }
    return CopyProgramFiles(c, files, DefaultDestination(WindowsDirectory(), c.program.Folder), SourceFolder(c));
}

bool CopyProgramFiles(const ActionContext& c, FileList& files, const std::string& defaultDestination,
                      const std::string& sourceFolder)
{
    ChangeToCdRoot(c.cdRoot);
    CCopyDialog dialog(&c.owner, c.program.Name, defaultDestination, c.program.SizeBytes);
    if (dialog.DoModal() != IDOK)
        return false;
    std::string destination = dialog.m_destination;
    if (!IsFullPath(destination)) {
        Tell(c, "\"" + destination + "\" is not a folder on a drive. Choose one such as C:\\GAMES. Nothing was copied.");
        return false;
    }

    std::string source = c.cdRoot + "\\" + sourceFolder;
    files.Clear();
    if (!CollectFiles(files, source) || files.Count() == 0) {
        Tell(c, "The program's folder on the CD, " + source + ", cannot be read or holds no file. Nothing was copied.");
        return false;
    }

    CopyOutcome outcome;
    {
        CWaitCursor wait;
        CProgressDialog progress(&c.owner, "Copying " + c.program.Name, files.Count(), files.TotalBytes(), true,
                                 [&](WorkProgress& sink) { outcome = CopyTree(files, source, destination, sink); });
        progress.DoModal();
    }
    ChangeToCdRoot(c.cdRoot);
    switch (outcome.status) {
    case CopyOutcome::Cancelled:
        Tell(c, "The copy of " + c.program.Name + " was cancelled. Nothing of it was kept.");
        return false;
    case CopyOutcome::Failed:
        Tell(c, outcome.failedFile + " could not be copied: " + SystemErrorText(outcome.error) +
                    ". The copy was stopped, what it had copied was removed again, and nothing is recorded.");
        return false;
    case CopyOutcome::Done:
        break;
    }

    // A copy the register does not hold would be unknown after a restart:
    // it is taken back.
    if (!WriteInstalledFolder(c.document.CatalogTitle, c.program.Name, destination)) {
        std::string refusal = RegisterRefusal();
        TakeBack(outcome);
        Tell(c, refusal + ". The copy could not be recorded, so it was removed again.");
        return false;
    }
    c.program.InstalledFolder = destination;
    std::string copied = LoadMessage(IDS_COPIED);
    c.owner.MessageBox(c.program.Name + copied + destination, copied, MB_OK);
    return true;
}

bool DeleteFromHardDisk(const ActionContext& c, FileList& files)
{
    ChangeToCdRoot(c.cdRoot);
    std::string source = c.cdRoot + "\\" + SourceFolder(c);
    files.Clear();
    // The CD's tree tells which files the copy brought; without it nothing
    // can be told apart from the user's own files.
    if (!CollectFiles(files, source)) {
        Tell(c, "The program's folder on the CD, " + source + ", cannot be read: is the CD in the drive? Without it "
                "the files of the copy cannot be told from others in " + c.program.InstalledFolder +
                ", so nothing was deleted.");
        return false;
    }
    // The entry goes first: a copy the register still held would show as
    // there after a restart, with its files gone.
    if (!WriteInstalledFolder(c.document.CatalogTitle, c.program.Name, std::string())) {
        Tell(c, RegisterRefusal() + ". Nothing was deleted.");
        return false;
    }
    DeletePlan plan = PlanDelete(files, source.size(), c.program.InstalledFolder, WindowsDirectory());
    {
        CWaitCursor wait;
        CProgressDialog progress(&c.owner, "Deleting " + c.program.Name, plan.Files.size(), 0, false,
                                 [&](WorkProgress& sink) { DeleteTree(plan, sink); });
        progress.DoModal();
    }
    ChangeToCdRoot(c.cdRoot);
    c.program.InstalledFolder.clear();
    c.owner.MessageBox(c.program.Name + LoadMessage(IDS_DELETED), LoadMessage(IDS_DELETED_CAPTION), MB_OK);
    return true;
}
