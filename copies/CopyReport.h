#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "catalog/Register.h"
#include "copies/CopyPlan.h"
#include "copies/JournalText.h"
#include "copies/WorkResults.h"

// What the Copy command's boxes say and what its journals note, made from
// what the checks found and the work did. Nothing here asks the disk, the
// register or a window, so that every case can be read on the host.

// Where the texts come from: the string table in the program
// (ProgramTexts, in ReportText.h); in the tests, a stand-in that shows each
// id with its values.
struct ReportTexts {
    std::function<std::string(unsigned id, const std::vector<std::string>& values)> own;  // filled in
    std::function<std::string(unsigned number)> message;   // a text of the message block
    std::function<std::string(unsigned long error)> reason;  // the system's, for an error number
};

// The first `shown` of `files`, below `folder` (all of each path where it
// is empty), one a line, and how many more.
std::string NamedFiles(const std::vector<std::string>& files, const std::string& folder, size_t shown,
                       const ReportTexts& texts);
// Each file that a delete could not remove, with the system's reason.
std::vector<std::string> FilesWithReasons(const std::vector<FileNotDeleted>& files, const ReportTexts& texts);
// The sentence that names the replaced files still under their other
// names; empty when there are none.
std::string NotPutBackText(const std::vector<SetAside>& files, const ReportTexts& texts);
// What became of the files a taken-back copy had replaced: how many are
// back, and which are not.
std::string PutBackText(const CopyOutcome& copy, const ReportTexts& texts);

// Why the program may not be copied at all, before the dialog: its folder
// field would lead the copy elsewhere, or the register could not give its
// title or its name back after a restart. Empty when it may.
std::string CopyRefusedText(const std::string& folderField, const std::string& catalogTitle,
                            const std::string& programName, const ReportTexts& texts);

// The question before a copy replaces the `existing` files of
// `destination`, naming the first few.
std::string ReplaceQuestionText(const std::vector<std::string>& existing, const std::string& destination,
                                const std::string& programName, const ReportTexts& texts);

// The journal's first lines of a copy: what it is, where to, and the
// register's value before it, which a take-back after a crash restores.
std::vector<JournalFields> CopyBegunLines(const std::string& catalogTitle, const std::string& programName,
                                          const std::string& destination, const std::string& registerBefore,
                                          bool destinationIsLink);

// Whether a failed copy may have failed for a CD taken out, so that it can
// start anew once the CD is back: it was taken back whole, and nothing but
// a file it could not read or write stopped it.
bool MayRetryWithCd(const CopyOutcome& copy);

// The report of a copy that was cancelled or failed: what stopped it, and
// what became of the files it had replaced. `journalPath` is named when the
// journal could not be written.
std::string CopyNotDoneText(const CopyOutcome& copy, const std::string& programName, const std::string& journalPath,
                            const ReportTexts& texts);
// The report of a copy taken back because the register could not hold it.
std::string CopyUnrecordedText(const CopyOutcome& copy, const std::string& registerPath, unsigned long error,
                               const ReportTexts& texts);
// The report of a copy recorded in `destination`, and why the Start-menu
// entry is missing when one was asked for and not made.
std::string CopiedText(const std::string& programName, const std::string& destination, bool entryMissing,
                       const std::string& whyNoEntry, const ReportTexts& texts);

// Why a register folder is one no copy may be, and so no delete may remove
// from: a sentence, or empty when it may be deleted from. `realFolder`,
// when not empty, is the folder it names by another spelling.
std::string RefusedCopyFolderText(DestinationFault fault, const std::string& folder, const std::string& realFolder,
                                  const ReportTexts& texts);

// The journal of a delete: what it is, and its plan, noted whole before the
// first file goes: the files to remove with their figures from the CD, the
// folders to try, and the Start-menu entry (`shortcut`, none when empty).
std::vector<JournalFields> DeletePlanLines(const std::string& catalogTitle, const std::string& programName,
                                           const std::string& top, bool topIsLink, const DeletePlan& remove,
                                           const std::string& shortcut);

// What a delete did, as its report tells it.
struct DeleteDone {
    std::string programName;
    std::string folder;                  // the copy's: the changed files are named below it
    std::vector<FileNotDeleted> stayed;  // the copy's files that could not be deleted
    bool cleared = false;                // the register names the copy no more
    std::string registerPath;            // where it could not be cleared, and why
    unsigned long registerError = 0;
    std::vector<std::string> changed;    // kept: changed since the copy
    size_t otherCopyFiles = 0;           // kept: another copy's, the first of which is
    RecordedCopy otherCopy;
    bool startMenuKept = false;          // the Start-menu entry stays, changed since the copy
    std::string shortcut;
};
std::string DeletedText(const DeleteDone& done, const ReportTexts& texts);
