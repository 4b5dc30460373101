#include "copies/HardDiskCopy.h"

#include <windows.h>

#include <set>

#include "actions/CommandLines.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "copies/CdSource.h"
#include "copies/CopyDialog.h"
#include "copies/CopyPlan.h"
#include "copies/FolderRule.h"
#include "copies/Journal.h"
#include "copies/JournalText.h"
#include "copies/ProgressDialog.h"
#include "copies/ReportText.h"
#include "copies/StartMenu.h"
#include "copies/TreeWork.h"
#include "framework/FileSystem.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
#include "paths/Paths.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

// The program's folder on the CD, ending in a backslash: the file list
// names its files by what follows it.
std::string SourceFolder(const ActionContext& c, const ProgramRecord& program)
{
    return JoinPath(CdProgramFolder(c.cdRoot, c.document.CollectionFolder, program.Folder), "");
}

std::string SourceFolder(const ActionContext& c) { return SourceFolder(c, c.program); }

// A box about a copy that did not happen, and about a delete.
void TellCopy(const ActionContext& c, const std::string& text)
{
    c.owner.MessageBox(text, LoadMessage(IDS_COPY_TO_HARD_DISK), MB_ICONEXCLAMATION);
}

void TellDelete(const ActionContext& c, const std::string& text)
{
    c.owner.MessageBox(text, LoadMessage(IDS_DELETE_FROM_HARD_DISK), MB_ICONEXCLAMATION);
}

// The box that says the register cannot be written to clear the entry,
// before anything was deleted.
void TellRegisterNotWritable(const ActionContext& c, DWORD error)
{
    TellDelete(c, OwnText(IDS_DELETE_UNRECORDED, {RegisterFilePath(), SystemErrorText(error)}));
}

