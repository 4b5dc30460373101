#include "copies/CopyReport.h"

#include "catalog/ProfileKeys.h"
#include "resources/resource.h"

namespace {

// How many of the files a copy would replace its question names, and how
// many of those a delete kept its report names.
constexpr size_t kNamedReplacements = 5;
constexpr size_t kNamedKept = 5;

}  // namespace

std::string NamedFiles(const std::vector<std::string>& files, const std::string& folder, size_t shown,
                       const ReportTexts& texts)
{
    std::string names = FirstNames(files, folder, shown);
    if (files.size() > shown)
        names += texts.own(IDS_MORE_FILES, {std::to_string(files.size() - shown)});
    return names;
}

std::vector<std::string> FilesWithReasons(const std::vector<FileNotDeleted>& files, const ReportTexts& texts)
{
    std::vector<std::string> named;
    for (const FileNotDeleted& file : files)
        named.push_back(texts.own(IDS_FILE_AND_REASON, {file.path, texts.reason(file.error)}));
    return named;
}

std::string NotPutBackText(const std::vector<SetAside>& files, const ReportTexts& texts)
{
    if (files.empty())
        return std::string();
    std::string kept;
    for (const SetAside& file : files)
        kept += (kept.empty() ? "" : ", ") + texts.own(IDS_KEPT_AS, {file.target, file.aside});
    return texts.own(IDS_NOT_PUT_BACK, {kept});
}

std::string PutBackText(const CopyOutcome& copy, const ReportTexts& texts)
{
    std::string text;
    size_t back = copy.replaced.size() - copy.notPutBack.size();
    if (back)
        text += texts.own(IDS_PUT_BACK, {std::to_string(back)});
    return text + NotPutBackText(copy.notPutBack, texts);
}

std::string CopyRefusedText(const std::string& folderField, const std::string& catalogTitle,
                            const std::string& programName, const ReportTexts& texts)
{
    // The folder also names the destination: it must not lead elsewhere.
    if (ReadCatalogFolder(folderField).fault != FolderFault::None)
        return texts.own(IDS_FOLDER_NOT_PLAIN, {folderField});
    // A copy the register could not give back would be unknown after a restart.
    if (!IsStorableProfileSection(catalogTitle))
        return texts.own(IDS_TITLE_NOT_STORABLE, {catalogTitle});
    if (!IsStorableProfileKey(programName))
        return texts.own(IDS_NAME_NOT_STORABLE, {programName});
    return std::string();
}

std::string ReplaceQuestionText(const std::vector<std::string>& existing, const std::string& destination,
                                const std::string& programName, const ReportTexts& texts)
{
    std::string names = NamedFiles(existing, destination, kNamedReplacements, texts);
    return texts.own(IDS_REPLACE_QUESTION, {destination, programName, std::to_string(existing.size()), names});
}

std::vector<JournalFields> CopyBegunLines(const std::string& catalogTitle, const std::string& programName,
                                          const std::string& destination, const std::string& registerBefore,
                                          bool destinationIsLink)
{
    std::vector<JournalFields> lines = {CopyBegunLine(catalogTitle, programName, destination),
                                        RegisterBeforeLine(registerBefore)};
    if (destinationIsLink)
        lines.push_back(FolderIsLinkLine());
    return lines;
}

bool MayRetryWithCd(const CopyOutcome& copy)
{
    return copy.status == CopyOutcome::Failed && copy.takenBack && copy.notPutBack.empty() && !copy.unexpected &&
           !copy.notesFailed;
}

std::string CopyNotDoneText(const CopyOutcome& copy, const std::string& programName, const std::string& journalPath,
                            const ReportTexts& texts)
{
    std::string why;
    if (copy.status == CopyOutcome::Cancelled) {
        why = texts.own(IDS_COPY_CANCELLED, {programName});
    } else if (copy.unexpected || copy.destination.empty()) {
        why = texts.own(IDS_COPY_UNEXPECTED, {programName});
    } else {
        // What the system refused, and its reason: the journal's note, a
        // folder, or else a file.
        unsigned id = copy.notesFailed             ? IDS_JOURNAL_FAILED_DURING
                      : !copy.failedFolder.empty() ? IDS_FOLDER_NOT_MADE
                                                   : IDS_COPY_FAILED;
        const std::string& refused = copy.notesFailed             ? journalPath
                                     : !copy.failedFolder.empty() ? copy.failedFolder
                                                                  : copy.failedFile;
        why = texts.own(id, {refused, texts.reason(copy.error)});
    }
    return why + PutBackText(copy, texts);
}

