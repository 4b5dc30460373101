#include "copies/Recovery.h"

#include <windows.h>

#include <set>

#include "catalog/Register.h"
#include "copies/CopyPlan.h"
#include "copies/FolderRule.h"
#include "copies/Journal.h"
#include "copies/JournalText.h"
#include "copies/ReportText.h"
#include "copies/StartMenu.h"
#include "framework/FileSystem.h"
#include "paths/Paths.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

// How many names of a list the box shows.
constexpr size_t kNamesShown = 5;

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A path as the system opens it, for acting on and comparing by name with
// the work's folder, in whose spelling the work wrote it; empty when it
// names no place on a drive or share. Cheap: a journal names many paths.
std::string FullForm(const std::string& path)
{
    std::string full = ReadFolderByName(path).full;
    return IsFullPath(full) ? ComparableFolder(full) : std::string();
}

// The Start-menu entries of a journal that its work could have made: its
// CD's and program's own; any other path is left alone.
std::vector<std::string> AdmittedShortcuts(const JournalContents& journal, RecoveredWork& done)
{
    std::vector<std::string> admitted;
    for (const std::string& noted : journal.Shortcuts) {
        std::string full = AdmittedShortcut(noted, journal.CatalogTitle, journal.ProgramName);
        if (full.empty())
            done.leftAlone.push_back(noted);
        else
            admitted.push_back(full);
    }
    return admitted;
}

bool SameFolder(const std::string& a, const std::string& b)
{
    return NamesHardDiskCopy(a) && PathKey(ComparableFolder(a)) == PathKey(ComparableFolder(b));
}

// The folder a journal's work was about, and what in it that work could
// have made: nothing outside it, nothing behind a link below it.
class WorkFolder {
public:
    explicit WorkFolder(const std::string& folder)
    {
        if (CheckFolder(folder, std::string::npos) == DestinationFault::None)
            m_full = FullForm(folder);
    }

    // Whether the folder is one a copy may be at all.
    bool Passes() const { return !m_full.empty(); }
    const std::string& Full() const { return m_full; }

    // A file of the work, in its full form; empty when no work in the
    // folder could have made it.
    std::string File(const std::string& path) const
    {
        std::string full = FullForm(path);
        if (full.empty() || !IsWithinFolder(full, m_full) || PathKey(full) == PathKey(m_full) ||
            PassesThroughLink(m_full, full))
            return std::string();
        return full;
    }

    // A folder of the work: the folder, one inside it, or one above it that
    // a copy may have made on its way there (never a drive's root or the
    // Windows directory); empty for any other.
    std::string Folder(const std::string& path) const
    {
        std::string full = FullForm(path);
        if (full.empty())
            return std::string();
        if (IsWithinFolder(full, m_full))
            return PassesThroughLink(m_full, full) ? std::string() : full;
        bool above = IsWithinFolder(m_full, full) && !IsProtectedFolder(full, WindowsDirectory()) && !IsLink(full);
        return above ? full : std::string();
    }

private:
    std::string m_full;
};

// Passes the notes of a take-back on to the journal, and remembers which
// files it put back.
class PutBackNotes : public WorkNotes {
public:
    explicit PutBackNotes(CJournal& journal) : m_journal(journal) {}
    bool Note(const std::vector<std::string>& fields) override
    {
        if (fields.size() == 2)
            m_putBack.insert(PathKey(fields[1]));
        return m_journal.Note(fields);
    }
    bool Noted(const std::string& target) const { return m_putBack.count(PathKey(target)) > 0; }

private:
    CJournal& m_journal;
    std::set<std::string> m_putBack;
};

// Whether the copy a journal notes was recorded: it says so, or the register
// names its folder, which it did not before the copy began (a crash can come
// between the register's write and the note of it).
bool CopyRecorded(const JournalContents& journal)
{
    bool recorded = SameFolder(ReadInstalledFolder(journal.CatalogTitle, journal.ProgramName), journal.Folder);
    return journal.RecordedNoted || (recorded && !SameFolder(journal.Before, journal.Folder));
}

