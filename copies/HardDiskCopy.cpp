#include "copies/HardDiskCopy.h"

#include <windows.h>

#include <set>

#include "actions/CommandLines.h"
#include "actions/FolderSteps.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "copies/CdSource.h"
#include "copies/CopyDialog.h"
#include "catalog/ProfileKeys.h"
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
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

// How many of the files a copy would replace its question names, and how
// many of those a delete kept its report names.
constexpr size_t kNamedReplacements = 5;
constexpr size_t kNamedKept = 5;

// CollectionFolder\PROGRAMS\Folder\, below the CD root, with the Folder
// as Copy reads it.
std::string SourceFolder(const CInstallDoc& document, const ProgramRecord& program)
{
    return document.CollectionFolder + "\\PROGRAMS\\" + ReadCatalogFolder(program.Folder).plain + "\\";
}

std::string SourceFolder(const ActionContext& c) { return SourceFolder(c.document, c.program); }

// A box about a copy that did not happen, and about a delete.
void TellCopy(const ActionContext& c, const std::string& text)
{
    c.owner.MessageBox(text, LoadMessage(IDS_COPY_TO_HARD_DISK), MB_ICONEXCLAMATION);
}

void TellDelete(const ActionContext& c, const std::string& text)
{
    c.owner.MessageBox(text, LoadMessage(IDS_DELETE_FROM_HARD_DISK), MB_ICONEXCLAMATION);
}