// Asks before a copy replaces files of the destination; true to go on.
bool MayReplace(const ActionContext& c, const std::vector<std::string>& existing, const std::string& destination)
{
    if (existing.empty())
        return true;
    return c.owner.MessageBox(ReplaceQuestionText(existing, destination, c.program.Name, ProgramTexts()),
                              LoadOwnText(IDS_REPLACE_CAPTION), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Begins the journal of a copy or a delete in `folder`; false, when it
// cannot, after the box that says why.
bool BeginJournal(const ActionContext& c, CJournal& journal, const std::vector<JournalFields>& lines,
                  const std::string& folder, void (*tell)(const ActionContext&, const std::string&))
{
    JournalWork busy;
    switch (journal.Begin(lines, folder, &busy)) {
    case CJournal::Start::Begun:
        return true;
    case CJournal::Start::FolderBusy:
        tell(c, OwnText(IDS_FOLDER_BUSY, {busy.Folder, busy.ProgramName, busy.CatalogTitle}));
        return false;
    case CJournal::Start::Failed:
        break;
    }
    tell(c, OwnText(IDS_JOURNAL_FAILED, {journal.Path(), SystemErrorText(::GetLastError())}));
    return false;
}

// Makes the program's Start-menu entry for the copy to `destination` of the
// CD folder `source`, before the files are copied: it starts the program
// file, with the catalog's arguments, in the copy's folder, as Run from the
// hard disk does. False, with the reason in `why`, when it is not made.
bool AddStartMenuEntry(const ActionContext& c, const std::string& source, const std::string& destination,
                       CJournal& journal, std::string& shortcut, std::string& why)
{
    std::string programFile = SplitProgramField(c.program.ProgramFile).file;
    if (programFile.empty() || LeavesItsFolder(programFile)) {
        why = OwnText(IDS_START_MENU_NO_PROGRAM, {c.program.ProgramFile});
        return false;
    }
    // The copy's files are not there yet: the program is found as it lies
    // on the CD, where the copy takes it from.
    std::string cdFolder = WithoutTrailingBackslash(source), folder = WithoutTrailingBackslash(destination);
    FoundProgram found = FindProgram(cdFolder, c.program.ProgramFile, IsExistingFile);
    ShortcutTarget target{folder + found.path.substr(cdFolder.size()), found.arguments, folder};
    return MakeStartMenuEntry(c.document.CatalogTitle, c.program.Name, folder, target, &journal, shortcut, why);
}

// Writes `folder` as where the program's copy is (empty: it has none) to
// the register, which a restart reads, and once the register holds it, to
// the record the screen shows. False, with the system's error, when the
// register could not be written.
bool RecordInstalledFolder(const ActionContext& c, const std::string& folder, DWORD& error)
{
    if (!WriteInstalledFolder(c.document.CatalogTitle, c.program.Name, folder)) {
        error = ::GetLastError();  // before anything else can change it
        return false;
    }
    c.program.InstalledFolder = folder;
    return true;
}

// Reads the CD folder `source` into `files`; false, after the box that
// says why, when it cannot.
bool ReadCdFolder(const ActionContext& c, const std::string& source, FileList& files)
{
    CdTry read = ReadCdSource(c, source, files);
    if (read == CdTry::FailedWithCdIn)
        TellCopy(c, OwnText(IDS_SOURCE_UNREADABLE, {source}));
    return read == CdTry::Succeeded;
}

// Whether the copy of `files` may go into `destination`: nothing is
// written before the user has said yes to every replacement.
bool MayCopyInto(const ActionContext& c, const FileList& files, const std::string& source,
                 const std::string& destination)
{
    // A link in the destination could take the copy's files, and later its
    // delete, into a folder that is not the copy's.
    std::string throughLink = FirstTargetThroughLink(files, source, destination);
    if (!throughLink.empty()) {
        TellCopy(c, OwnText(IDS_TARGET_THROUGH_LINK, {throughLink, destination}));
        return false;
    }
    return MayReplace(c, ExistingTargets(files, source, destination), destination);
}

// Every step is noted before it is taken, so that a crash loses nothing;
// the register's value before the copy is what a take-back restores.
bool BeginCopyJournal(const ActionContext& c, CJournal& journal, const std::string& destination)
{
    std::string before = ReadInstalledFolder(c.document.CatalogTitle, c.program.Name);
    std::vector<JournalFields> begun = CopyBegunLines(c.document.CatalogTitle, c.program.Name, destination, before,
                                                      IsLink(WithoutTrailingBackslash(destination)));
    return BeginJournal(c, journal, begun, destination, TellCopy);
}

// The copy's Start-menu entry: asked for in the dialog, made before the
// files are copied, and taken away with them.
struct StartMenuStep {
    bool asked = false;
    bool made = false;
    std::string shortcut;
    std::string whyNot;
};

CopyOutcome CopyWithProgress(const ActionContext& c, const FileList& files, const std::string& source,
                             const std::string& destination, CJournal& journal)
{
    CopyOutcome outcome;
    CWaitCursor wait;
    CProgressDialog progress(
        &c.owner, OwnText(IDS_COPYING, {c.program.Name}), files.Count(), files.TotalBytes(), true,
        [&](WorkProgress& sink) { outcome = CopyTree(files, source, destination, sink, &journal); });
    progress.DoModal();
    return outcome;
}

// What stays of a copy that did not finish: its Start-menu entry goes, and
// a copy that could not be taken back whole is the next start's to finish.
void EndUnfinishedCopy(const CopyOutcome& outcome, const std::string& destination, CJournal& journal,
                       const StartMenuStep& entry)
{
    if (entry.made)
        RemoveStartMenuEntry(entry.shortcut, destination);
    if (outcome.takenBack)
        journal.Finish();
}

// Records a whole copy. One the register does not hold would be unknown
// after a restart: it is taken back, with its Start-menu entry, and false.
bool RecordCopy(const ActionContext& c, CopyOutcome& outcome, const std::string& destination, CJournal& journal,
                const StartMenuStep& entry)
{
    DWORD error = 0;
    if (!RecordInstalledFolder(c, destination, error)) {
        TakeBack(outcome, &journal);
        if (entry.made)
            RemoveStartMenuEntry(entry.shortcut, destination);
        journal.Finish();
        TellCopy(c, CopyUnrecordedText(outcome, RegisterFilePath(), error, ProgramTexts()));
        return false;
    }
    journal.Note(RecordedLine());
    DropSetAside(outcome);
    journal.Finish();
    return true;
}

// The dialog, then the copy of the CD folder `source` (a full path from the CD
// root) to the folder the user confirms, with a progress window, its
// record and its report. Nothing is recorded unless every file was copied.
bool CopyProgramFiles(const ActionContext& c, FileList& files, const std::string& defaultDestination,
                      const std::string& source)
{
    // The dialog takes only a destination the copy may go to.
    CCopyDialog dialog(&c.owner, c.program.Name, defaultDestination, c.program.SizeBytes, c.document.CatalogTitle);
    if (dialog.DoModal() != IDOK)
        return false;
    std::string destination = dialog.m_destination;
    if (!ReadCdFolder(c, source, files) || !MayCopyInto(c, files, source, destination))
        return false;

    CJournal journal;
    if (!BeginCopyJournal(c, journal, destination))
        return false;
    StartMenuStep entry;
    entry.asked = dialog.m_addToStartMenu;
    entry.made = entry.asked && AddStartMenuEntry(c, source, destination, journal, entry.shortcut, entry.whyNot);
    CopyOutcome outcome = CopyWithProgress(c, files, source, destination, journal);
    if (outcome.status != CopyOutcome::Done) {
        EndUnfinishedCopy(outcome, destination, journal, entry);
        if (MayRetryWithCd(outcome)) {
            CdAnswer cd = AskForCdLostByCopy(c);  // the copy was taken back whole; Retry starts it anew
            if (cd == CdAnswer::BackAgain)
                return CopyProgramFiles(c, files, destination, source);
            if (cd == CdAnswer::Cancelled)
                return false;
        }
        TellCopy(c, CopyNotDoneText(outcome, c.program.Name, journal.Path(), ProgramTexts()));
        return false;
    }

    if (!RecordCopy(c, outcome, destination, journal, entry))
        return false;
    std::string report =
        CopiedText(c.program.Name, destination, entry.asked && !entry.made, entry.whyNot, ProgramTexts());
    c.owner.MessageBox(report, LoadMessage(IDS_COPY_TO_HARD_DISK), MB_OK);
    return true;
}

// Why the register's folder is one no copy may be, as a sentence; empty when
// it may be deleted from.
std::string RefusedCopyFolder(const std::string& folder)
{
    FolderReading reading;
    DestinationFault fault = CheckFolder(folder, std::string::npos, &reading);
    return RefusedCopyFolderText(fault, folder, SpeltOtherwise(reading) ? reading.real : std::string(), ProgramTexts());
}

// The other copies the register names whose folders overlap `top`: what of
// the delete's plan is theirs. A copy of this CD's claims what a copy of its
// CD folder would bring; one of another CD, whose tree cannot be seen, its
// whole folder.
class OtherCopies {
public:
    OtherCopies(const ActionContext& c, const std::string& top)
    {
        for (const OverlappingCopy& other : CopiesOverlapping(top, c.document.CatalogTitle, c.program.Name)) {
            Claim claim{other.copy, other.full, false, {}};
            if (SameProfileName(other.copy.CatalogTitle, c.document.CatalogTitle))
                for (const ProgramRecord& program : c.document.Programs)
                    if (SameProfileName(program.Name, other.copy.ProgramName) &&
                        ReadCatalogFolder(program.Folder).fault == FolderFault::None)
                        claim.treeKnown = TreeOf(c, program, other.full, claim.paths);
            m_claims.push_back(std::move(claim));
        }
    }

    // Whether a path of the delete is another copy's; the first such copy.
    const RecordedCopy* Holder(const std::string& path) const
    {
        for (const Claim& claim : m_claims) {
            bool held = claim.treeKnown ? claim.paths.count(PathKey(ComparableFolder(path))) > 0
                                        : IsWithinFolder(ComparableFolder(path), ComparableFolder(claim.full));
            if (held)
                return &claim.copy;
        }
        return nullptr;
    }

private:
    struct Claim {
        RecordedCopy copy;
        std::string full;
        bool treeKnown;
        std::set<std::string> paths;  // PathKey of each file and folder a copy of its CD folder brings
    };

    static bool TreeOf(const ActionContext& c, const ProgramRecord& program, const std::string& full,
                       std::set<std::string>& paths)
    {
        std::string source = SourceFolder(c, program);
        FileList files;
        if (!CollectFiles(files, source))
            return false;
        DeletePlan plan = PlanDelete(files, source.size(), full, WindowsDirectory(), program.Folder);
        for (const std::string& file : plan.Files)
            paths.insert(PathKey(ComparableFolder(file)));
        for (const std::string& folder : plan.Folders)
            paths.insert(PathKey(ComparableFolder(folder)));
        return true;
    }

    std::vector<Claim> m_claims;
};

// A register folder no copy may be is not deleted from: the user may clear
// the entry instead, so that Copy is offered again. True when it was cleared.
bool OfferToClearEntry(const ActionContext& c, const std::string& folder, const std::string& refused)
{
    std::string question = OwnText(IDS_DELETE_REFUSED, {folder, c.program.Name, refused});
    if (c.owner.MessageBox(question, LoadMessage(IDS_DELETE_FROM_HARD_DISK), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return false;
    DWORD error = 0;
    if (!RecordInstalledFolder(c, std::string(), error)) {
        TellRegisterNotWritable(c, error);
        return false;
    }
    return true;
}

// Asks whether the program's copy in `folder` is to be deleted (message
// 415 / 416, with the folder on a line of its own).
bool ConfirmDelete(const ActionContext& c, const std::string& folder)
{
    return c.owner.MessageBox(LoadMessage(IDS_DELETE_QUESTION) + "\n\n" + folder,
                              LoadMessage(IDS_DELETE_QUESTION_CAPTION), MB_OKCANCEL | MB_DEFBUTTON2) == IDOK;
}

std::vector<FileNotDeleted> DeleteWithProgress(const ActionContext& c, const DeletePlan& remove)
{
    std::vector<FileNotDeleted> stayed;
    CWaitCursor wait;
    CProgressDialog progress(&c.owner, OwnText(IDS_DELETING, {c.program.Name}), remove.Files.size(), 0, false,
                             [&](WorkProgress& sink) { stayed = DeleteTree(remove, sink); });
    progress.DoModal();
    return stayed;
}

// What the delete's report says it keeps by its plan, before any file goes.
DeleteDone KeptByPlan(const ActionContext& c, const std::string& top, const DeleteSorting& sorting,
                      const OtherCopies& others, const std::string& shortcut)
{
    DeleteDone done;
    done.programName = c.program.Name;
    done.folder = top;
    done.changed = sorting.Changed;
    done.otherCopyFiles = sorting.OtherCopy.size();
    if (!sorting.OtherCopy.empty())
        done.otherCopy = *others.Holder(sorting.OtherCopy.front());
    done.shortcut = shortcut;
    return done;
}

// The CD's tree tells which files the copy brought; without it nothing can
// be told apart from the user's own files. False after the box that says so.
bool ReadCdTreeForDelete(const ActionContext& c, const std::string& source, FileList& files)
{
    files.Clear();
    if (CollectFiles(files, source))
        return true;
    TellDelete(c, OwnText(IDS_DELETE_WITHOUT_CD, {source, c.program.InstalledFolder}));
    return false;
}

// The entry goes once the files have: a register that cannot be written now
// would keep it for a copy that is gone. False after the box that says so.
bool RegisterMayBeCleared(const ActionContext& c)
{
    if (RegisterIsWritable())
        return true;
    TellRegisterNotWritable(c, ::GetLastError());
    return false;
}

// The record of a delete whose files all went: the Start-menu entry goes
// with them, and the register and the record name no copy.
void RecordDeleted(const ActionContext& c, const std::string& shortcut, const std::string& top, DeleteDone& done)
{
    done.startMenuKept = RemoveStartMenuEntry(shortcut, top) == EntryRemoval::Changed;
    done.cleared = RecordInstalledFolder(c, std::string(), done.registerError);
    if (!done.cleared)
        done.registerPath = RegisterFilePath();
}

// Deletes what a copy of the program's CD folder brought to its hard-disk
// folder and is still as the copy left it, clears the register entry and
// reports it, with what it kept.
bool DeleteFromHardDisk(const ActionContext& c, FileList& files)
{
    std::string source = SourceFolder(c);
    if (!ReadCdTreeForDelete(c, source, files))
        return false;
    FolderReading folder = ReadFolder(c.program.InstalledFolder);
    std::string top = folder.full.empty() ? c.program.InstalledFolder : folder.full;
    DeletePlan plan = PlanDelete(files, source.size(), top, WindowsDirectory(), c.program.Folder);
    OtherCopies others(c, top);
    DeleteSorting sorting =
        SortDelete(plan, top, [&](const std::string& path) { return others.Holder(path) != nullptr; });
    if (!RegisterMayBeCleared(c))
        return false;
    // The Start-menu entry goes with the files, while it still starts the copy.
    std::string shortcut = StartMenuEntryOf(c.document.CatalogTitle, c.program.Name);
    bool shortcutThere = !shortcut.empty() && ::GetFileAttributesA(shortcut.c_str()) != INVALID_FILE_ATTRIBUTES;

    CJournal journal;
    std::vector<JournalFields> planLines = DeletePlanLines(c.document.CatalogTitle, c.program.Name, top, IsLink(top),
                                                           sorting.Remove, shortcutThere ? shortcut : std::string());
    if (!BeginJournal(c, journal, planLines, top, TellDelete))
        return false;
    DeleteDone done = KeptByPlan(c, top, sorting, others, shortcut);
    done.stayed = DeleteWithProgress(c, sorting.Remove);
    // A file that stayed keeps the entry, so that Delete can reach it again.
    if (done.stayed.empty())
        RecordDeleted(c, shortcut, top, done);
    journal.Finish();
    c.owner.MessageBox(DeletedText(done, ProgramTexts()), LoadMessage(IDS_DELETE_FROM_HARD_DISK),
                       done.cleared ? MB_OK : MB_OK | MB_ICONEXCLAMATION);
    return done.cleared;
}

}  // namespace

bool CopyToHardDisk(const ActionContext& c, FileList& files)
{
    std::string refused = CopyRefusedText(c.program.Folder, c.document.CatalogTitle, c.program.Name, ProgramTexts());
    if (!refused.empty()) {
        TellCopy(c, refused);
        return false;
    }
    CatalogFolder folder = ReadCatalogFolder(c.program.Folder);
    return CopyProgramFiles(c, files, DefaultDestination(WindowsDirectory(), folder.plain), SourceFolder(c));
}

bool DeleteCopy(const ActionContext& c, FileList& files)
{
    // Another program may have deleted or moved the copy since the screen
    // was shown: the register says where it is now.
    std::string folder = c.document.ReadHardDiskCopy(c.program);
    if (!NamesHardDiskCopy(folder)) {
        TellDelete(c, OwnText(IDS_DELETE_GONE, {c.program.Name}));
        return true;
    }
    std::string refused = RefusedCopyFolder(folder);
    if (!refused.empty())
        return OfferToClearEntry(c, folder, refused);
    if (!CdSourceReadableForDelete(c, SourceFolder(c)) || !ConfirmDelete(c, folder))
        return false;
    return DeleteFromHardDisk(c, files);
}