void FinishCopy(const JournalContents& journal, const WorkFolder& folder, CJournal& file, RecoveredWork& done)
{
    // What of the journal its work could have made; the rest is left alone.
    std::set<std::string> notMine, putBackBefore;
    for (const std::string& key : journal.NotMine)
        notMine.insert(PathKey(FullForm(key)));
    for (const std::string& key : journal.PutBack)
        putBackBefore.insert(PathKey(FullForm(key)));
    auto mine = [&](const std::string& full) { return !notMine.count(PathKey(full)); };
    std::vector<JournalSetAside> setAside;
    for (const JournalSetAside& kept : journal.SetAside) {
        std::string target = folder.File(kept.Target), aside = folder.File(kept.Aside);
        if (!target.empty() && !aside.empty() && IsSetAsideNameOf(aside, target))
            setAside.push_back({target, aside});
        else
            done.leftAlone.push_back(kept.Aside);
    }
    std::vector<std::string> newFiles, madeFolders;
    for (const std::string& made : journal.NewFiles) {
        std::string full = folder.File(made);
        if (full.empty())
            done.leftAlone.push_back(made);
        else if (mine(full))
            newFiles.push_back(full);
    }
    for (const std::string& made : journal.MadeFolders) {
        std::string full = folder.Folder(made);
        if (full.empty())
            done.leftAlone.push_back(made);
        else
            madeFolders.push_back(full);
    }

    std::vector<std::string> shortcuts = AdmittedShortcuts(journal, done);

    bool recorded = CopyRecorded(journal);
    done.kind = recorded ? RecoveredWork::Kind::CopyFinished : RecoveredWork::Kind::CopyTakenBack;
    PutBackNotes notes(file);
    if (journal.Recovered) {
        // An earlier start did the work and was stopped before its box was
        // seen: only the box is still to come.
    } else if (recorded) {
        // The copy stands: what it set aside goes, unless its place is empty.
        for (const JournalSetAside& kept : setAside) {
            if (!Exists(kept.Aside))
                continue;
            if (Exists(kept.Target))
                RemoveCopiedFile(kept.Aside);
            else
                ::MoveFileA(kept.Aside.c_str(), kept.Target.c_str());
        }
    } else {
        // Taken back as the copy itself would have: from what the journal
        // says it had made and set aside. An entry that no longer starts
        // the copy is the user's now.
        for (const std::string& shortcut : shortcuts)
            RemoveStartMenuEntry(shortcut, folder.Full());
        CopyOutcome copy;
        copy.destination = folder.Full();
        copy.madeFolders = madeFolders;
        copy.newFiles = newFiles;
        // Without the file under its other name the move never happened, or
        // was undone: the target is the user's own.
        for (const JournalSetAside& kept : setAside)
            if (Exists(kept.Aside))
                copy.replaced.push_back({kept.Target, kept.Aside, mine(kept.Target)});
        TakeBack(copy, &notes);
    }
    if (recorded)
        return;
    // Counted over every start that worked on it: what is back, and what
    // is still under its other name.
    for (const JournalSetAside& kept : setAside) {
        if (Exists(kept.Aside))
            done.notPutBack.push_back({kept.Target, kept.Aside});
        else if (putBackBefore.count(PathKey(kept.Target)) || notes.Noted(kept.Target))
            ++done.putBack;
    }
}