// Asks before a copy replaces files of the destination; true to go on.
bool MayReplace(const ActionContext& c, const std::vector<std::string>& existing, const std::string& destination)
{
    if (existing.empty())
        return true;
    std::string names = NamedFiles(existing, destination, kNamedReplacements);
    std::string question =
        OwnText(IDS_REPLACE_QUESTION, {destination, c.program.Name, std::to_string(existing.size()), names});
    return c.owner.MessageBox(question, LoadOwnText(IDS_REPLACE_CAPTION),
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// What became of the files a taken-back copy had replaced.
std::string PutBackText(const CopyOutcome& copy)
{
    std::string text;
    size_t back = copy.replaced.size() - copy.notPutBack.size();
    if (back)
        text += OwnText(IDS_PUT_BACK, {std::to_string(back)});
    return text + NotPutBackText(copy.notPutBack);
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

}  // namespace

bool ConfirmDelete(const ActionContext& c, const std::string& folder)
{
    return c.owner.MessageBox(LoadMessage(IDS_DELETE_QUESTION) + "\n\n" + folder,
                              LoadMessage(IDS_DELETE_QUESTION_CAPTION), MB_OKCANCEL | MB_DEFBUTTON2) == IDOK;
}

bool CopyToHardDisk(const ActionContext& c, FileList& files)
{
    ChangeToCdRoot(c.cdRoot);
    // The folder also names the destination: it must not lead elsewhere.
    CatalogFolder folder = ReadCatalogFolder(c.program.Folder);
    if (folder.fault != FolderFault::None) {
        TellCopy(c, OwnText(IDS_FOLDER_NOT_PLAIN, {c.program.Folder}));
        return false;
    }
    // A copy the register could not give back would be unknown after a restart.
    if (!IsStorableProfileSection(c.document.CatalogTitle)) {
        TellCopy(c, OwnText(IDS_TITLE_NOT_STORABLE, {c.document.CatalogTitle}));
        return false;
    }
    if (!IsStorableProfileKey(c.program.Name)) {
        TellCopy(c, OwnText(IDS_NAME_NOT_STORABLE, {c.program.Name}));
        return false;
    }
    return CopyProgramFiles(c, files, DefaultDestination(WindowsDirectory(), folder.plain), SourceFolder(c));
}

bool CopyProgramFiles(const ActionContext& c, FileList& files, const std::string& defaultDestination,
                      const std::string& sourceFolder)
{
    ChangeToCdRoot(c.cdRoot);
    // The dialog takes only a destination the copy may go to.
    CCopyDialog dialog(&c.owner, c.program.Name, defaultDestination, c.program.SizeBytes, c.document.CatalogTitle);
    if (dialog.DoModal() != IDOK)
        return false;
    std::string destination = dialog.m_destination;

    std::string source = c.cdRoot + "\\" + sourceFolder;
    CdTry read = ReadCdSource(c, source, files);
    if (read != CdTry::Succeeded) {
        if (read == CdTry::FailedWithCdIn)
            TellCopy(c, OwnText(IDS_SOURCE_UNREADABLE, {source}));
        return false;
    }
    // A link in the destination could take the copy's files, and later its
    // delete, into a folder that is not the copy's.
    std::string throughLink = FirstTargetThroughLink(files, source, destination);
    if (!throughLink.empty()) {
        TellCopy(c, OwnText(IDS_TARGET_THROUGH_LINK, {throughLink, destination}));
        return false;
    }
    // Nothing is written before the user has said yes to every replacement.
    if (!MayReplace(c, ExistingTargets(files, source, destination), destination))
        return false;

    // Every step is noted before it is taken, so that a crash loses nothing.
    CJournal journal;
    std::string before = ReadInstalledFolder(c.document.CatalogTitle, c.program.Name);
    std::vector<JournalFields> begun = {CopyBegunLine(c.document.CatalogTitle, c.program.Name, destination),
                                        RegisterBeforeLine(before)};
    if (IsLink(WithoutTrailingBackslash(destination)))
        begun.push_back(FolderIsLinkLine());
    if (!BeginJournal(c, journal, begun, destination, TellCopy))
        return false;
    // The Start-menu entry is a step of the copy, and goes with it.
    std::string shortcut, noEntry;
    bool entryMade = dialog.m_addToStartMenu && AddStartMenuEntry(c, source, destination, journal, shortcut, noEntry);
    CopyOutcome outcome;
    {
        CWaitCursor wait;
        CProgressDialog progress(
            &c.owner, OwnText(IDS_COPYING, {c.program.Name}), files.Count(), files.TotalBytes(), true,
            [&](WorkProgress& sink) { outcome = CopyTree(files, source, destination, sink, &journal); });
        progress.DoModal();
    }
    ChangeToCdRoot(c.cdRoot);
    if (outcome.status != CopyOutcome::Done && entryMade)
        RemoveStartMenuEntry(shortcut, destination);
    // A copy that could not be taken back whole is the next start's to finish.
    if (outcome.status != CopyOutcome::Done && outcome.takenBack)
        journal.Finish();
    switch (outcome.status) {
    case CopyOutcome::Cancelled:
        TellCopy(c, OwnText(IDS_COPY_CANCELLED, {c.program.Name}) + PutBackText(outcome));
        return false;
    case CopyOutcome::Failed:
        if (outcome.takenBack && outcome.notPutBack.empty() && !outcome.unexpected && !outcome.notesFailed) {
            CdAnswer cd = AskForCdLostByCopy(c);  // the copy was taken back whole; Retry starts it anew
            if (cd == CdAnswer::BackAgain)
                return CopyProgramFiles(c, files, destination, sourceFolder);
            if (cd == CdAnswer::Cancelled)
                return false;
        }
        if (outcome.unexpected || outcome.destination.empty())
            TellCopy(c, OwnText(IDS_COPY_UNEXPECTED, {c.program.Name}) + PutBackText(outcome));
        else if (outcome.notesFailed)
            TellCopy(c, OwnText(IDS_JOURNAL_FAILED_DURING, {journal.Path(), SystemErrorText(outcome.error)}) +
                            PutBackText(outcome));
        else if (!outcome.failedFolder.empty())
            TellCopy(c, OwnText(IDS_FOLDER_NOT_MADE, {outcome.failedFolder, SystemErrorText(outcome.error)}) +
                            PutBackText(outcome));
        else
            TellCopy(c, OwnText(IDS_COPY_FAILED, {outcome.failedFile, SystemErrorText(outcome.error)}) +
                            PutBackText(outcome));
        return false;
    case CopyOutcome::Done:
        break;
    }

    // A copy the register does not hold would be unknown after a restart:
    // it is taken back.
    if (!WriteInstalledFolder(c.document.CatalogTitle, c.program.Name, destination)) {
        DWORD error = ::GetLastError();  // before anything else can change it
        TakeBack(outcome, &journal);
        if (entryMade)
            RemoveStartMenuEntry(shortcut, destination);
        journal.Finish();
        TellCopy(c, OwnText(IDS_COPY_UNRECORDED, {RegisterFilePath(), SystemErrorText(error)}) + PutBackText(outcome));
        return false;
    }
    journal.Note(RecordedLine());
    DropSetAside(outcome);
    journal.Finish();
    c.program.InstalledFolder = destination;
    std::string copied = LoadMessage(IDS_COPY_TO_HARD_DISK);
    std::string report = c.program.Name + copied + destination;
    if (dialog.m_addToStartMenu && !entryMade)
        report += OwnText(IDS_NO_START_MENU_ENTRY, {noEntry});
    c.owner.MessageBox(report, copied, MB_OK);
    return true;
}

namespace {

// Why the register's folder is one no copy may be, as a sentence; empty when
// it may be deleted from.
std::string RefusedCopyFolder(const std::string& folder)
{
    FolderReading reading;
    std::string reason;
    switch (CheckFolder(folder, std::string::npos, &reading)) {
    case DestinationFault::DriveRoot:
        reason = LoadOwnText(IDS_REASON_ROOT);
        break;
    case DestinationFault::WindowsFolder:
        reason = LoadOwnText(IDS_REASON_WINDOWS);
        break;
    case DestinationFault::NotFullPath:
    case DestinationFault::DevicePath:
        return LoadOwnText(IDS_REASON_NOT_FULL);
    case DestinationFault::Stream:
        return LoadOwnText(IDS_REASON_STREAM);
    case DestinationFault::ThisComputersShare:
        return LoadOwnText(IDS_REASON_THIS_COMPUTERS_SHARE);
    case DestinationFault::TooLong:
    case DestinationFault::None:
        return std::string();
    }
    // D:\WINDOWS\GAME, with D: a second letter for C:, names C:\windows\GAME.
    return SpeltOtherwise(reading) ? OwnText(IDS_FOLDER_IS, {folder, reading.real}) + " " + reason : reason;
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
        std::string source = c.cdRoot + "\\" + SourceFolder(c.document, program);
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

}  // namespace

bool DeleteCopy(const ActionContext& c, FileList& files)
{
    ChangeToCdRoot(c.cdRoot);
    // Another program may have deleted or moved the copy since the screen
    // was shown: the register says where it is now.
    std::string folder =
        ReadInstalledFolderNow(c.document.CatalogTitle, c.program.Name).value_or(c.program.InstalledFolder);
    c.program.InstalledFolder = folder;
    if (!NamesHardDiskCopy(folder)) {
        TellDelete(c, OwnText(IDS_DELETE_GONE, {c.program.Name}));
        return true;
    }
    std::string refused = RefusedCopyFolder(folder);
    if (!refused.empty()) {
        std::string question = OwnText(IDS_DELETE_REFUSED, {folder, c.program.Name, refused});
        if (c.owner.MessageBox(question, LoadMessage(IDS_DELETE_FROM_HARD_DISK), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return false;
        if (!WriteInstalledFolder(c.document.CatalogTitle, c.program.Name, std::string())) {
            DWORD error = ::GetLastError();
            TellDelete(c, OwnText(IDS_DELETE_UNRECORDED, {RegisterFilePath(), SystemErrorText(error)}));
            return false;
        }
        c.program.InstalledFolder.clear();
        return true;
    }
    if (!CdSourceReadableForDelete(c, c.cdRoot + "\\" + SourceFolder(c)) || !ConfirmDelete(c, folder))
        return false;
    return DeleteFromHardDisk(c, files);
}

bool DeleteFromHardDisk(const ActionContext& c, FileList& files)
{
    ChangeToCdRoot(c.cdRoot);
    std::string source = c.cdRoot + "\\" + SourceFolder(c);
    files.Clear();
    // The CD's tree tells which files the copy brought; without it nothing
    // can be told apart from the user's own files.
    if (!CollectFiles(files, source)) {
        TellDelete(c, OwnText(IDS_DELETE_WITHOUT_CD, {source, c.program.InstalledFolder}));
        return false;
    }
    FolderReading folder = ReadFolder(c.program.InstalledFolder);
    std::string top = folder.full.empty() ? c.program.InstalledFolder : folder.full;
    DeletePlan plan = PlanDelete(files, source.size(), top, WindowsDirectory(), c.program.Folder);
    OtherCopies others(c, top);
    DeleteSorting sorting =
        SortDelete(plan, top, [&](const std::string& path) { return others.Holder(path) != nullptr; });

    // The plan is noted whole before the first file goes.
    std::vector<JournalFields> notes = {DeleteBegunLine(c.document.CatalogTitle, c.program.Name, top)};
    if (IsLink(top))
        notes.push_back(FolderIsLinkLine());
    for (size_t i = 0; i < sorting.Remove.Files.size(); ++i)
        notes.push_back(PlannedFileLine(sorting.Remove.Files[i], sorting.Remove.FromCd[i].SizeBytes,
                                        sorting.Remove.FromCd[i].LastWrite));
    for (const std::string& empty : sorting.Remove.Folders)
        notes.push_back(PlannedFolderLine(empty));
    // The entry goes once the files have: a register that cannot be written
    // now would keep it for a copy that is gone.
    if (!RegisterIsWritable()) {
        DWORD error = ::GetLastError();
        TellDelete(c, OwnText(IDS_DELETE_UNRECORDED, {RegisterFilePath(), SystemErrorText(error)}));
        return false;
    }
    // The Start-menu entry goes with the files, while it still starts the copy.
    std::string shortcut = StartMenuEntryOf(c.document.CatalogTitle, c.program.Name);
    if (!shortcut.empty() && ::GetFileAttributesA(shortcut.c_str()) != INVALID_FILE_ATTRIBUTES)
        notes.push_back(ShortcutLine(shortcut));
    CJournal journal;
    if (!BeginJournal(c, journal, notes, top, TellDelete))
        return false;
    std::vector<FileNotDeleted> stayed;
    {
        CWaitCursor wait;
        CProgressDialog progress(&c.owner, OwnText(IDS_DELETING, {c.program.Name}), sorting.Remove.Files.size(), 0,
                                 false, [&](WorkProgress& sink) { stayed = DeleteTree(sorting.Remove, sink); });
        progress.DoModal();
    }
    ChangeToCdRoot(c.cdRoot);
    // A file that stayed keeps the entry, so that Delete can reach it again;
    // the entry goes only once the copy's files have.
    bool cleared = false;
    DWORD registerError = 0;
    EntryRemoval entry = EntryRemoval::NotThere;
    if (stayed.empty()) {
        entry = RemoveStartMenuEntry(shortcut, top);
        cleared = WriteInstalledFolder(c.document.CatalogTitle, c.program.Name, std::string());
        registerError = cleared ? 0 : ::GetLastError();
    }
    journal.Finish();
    if (cleared)
        c.program.InstalledFolder.clear();

    std::string report = c.program.Name + LoadMessage(IDS_FINISHED_DELETING);
    if (!stayed.empty()) {
        report = OwnText(IDS_DELETE_NOT_DELETED,
                      {c.program.Name, NamedFiles(FilesWithReasons(stayed), std::string(), kNamedKept)});
    } else if (!cleared) {
        report = OwnText(IDS_DELETE_UNRECORDED_AFTER, {RegisterFilePath(), SystemErrorText(registerError)});
    }
    if (!sorting.Changed.empty())
        report += OwnText(IDS_KEPT_CHANGED,
                       {std::to_string(sorting.Changed.size()), NamedFiles(sorting.Changed, top, kNamedKept)});
    if (!sorting.OtherCopy.empty()) {
        const RecordedCopy* holder = others.Holder(sorting.OtherCopy.front());
        report += OwnText(IDS_KEPT_OTHER_COPY, {std::to_string(sorting.OtherCopy.size()), holder->ProgramName,
                                             holder->Folder});
    }
    if (entry == EntryRemoval::Changed)
        report += OwnText(IDS_START_MENU_KEPT, {shortcut});
    while (!report.empty() && report.back() == '\n')
        report.pop_back();
    c.owner.MessageBox(report, LoadMessage(IDS_DELETE_FROM_HARD_DISK), cleared ? MB_OK : MB_OK | MB_ICONEXCLAMATION);
    return cleared;
}