std::string CopyUnrecordedText(const CopyOutcome& copy, const std::string& registerPath, unsigned long error,
                               const ReportTexts& texts)
{
    return texts.own(IDS_COPY_UNRECORDED, {registerPath, texts.reason(error)}) + PutBackText(copy, texts);
}

std::string CopiedText(const std::string& programName, const std::string& destination, bool entryMissing,
                       const std::string& whyNoEntry, const ReportTexts& texts)
{
    std::string report = programName + texts.message(IDS_COPY_TO_HARD_DISK) + destination;
    if (entryMissing)
        report += texts.own(IDS_NO_START_MENU_ENTRY, {whyNoEntry});
    return report;
}

std::string RefusedCopyFolderText(DestinationFault fault, const std::string& folder, const std::string& realFolder,
                                  const ReportTexts& texts)
{
    std::string reason;
    switch (fault) {
    case DestinationFault::DriveRoot:
        reason = texts.own(IDS_REASON_ROOT, {});
        break;
    case DestinationFault::WindowsFolder:
        reason = texts.own(IDS_REASON_WINDOWS, {});
        break;
    case DestinationFault::NotFullPath:
    case DestinationFault::DevicePath:
        return texts.own(IDS_REASON_NOT_FULL, {});
    case DestinationFault::Stream:
        return texts.own(IDS_REASON_STREAM, {});
    case DestinationFault::ThisComputersShare:
        return texts.own(IDS_REASON_THIS_COMPUTERS_SHARE, {});
    case DestinationFault::TooLong:
    case DestinationFault::None:
        return std::string();
    }
    // D:\WINDOWS\GAME, with D: a second letter for C:, names C:\windows\GAME.
    return realFolder.empty() ? reason : texts.own(IDS_FOLDER_IS, {folder, realFolder}) + " " + reason;
}

std::vector<JournalFields> DeletePlanLines(const std::string& catalogTitle, const std::string& programName,
                                           const std::string& top, bool topIsLink, const DeletePlan& remove,
                                           const std::string& shortcut)
{
    std::vector<JournalFields> lines = {DeleteBegunLine(catalogTitle, programName, top)};
    if (topIsLink)
        lines.push_back(FolderIsLinkLine());
    for (size_t i = 0; i < remove.Files.size(); ++i)
        lines.push_back(PlannedFileLine(remove.Files[i], remove.FromCd[i].SizeBytes, remove.FromCd[i].LastWrite));
    for (const std::string& folder : remove.Folders)
        lines.push_back(PlannedFolderLine(folder));
    if (!shortcut.empty())
        lines.push_back(ShortcutLine(shortcut));
    return lines;
}

std::string DeletedText(const DeleteDone& done, const ReportTexts& texts)
{
    std::string report;
    if (!done.stayed.empty())
        report = texts.own(IDS_DELETE_NOT_DELETED,
                           {done.programName, NamedFiles(FilesWithReasons(done.stayed, texts), std::string(),
                                                         kNamedKept, texts)});
    else if (!done.cleared)
        report = texts.own(IDS_DELETE_UNRECORDED_AFTER, {done.registerPath, texts.reason(done.registerError)});
    else
        report = done.programName + texts.message(IDS_FINISHED_DELETING);
    if (!done.changed.empty())
        report += texts.own(IDS_KEPT_CHANGED, {std::to_string(done.changed.size()),
                                               NamedFiles(done.changed, done.folder, kNamedKept, texts)});
    if (done.otherCopyFiles)
        report += texts.own(IDS_KEPT_OTHER_COPY, {std::to_string(done.otherCopyFiles), done.otherCopy.ProgramName,
                                                  done.otherCopy.Folder});
    if (done.startMenuKept)
        report += texts.own(IDS_START_MENU_KEPT, {done.shortcut});
    while (!report.empty() && report.back() == '\n')
        report.pop_back();
    return report;
}