void FinishDelete(const JournalContents& journal, const WorkFolder& folder, RecoveredWork& done)
{
    // The delete's own sorting, again: a file changed since, or reached
    // through a link, stays. Doing it twice takes nothing more.
    DeletePlan plan;
    for (const JournalFile& file : journal.Files) {
        std::string full = folder.File(file.Path);
        if (full.empty() || file.SizeBytes > UINT32_MAX) {  // no CD file is that large
            done.leftAlone.push_back(file.Path);
            continue;
        }
        plan.Files.push_back(full);
        plan.FromCd.push_back({std::string(), std::string(), static_cast<uint32_t>(file.SizeBytes), file.LastWrite});
    }
    for (const std::string& empty : journal.Folders) {
        std::string full = folder.Folder(empty);
        if (full.empty())
            done.leftAlone.push_back(empty);
        else
            plan.Folders.push_back(full);
    }
    std::vector<std::string> shortcuts = AdmittedShortcuts(journal, done);
    NoProgress quiet;
    done.notDeleted =
        DeleteTree(SortDelete(plan, folder.Full(), [](const std::string&) { return false; }).Remove, quiet);
    if (!done.notDeleted.empty()) {
        done.kind = RecoveredWork::Kind::DeleteUnfinished;
        return;
    }
    for (const std::string& shortcut : shortcuts)
        RemoveStartMenuEntry(shortcut, folder.Full());
    done.kind = RecoveredWork::Kind::DeleteFinished;
    if (SameFolder(ReadInstalledFolder(journal.CatalogTitle, journal.ProgramName), journal.Folder))
        WriteInstalledFolder(journal.CatalogTitle, journal.ProgramName, std::string());
}

// The set-aside files (*.KEEP, *.KEEP2, ...) in a folder that passes the
// folder rule, first ones first.
std::vector<std::string> SetAsideFilesIn(const WorkFolder& folder)
{
    std::vector<std::string> found;
    if (!folder.Passes() || IsLink(folder.Full()))
        return found;
    FileList files;
    CollectFiles(files, folder.Full());
    for (const FileListEntry& entry : files.Entries()) {
        std::string name = PathKey(entry.Name);
        size_t keep = name.rfind(".keep");
        if (keep != std::string::npos && keep > 0 &&
            IsSetAsideNameOf(JoinPath(entry.Folder, entry.Name), JoinPath(entry.Folder, entry.Name.substr(0, keep))))
            found.push_back(JoinPath(entry.Folder, entry.Name));
    }
    return found;
}

bool KeepsJournal(const RecoveredWork& done)
{
    return done.kind == RecoveredWork::Kind::JournalKept || done.unreadLines > 0 || !done.leftAlone.empty();
}

void Keep(RecoveredWork& done, RecoveredWork::KeptBecause because, const WorkFolder& folder)
{
    done.kind = RecoveredWork::Kind::JournalKept;
    done.keptBecause = because;
    done.keepFiles = SetAsideFilesIn(folder);
}

// The first names of a list, one a line, and how many more.
std::string Names(const std::vector<std::string>& names)
{
    std::string text = NamedFiles(names, std::string(), kNamesShown, ProgramTexts());
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string KeptText(const RecoveredWork& done)
{
    UINT because = done.keptBecause == RecoveredWork::KeptBecause::Unreadable    ? IDS_KEPT_UNREADABLE
                   : done.keptBecause == RecoveredWork::KeptBecause::UnknownKind ? IDS_KEPT_UNKNOWN
                   : done.keptBecause == RecoveredWork::KeptBecause::FolderRefused ? IDS_KEPT_FOLDER_REFUSED
                                                                                   : IDS_KEPT_FOLDER_LINK;
    std::string text = OwnText(IDS_JOURNAL_KEPT, {done.journal, OwnText(because, {done.folder}), done.keptAs});
    if (!done.programName.empty() || !done.folder.empty())
        text += OwnText(done.copy ? IDS_JOURNAL_KEPT_COPY : IDS_JOURNAL_KEPT_DELETE,
                     {done.programName, done.catalogTitle, done.folder});
    if (!done.keepFiles.empty())
        text += OwnText(IDS_KEEP_FILES_THERE, {Names(done.keepFiles)});
    return text;
}

std::string WorkText(const RecoveredWork& done)
{
    std::vector<std::string> values = {done.programName, done.catalogTitle, done.folder, std::to_string(done.putBack)};
    std::string text;
    switch (done.kind) {
    case RecoveredWork::Kind::CopyTakenBack:
        text = OwnText(done.putBack ? IDS_RECOVERED_COPY : IDS_RECOVERED_COPY_NOTHING_REPLACED, values);
        break;
    case RecoveredWork::Kind::CopyFinished:
        text = OwnText(IDS_RECOVERED_RECORDED_COPY, values);
        break;
    case RecoveredWork::Kind::DeleteFinished:
        text = OwnText(IDS_RECOVERED_DELETE, values);
        break;
    case RecoveredWork::Kind::DeleteUnfinished: {
        values[3] = Names(FilesWithReasons(done.notDeleted, ProgramTexts()));
        text = OwnText(IDS_RECOVERED_DELETE_UNFINISHED, values);
        break;
    }
    case RecoveredWork::Kind::JournalKept:
        return KeptText(done);
    }
    text += NotPutBackText(done.notPutBack, ProgramTexts());
    if (!done.leftAlone.empty())
        text += OwnText(IDS_RECOVERY_LEFT_ALONE, {Names(done.leftAlone)});
    if (done.unreadLines)
        text += OwnText(IDS_RECOVERY_UNREAD_LINES, {std::to_string(done.unreadLines), done.keptAs});
    return text;
}

}  // namespace

