#include "copies/Recovery.h"

#include <windows.h>

#include "actions/CommandLines.h"
#include "catalog/Register.h"
#include "copies/CopyPlan.h"
#include "copies/Journal.h"
#include "copies/JournalText.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

// The most a journal can hold: a delete of a very large tree.
constexpr DWORD kMostJournalBytes = 64u << 20;

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool SameFolder(const std::string& a, const std::string& b)
{
    return NamesHardDiskCopy(a) && JournalKey(ComparableFolder(a)) == JournalKey(ComparableFolder(b));
}

// Whether the register holds the journal's folder for the program now.
bool Recorded(const JournalContents& journal)
{
    return SameFolder(ReadInstalledFolder(journal.CatalogTitle, journal.ProgramName), journal.Folder);
}

// Whether the copy a journal notes was recorded: it says so, or the register
// names its folder, which it did not before the copy began (a crash can come
// between the register's write and the note of it).
bool CopyRecorded(const JournalContents& journal)
{
    return journal.RecordedNoted || (Recorded(journal) && !SameFolder(journal.Before, journal.Folder));
}

void FinishCopy(const JournalContents& journal, RecoveredWork& done)
{
    if (CopyRecorded(journal)) {
        // The copy stands: what it set aside goes, unless its place is empty.
        done.kind = RecoveredWork::CopyFinished;
        for (const JournalSetAside& kept : journal.SetAside) {
            if (!Exists(kept.Aside))
                continue;
            if (Exists(kept.Target))
                RemoveCopiedFile(kept.Aside);
            else
                ::MoveFileA(kept.Aside.c_str(), kept.Target.c_str());
        }
        return;
    }
    // Taken back as the copy itself would have: from what the journal says
    // it had made and set aside.
    done.kind = RecoveredWork::CopyTakenBack;
    auto mine = [&](const std::string& file) { return !journal.NotMine.count(JournalKey(file)); };
    CopyOutcome copy;
    copy.destination = journal.Folder;
    copy.madeFolders = journal.MadeFolders;
    for (const std::string& file : journal.NewFiles)
        if (mine(file))
            copy.newFiles.push_back(file);
    // Without the file under its other name the move never happened, or was
    // undone: the target is the user's own.
    for (const JournalSetAside& kept : journal.SetAside)
        if (Exists(kept.Aside))
            copy.replaced.push_back({kept.Target, kept.Aside, mine(kept.Target)});
    TakeBack(copy);
    done.putBack = copy.replaced.size() - copy.notPutBack.size();
    done.notPutBack = copy.notPutBack;
}

void FinishDelete(const JournalContents& journal, RecoveredWork& done)
{
    done.kind = RecoveredWork::DeleteFinished;
    // The delete's own sorting, again: a file changed since, or reached
    // through a link, stays.
    DeletePlan plan;
    for (const JournalFile& file : journal.Files) {
        if (file.SizeBytes > UINT32_MAX)
            continue;  // no CD file is that large
        plan.Files.push_back(file.Path);
        plan.FromCd.push_back({std::string(), std::string(), static_cast<uint32_t>(file.SizeBytes), file.LastWrite});
    }
    plan.Folders = journal.Folders;
    NoProgress quiet;
    DeleteTree(SortDelete(plan, journal.Folder, [](const std::string&) { return false; }).Remove, quiet);
    if (Recorded(journal))
        WriteInstalledFolder(journal.CatalogTitle, journal.ProgramName, std::string());
}

// The journal's text, read while this program holds it so that no other
// start works on it too; false when it cannot be read whole.
bool ReadHeldJournal(HANDLE file, std::string& text)
{
    DWORD size = ::GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE || size > kMostJournalBytes)
        return false;
    text.assign(size, '\0');
    DWORD read = 0;
    if (size && (!::ReadFile(file, &text[0], size, &read, nullptr) || read != size))
        return false;
    return true;
}

}  // namespace

std::vector<RecoveredWork> RecoverInterruptedWork()
{
    std::vector<RecoveredWork> recovered;
    for (const std::string& path : JournalFiles()) {
        // A running program holds its journal open for writing, shared for
        // reading only: asking for writing too fails while it runs.
        HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        std::string text;
        bool read = ReadHeldJournal(file, text);
        JournalContents journal = ReadJournal(text);
        if (read && journal.kind != JournalContents::Unknown) {
            RecoveredWork done;
            done.CatalogTitle = journal.CatalogTitle;
            done.ProgramName = journal.ProgramName;
            done.Folder = journal.Folder;
            if (journal.kind == JournalContents::Copy)
                FinishCopy(journal, done);
            else
                FinishDelete(journal, done);
            recovered.push_back(done);
        }
        ::CloseHandle(file);
        // A journal that says nothing whole was cut short before its work began.
        if (read)
            ::DeleteFileA(path.c_str());
    }
    return recovered;
}

std::string RecoveryText(const std::vector<RecoveredWork>& work)
{
    std::string text;
    for (const RecoveredWork& done : work) {
        std::vector<std::string> values = {done.ProgramName, done.CatalogTitle, done.Folder,
                                           std::to_string(done.putBack)};
        UINT id = done.kind == RecoveredWork::CopyTakenBack    ? IDS_RECOVERED_COPY
                  : done.kind == RecoveredWork::CopyFinished ? IDS_RECOVERED_RECORDED_COPY
                                                             : IDS_RECOVERED_DELETE;
        std::string part = FillIn(LoadOwnText(id), values);
        if (!done.notPutBack.empty()) {
            std::string kept;
            for (const SetAside& file : done.notPutBack)
                kept += (kept.empty() ? "" : ", ") + FillIn(LoadOwnText(IDS_KEPT_AS), {file.target, file.aside});
            part += FillIn(LoadOwnText(IDS_NOT_PUT_BACK), {kept});
        }
        text += (text.empty() ? "" : "\n\n") + part;
    }
    return text;
}
