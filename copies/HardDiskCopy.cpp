#include "copies/HardDiskCopy.h"

#include <windows.h>

#include "actions/CommandLines.h"
#include "actions/FolderSteps.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "copies/CopyDialog.h"
#include "copies/CopyPlan.h"
#include "copies/ProgressDialog.h"
#include "copies/TreeWork.h"
#include "framework/FileSystem.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

// How many of the files a copy would replace its question names.
constexpr size_t kNamedReplacements = 5;

// CollectionFolder\PROGRAMS\Folder\, below the CD root.
std::string SourceFolder(const ActionContext& c)
{
    return c.document.CollectionFolder + "\\PROGRAMS\\" + c.program.Folder + "\\";
}

std::string Text(UINT id, const std::vector<std::string>& values) { return FillIn(LoadOwnText(id), values); }

// A box about a copy that did not happen, and about a delete.
void TellCopy(const ActionContext& c, const std::string& text)
{
    c.owner.MessageBox(text, LoadMessage(IDS_COPIED), MB_ICONEXCLAMATION);
}

void TellDelete(const ActionContext& c, const std::string& text)
{
    c.owner.MessageBox(text, LoadMessage(IDS_DELETED_CAPTION), MB_ICONEXCLAMATION);
}

// Asks before a copy replaces files of the destination; true to go on.
bool MayReplace(const ActionContext& c, const std::vector<std::string>& existing, const std::string& destination)
{
    if (existing.empty())
        return true;
    std::string names = FirstNames(existing, destination, kNamedReplacements);
    if (existing.size() > kNamedReplacements)
        names += Text(IDS_MORE_FILES, {std::to_string(existing.size() - kNamedReplacements)});
    std::string question =
        Text(IDS_REPLACE_QUESTION, {destination, c.program.Name, std::to_string(existing.size()), names});
    return c.owner.MessageBox(question, LoadOwnText(IDS_REPLACE_CAPTION), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// What became of the files a taken-back copy had replaced.
std::string PutBackText(const CopyOutcome& copy)
{
    std::string text;
    size_t back = copy.replaced.size() - copy.notPutBack.size();
    if (back)
        text += Text(IDS_PUT_BACK, {std::to_string(back)});
    if (!copy.notPutBack.empty()) {
        std::string kept;
        for (const SetAside& file : copy.notPutBack)
            kept += (kept.empty() ? "" : ", ") + Text(IDS_KEPT_AS, {file.target, file.aside});
        text += Text(IDS_NOT_PUT_BACK, {kept});
    }
    return text;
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
    // The folder also names the destination: it must not lead elsewhere.
    if (!IsPlainFolderPath(c.program.Folder)) {
        TellCopy(c, Text(IDS_FOLDER_NOT_PLAIN, {c.program.Folder}));
        return false;
    }
    return CopyProgramFiles(c, files, DefaultDestination(WindowsDirectory(), c.program.Folder), SourceFolder(c));
}

bool CopyProgramFiles(const ActionContext& c, FileList& files, const std::string& defaultDestination,
                      const std::string& sourceFolder)
{
    ChangeToCdRoot(c.cdRoot);
    // The dialog takes only a destination the copy may go to.
    CCopyDialog dialog(&c.owner, c.program.Name, defaultDestination, c.program.SizeBytes);
    if (dialog.DoModal() != IDOK)
        return false;
    std::string destination = dialog.m_destination;

    std::string source = c.cdRoot + "\\" + sourceFolder;
    files.Clear();
    if (!CollectFiles(files, source) || files.Count() == 0) {
        TellCopy(c, Text(IDS_SOURCE_UNREADABLE, {source}));
        return false;
    }
    // Nothing is written before the user has said yes to every replacement.
    if (!MayReplace(c, ExistingTargets(files, source, destination), destination))
        return false;

    CopyOutcome outcome;
    {
        CWaitCursor wait;
        CProgressDialog progress(&c.owner, Text(IDS_COPYING, {c.program.Name}), files.Count(), files.TotalBytes(), true,
                                 [&](WorkProgress& sink) { outcome = CopyTree(files, source, destination, sink); });
        progress.DoModal();
    }
    ChangeToCdRoot(c.cdRoot);
    switch (outcome.status) {
    case CopyOutcome::Cancelled:
        TellCopy(c, Text(IDS_COPY_CANCELLED, {c.program.Name}) + PutBackText(outcome));
        return false;
    case CopyOutcome::Failed:
        TellCopy(c, Text(IDS_COPY_FAILED, {outcome.failedFile, SystemErrorText(outcome.error)}) +
                        PutBackText(outcome));
        return false;
    case CopyOutcome::Done:
        break;
    }

    // A copy the register does not hold would be unknown after a restart:
    // it is taken back.
    if (!WriteInstalledFolder(c.document.CatalogTitle, c.program.Name, destination)) {
        DWORD error = ::GetLastError();  // before anything else can change it
        TakeBack(outcome);
        TellCopy(c, Text(IDS_COPY_UNRECORDED, {RegisterFilePath(), SystemErrorText(error)}) + PutBackText(outcome));
        return false;
    }
    DropSetAside(outcome);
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
        TellDelete(c, Text(IDS_DELETE_WITHOUT_CD, {source, c.program.InstalledFolder}));
        return false;
    }
    // The entry goes first: a copy the register still held would show as
    // there after a restart, with its files gone.
    if (!WriteInstalledFolder(c.document.CatalogTitle, c.program.Name, std::string())) {
        DWORD error = ::GetLastError();
        TellDelete(c, Text(IDS_DELETE_UNRECORDED, {RegisterFilePath(), SystemErrorText(error)}));
        return false;
    }
    DeletePlan plan =
        PlanDelete(files, source.size(), c.program.InstalledFolder, WindowsDirectory(), c.program.Folder);
    {
        CWaitCursor wait;
        CProgressDialog progress(&c.owner, Text(IDS_DELETING, {c.program.Name}), plan.Files.size(), 0, false,
                                 [&](WorkProgress& sink) { DeleteTree(plan, sink); });
        progress.DoModal();
    }
    ChangeToCdRoot(c.cdRoot);
    c.program.InstalledFolder.clear();
    c.owner.MessageBox(c.program.Name + LoadMessage(IDS_DELETED), LoadMessage(IDS_DELETED_CAPTION), MB_OK);
    return true;
}