std::vector<RecoveredWork> RecoverInterruptedWork()
{
    std::vector<RecoveredWork> recovered;
    for (const std::string& path : JournalFiles()) {
        CJournal journal;
        std::string text;
        CJournal::Taking taking = journal.TakeOver(path, text);
        if (taking == CJournal::Taking::Held)
            continue;  // its work runs in another program
        RecoveredWork done;
        done.journal = path;
        done.keptAs = KeptJournalName(path);
        if (taking == CJournal::Taking::Unreadable) {
            Keep(done, RecoveredWork::KeptBecause::Unreadable, WorkFolder(std::string()));
            recovered.push_back(done);
            continue;
        }
        // A journal without one whole line was cut short before its work began.
        if (JournalLines(text).empty()) {
            journal.Finish();
            continue;
        }
        JournalContents contents = ReadJournal(text);
        done.catalogTitle = contents.CatalogTitle;
        done.programName = contents.ProgramName;
        done.folder = contents.Folder;
        done.copy = contents.seemsToBe != JournalContents::Delete;
        done.unreadLines = contents.UnreadLines;
        WorkFolder folder(contents.Folder);
        if (contents.kind == JournalContents::Unknown)
            Keep(done, RecoveredWork::KeptBecause::UnknownKind, folder);
        else if (!folder.Passes())
            Keep(done, RecoveredWork::KeptBecause::FolderRefused, folder);
        else if (!contents.FolderWasLink && IsLink(folder.Full()))
            Keep(done, RecoveredWork::KeptBecause::FolderBecameLink, WorkFolder(std::string()));
        else if (contents.kind == JournalContents::Copy)
            FinishCopy(contents, folder, journal, done);
        else
            FinishDelete(contents, folder, done);
        if (done.kind != RecoveredWork::Kind::JournalKept && !contents.Recovered)
            journal.Note(RecoveredLine());
        recovered.push_back(done);
    }
    return recovered;
}

void ForgetRecoveredWork(const std::vector<RecoveredWork>& work)
{
    for (const RecoveredWork& done : work) {
        if (!KeepsJournal(done)) {
            ::DeleteFileA(done.journal.c_str());
        } else if (!::MoveFileA(done.journal.c_str(), done.keptAs.c_str())) {
            // Its name was taken meanwhile: the next free one.
            ::MoveFileA(done.journal.c_str(), KeptJournalName(done.journal).c_str());
        }
    }
}

std::string RecoveryText(const std::vector<RecoveredWork>& work)
{
    std::string text;
    for (const RecoveredWork& done : work)
        text += (text.empty() ? "" : "\n\n") + WorkText(done);
    return text;
}
