// What the Copy command's boxes say after a copy or a delete, and what a
// delete's journal notes of its plan, from what the work did.
#include <gtest/gtest.h>

#include "copies/CopyReport.h"
#include "resources/resource.h"

namespace {

// Each text as its id and its values, so that a case shows which text a
// report chose and what it filled in.
std::string Own(unsigned id, const std::vector<std::string>& values = {})
{
    // Own(7, {"a", "b"}) gives "[7|a|b]". An empty value still leaves its bar, "[7|]", so a text
    // filled in with nothing differs from one that was given no value.
    std::string text = "[" + std::to_string(id);
    for (const std::string& value : values)
        text += "|" + value;
    return text + "]";
}
// Angle brackets tell these texts from those of Own, so a report that takes a text from the wrong
// source fails even when the number is right.
std::string Message(unsigned number) { return "<" + std::to_string(number) + ">"; }
std::string Reason(unsigned long error) { return "(error " + std::to_string(error) + ")"; }
// The report functions get all their wording through these three functions, in this order, so the
// tests need neither the string table nor the system's error texts.
const ReportTexts kTexts{Own, Message, Reason};

const char kName[] = "Grand Chess";
const char kJournal[] = "C:\\GAMES\\CHESS\\VORNE.JNL";

// The starting point of the cases: a copy whose files were all taken back, with error 5 and
// nothing replaced. Each case then changes just the fields it is about, so a new field set here
// reaches all of them.
CopyOutcome Outcome(CopyOutcome::Status status)
{
    CopyOutcome copy;
    copy.status = status;
    copy.destination = "C:\\GAMES\\CHESS";
    copy.takenBack = true;
    copy.error = 5;
    return copy;
}

// Several cases set more than one field to fix which cause wins: an exception comes before a
// failed note, a failed note before a folder, and a folder before a file. A failed copy with no
// destination is told as an exception, even with that flag unset.
TEST(CopyReport, AnUnfinishedCopySaysWhatStoppedItAndNamesWhatTheSystemRefused)
{
    // The copy comes in by value, so a change stays within its own case; the second parameter is
    // auto because each lambda has a type of its own.
    auto with = [](CopyOutcome copy, auto change) {
        change(copy);
        return copy;
    };
    // Matches the error that Outcome sets; a change there has to be made here too.
    const std::string reason = Reason(5);
    struct {
        const char* what;
        CopyOutcome copy;
        std::string text;
    } const cases[] = {
        {"cancelled", Outcome(CopyOutcome::Cancelled), Own(IDS_COPY_CANCELLED, {kName})},
        {"an exception", with(Outcome(CopyOutcome::Failed), [](CopyOutcome& c) { c.unexpected = true; }),
         Own(IDS_COPY_UNEXPECTED, {kName})},
        {"no destination yet", with(Outcome(CopyOutcome::Failed), [](CopyOutcome& c) { c.destination.clear(); }),
         Own(IDS_COPY_UNEXPECTED, {kName})},
        {"an exception over a failed note", with(Outcome(CopyOutcome::Failed),
                                                 [](CopyOutcome& c) {
                                                     c.unexpected = true;
                                                     c.notesFailed = true;
                                                 }),
         Own(IDS_COPY_UNEXPECTED, {kName})},
        {"a note", with(Outcome(CopyOutcome::Failed), [](CopyOutcome& c) { c.notesFailed = true; }),
         Own(IDS_JOURNAL_FAILED_DURING, {kJournal, reason})},
        {"a note over the file being written", with(Outcome(CopyOutcome::Failed),
                                                    [](CopyOutcome& c) {
                                                        // The folder and file are set as well, yet the
                                                        // report must name the journal, since it was the
                                                        // note that failed.
                                                        c.notesFailed = true;
                                                        c.failedFolder = "C:\\GAMES\\CHESS\\DATA";
                                                        c.failedFile = "C:\\GAMES\\CHESS\\DATA\\A.DAT";
                                                    }),
         Own(IDS_JOURNAL_FAILED_DURING, {kJournal, reason})},
        {"a folder", with(Outcome(CopyOutcome::Failed),
                          [](CopyOutcome& c) {
                              // With both set, it is the folder that could not be made, so the
                              // file inside it is not the one to name.
                              c.failedFolder = "C:\\GAMES\\CHESS\\DATA";
                              c.failedFile = "C:\\GAMES\\CHESS\\DATA\\A.DAT";
                          }),
         Own(IDS_FOLDER_NOT_MADE, {"C:\\GAMES\\CHESS\\DATA", reason})},
        {"a file", with(Outcome(CopyOutcome::Failed), [](CopyOutcome& c) { c.failedFile = "C:\\GAMES\\CHESS\\A.EXE"; }),
         Own(IDS_COPY_FAILED, {"C:\\GAMES\\CHESS\\A.EXE", reason})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CopyNotDoneText(c.copy, kName, kJournal, kTexts), c.text);
    }
}

// The same closing text must follow a cancelled copy, a failed one and one that could not be
// recorded. It counts the files put back and lists the others with the names they are kept under.
TEST(CopyReport, EveryReportOfACopyNotRecordedSaysWhatBecameOfTheFilesItReplaced)
{
    CopyOutcome nothingReplaced = Outcome(CopyOutcome::Cancelled);
    CopyOutcome allBack = nothingReplaced;
    // The two files differ in their last flag, and both count as put back because notPutBack stays
    // empty.
    allBack.replaced = {{"C:\\GAMES\\CHESS\\A.EXE", "C:\\GAMES\\CHESS\\A.EXE.1", true},
                        {"C:\\GAMES\\CHESS\\B.DAT", "C:\\GAMES\\CHESS\\B.DAT.1", false}};
    CopyOutcome twoKept = allBack;
    twoKept.replaced.push_back({"C:\\GAMES\\CHESS\\C.DAT", "C:\\GAMES\\CHESS\\C.DAT.1", true});
    // notPutBack is a part of replaced, and the number put back is the difference: 3 replaced less
    // 2 kept aside gives the "1" expected below.
    twoKept.notPutBack = {twoKept.replaced[0], twoKept.replaced[2]};
    CopyOutcome noneBack = twoKept;
    // With 3 less 3 the sentence about files put back is dropped altogether, not shown with a 0.
    noneBack.notPutBack = noneBack.replaced;
    // Each kept file is given with its own name and the name it is kept under; a comma joins the
    // pairs, and none follows the last.
    const std::string keptTwo =
        Own(IDS_NOT_PUT_BACK, {Own(IDS_KEPT_AS, {"C:\\GAMES\\CHESS\\A.EXE", "C:\\GAMES\\CHESS\\A.EXE.1"}) + ", " +
                               Own(IDS_KEPT_AS, {"C:\\GAMES\\CHESS\\C.DAT", "C:\\GAMES\\CHESS\\C.DAT.1"})});
    struct {
        const char* what;
        // A reference to one of the outcomes above, which several checks share; the failed variant
        // is therefore made on a copy.
        const CopyOutcome& copy;
        std::string after;
    } const cases[] = {
        {"nothing replaced", nothingReplaced, ""},
        {"all put back", allBack, Own(IDS_PUT_BACK, {"2"})},
        {"some kept aside", twoKept, Own(IDS_PUT_BACK, {"1"}) + keptTwo},
        {"none put back", noneBack,
         Own(IDS_NOT_PUT_BACK, {Own(IDS_KEPT_AS, {"C:\\GAMES\\CHESS\\A.EXE", "C:\\GAMES\\CHESS\\A.EXE.1"}) + ", " +
                                Own(IDS_KEPT_AS, {"C:\\GAMES\\CHESS\\B.DAT", "C:\\GAMES\\CHESS\\B.DAT.1"}) + ", " +
                                Own(IDS_KEPT_AS, {"C:\\GAMES\\CHESS\\C.DAT", "C:\\GAMES\\CHESS\\C.DAT.1"})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PutBackText(c.copy, kTexts), c.after);
        EXPECT_EQ(CopyNotDoneText(c.copy, kName, kJournal, kTexts), Own(IDS_COPY_CANCELLED, {kName}) + c.after);
        CopyOutcome failed = c.copy;
        failed.status = CopyOutcome::Failed;
        failed.failedFile = "C:\\GAMES\\CHESS\\A.EXE";
        EXPECT_EQ(CopyNotDoneText(failed, kName, kJournal, kTexts),
                  Own(IDS_COPY_FAILED, {"C:\\GAMES\\CHESS\\A.EXE", Reason(5)}) + c.after);
        // The error here is 112 while the outcome still holds 5, which shows that the reason comes
        // from the argument and not from the copy.
        EXPECT_EQ(CopyUnrecordedText(c.copy, "C:\\WINDOWS\\VORNE.INI", 112, kTexts),
                  Own(IDS_COPY_UNRECORDED, {"C:\\WINDOWS\\VORNE.INI", Reason(112)}) + c.after);
    }
}

// Another try needs a failed copy that was taken back whole, with no file left aside and neither
// an exception nor a failed note. Replaced files do not stand in the way once they are all back.
TEST(CopyReport, OnlyACopyTakenBackWholeForAFileItCouldNotReadAsksForTheCdAgain)
{
    struct {
        const char* what;
        // A plain function pointer is enough, as none of these lambdas captures anything.
        void (*change)(CopyOutcome&);
        bool asks;
    } const cases[] = {
        {"a file failed, all taken back", [](CopyOutcome&) {}, true},
        {"cancelled", [](CopyOutcome& c) { c.status = CopyOutcome::Cancelled; }, false},
        {"done", [](CopyOutcome& c) { c.status = CopyOutcome::Done; }, false},
        {"not taken back", [](CopyOutcome& c) { c.takenBack = false; }, false},
        {"a file not put back", [](CopyOutcome& c) { c.notPutBack = {{"C:\\A", "C:\\A.1", true}}; }, false},
        {"an exception", [](CopyOutcome& c) { c.unexpected = true; }, false},
        {"a note", [](CopyOutcome& c) { c.notesFailed = true; }, false},
        {"files put back", [](CopyOutcome& c) { c.replaced = {{"C:\\A", "C:\\A.1", true}}; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CopyOutcome copy = Outcome(CopyOutcome::Failed);
        // Set before the case's change, so that the first case, which changes nothing, is the one
        // that may ask.
        copy.failedFile = "C:\\GAMES\\CHESS\\A.EXE";
        c.change(copy);
        EXPECT_EQ(MayRetryWithCd(copy), c.asks);
    }
}

TEST(CopyReport, ARecordedCopySaysWhereItIsAndWhyItsStartMenuEntryIsMissing)
{
    // The name and folder stand around a fixed text from Message, not filled into one from Own.
    const std::string copied = std::string(kName) + Message(IDS_COPY_TO_HARD_DISK) + "C:\\GAMES\\CHESS";
    EXPECT_EQ(CopiedText(kName, "C:\\GAMES\\CHESS", false, "", kTexts), copied);
    EXPECT_EQ(CopiedText(kName, "C:\\GAMES\\CHESS", true, "no folder", kTexts),
              copied + Own(IDS_NO_START_MENU_ENTRY, {"no folder"}));
    // The flag alone decides whether the missing entry is told; an empty reason must not silence
    // it.
    EXPECT_EQ(CopiedText(kName, "C:\\GAMES\\CHESS", true, "", kTexts), copied + Own(IDS_NO_START_MENU_ENTRY, {""}));
}

// An empty refusal lets the copy go on. A folder may have several plain levels, but no "..", drive
// or empty name. In an INI file a "]" closes a section name, "=" ends a key and a leading ";"
// starts a comment, which is why such titles and names cannot be stored.
TEST(CopyReport, AProgramTheCopyCouldNotFindAgainIsRefusedBeforeTheDialog)
{
    struct {
        const char* folder;
        const char* title;
        const char* name;
        std::string refusal;
    } const cases[] = {
        {"CHESS", "Games CD", kName, ""},
        {"ARCADE\\PACMAN", "Games CD", kName, ""},
        {"..\\WINDOWS", "Games CD", kName, Own(IDS_FOLDER_NOT_PLAIN, {"..\\WINDOWS"})},
        {"C:\\GAMES", "Games CD", kName, Own(IDS_FOLDER_NOT_PLAIN, {"C:\\GAMES"})},
        {"", "Games CD", kName, Own(IDS_FOLDER_NOT_PLAIN, {""})},
        {"CHESS", "Games ]CD", kName, Own(IDS_TITLE_NOT_STORABLE, {"Games ]CD"})},
        {"CHESS", "  ", kName, Own(IDS_TITLE_NOT_STORABLE, {"  "})},
        {"CHESS", "Games CD", "Chess=Draughts", Own(IDS_NAME_NOT_STORABLE, {"Chess=Draughts"})},
        {"CHESS", "Games CD", ";Chess", Own(IDS_NAME_NOT_STORABLE, {";Chess"})},
        // The folder is told first, then the title, then the name.
        {"..", "Games ]CD", "Chess=Draughts", Own(IDS_FOLDER_NOT_PLAIN, {".."})},
        {"CHESS", "Games ]CD", "Chess=Draughts", Own(IDS_TITLE_NOT_STORABLE, {"Games ]CD"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " / " + c.title + " / " + c.name);
        EXPECT_EQ(CopyRefusedText(c.folder, c.title, c.name, kTexts), c.refusal);
    }
}

TEST(CopyReport, TheReplaceQuestionNamesTheFirstFilesBelowTheDestinationAndCountsTheRest)
{
    // Seven files, A to G: the question gives the full count of 7, names the first five without
    // the destination's path, and leaves 7 - 5 = 2 for the closing line.
    std::vector<std::string> existing;
    for (char letter = 'A'; letter <= 'G'; ++letter)
        existing.push_back(std::string("C:\\GAMES\\CHESS\\") + letter + ".DAT");
    EXPECT_EQ(ReplaceQuestionText(existing, "C:\\GAMES\\CHESS", kName, kTexts),
              Own(IDS_REPLACE_QUESTION, {"C:\\GAMES\\CHESS", kName, "7",
                                         "A.DAT\nB.DAT\nC.DAT\nD.DAT\nE.DAT\n" + Own(IDS_MORE_FILES, {"2"})}));
    // Exactly five is the edge: all are named, and no line about "0 more" may follow.
    existing.resize(5);
    EXPECT_EQ(ReplaceQuestionText(existing, "C:\\GAMES\\CHESS", kName, kTexts),
              Own(IDS_REPLACE_QUESTION, {"C:\\GAMES\\CHESS", kName, "5", "A.DAT\nB.DAT\nC.DAT\nD.DAT\nE.DAT\n"}));
}

// A delete goes ahead, with an empty text, for no fault and also for a path that is merely too
// long. The real folder is told just for a root or the Windows folder, as a sentence before the
// reason; without a fault it is not mentioned.
TEST(CopyReport, ADeleteRefusesAFolderNoCopyMayBeAndNamesWhatAnotherSpellingHides)
{
    struct {
        DestinationFault fault;
        const char* real;
        std::string reason;
    } const cases[] = {
        {DestinationFault::None, "", ""},
        {DestinationFault::TooLong, "", ""},
        {DestinationFault::DriveRoot, "", Own(IDS_REASON_ROOT)},
        {DestinationFault::WindowsFolder, "", Own(IDS_REASON_WINDOWS)},
        {DestinationFault::DriveRoot, "C:\\", Own(IDS_FOLDER_IS, {"D:\\", "C:\\"}) + " " + Own(IDS_REASON_ROOT)},
        {DestinationFault::WindowsFolder, "C:\\WINDOWS\\GAME",
         Own(IDS_FOLDER_IS, {"D:\\", "C:\\WINDOWS\\GAME"}) + " " + Own(IDS_REASON_WINDOWS)},
        // Neither a path nor a stream names another folder.
        {DestinationFault::NotFullPath, "C:\\X", Own(IDS_REASON_NOT_FULL)},
        {DestinationFault::DevicePath, "", Own(IDS_REASON_NOT_FULL)},
        {DestinationFault::Stream, "C:\\X", Own(IDS_REASON_STREAM)},
        {DestinationFault::ThisComputersShare, "", Own(IDS_REASON_THIS_COMPUTERS_SHARE)},
        {DestinationFault::None, "C:\\X", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        EXPECT_EQ(RefusedCopyFolderText(c.fault, "D:\\", c.real, kTexts), c.reason);
    }
}

// The expected lines come from the same line builders, so this checks which lines are chosen and
// in what order, not how each is spelled. The link line comes last, and only for a folder that is
// a link.
TEST(CopyReport, TheCopysJournalBeginsWithWhatItIsAndTheRegistersValueBefore)
{
    std::vector<JournalFields> plain = {CopyBegunLine("Games CD", kName, "C:\\GAMES\\CHESS"),
                                        RegisterBeforeLine("D:\\OLD")};
    EXPECT_EQ(CopyBegunLines("Games CD", kName, "C:\\GAMES\\CHESS", "D:\\OLD", false), plain);
    plain.push_back(FolderIsLinkLine());
    EXPECT_EQ(CopyBegunLines("Games CD", kName, "C:\\GAMES\\CHESS", "D:\\OLD", true), plain);
}

TEST(CopyReport, ADeletesJournalNotesItsWholePlanInOrder)
{
    DeletePlan remove;
    // Files and FromCd run in parallel: the entry at the same index gives a file its two figures,
    // so B.DAT must be noted with 200 and 9. Adding to or sorting one list alone would pair files
    // with the wrong figures.
    remove.Files = {"C:\\GAMES\\CHESS\\A.EXE", "C:\\GAMES\\CHESS\\DATA\\B.DAT"};
    remove.FromCd = {{"D:\\CHESS\\", "A.EXE", 100, 7}, {"D:\\CHESS\\DATA\\", "B.DAT", 200, 9}};
    // The inner folder stands before the one that holds it, and the journal has to keep that
    // order.
    remove.Folders = {"C:\\GAMES\\CHESS\\DATA", "C:\\GAMES\\CHESS"};
    const std::string shortcut = "C:\\MENU\\Games CD\\Grand Chess.lnk";
    std::vector<JournalFields> whole = {DeleteBegunLine("Games CD", kName, "C:\\GAMES\\CHESS"),
                                        FolderIsLinkLine(),
                                        PlannedFileLine("C:\\GAMES\\CHESS\\A.EXE", 100, 7),
                                        PlannedFileLine("C:\\GAMES\\CHESS\\DATA\\B.DAT", 200, 9),
                                        PlannedFolderLine("C:\\GAMES\\CHESS\\DATA"),
                                        PlannedFolderLine("C:\\GAMES\\CHESS"),
                                        ShortcutLine(shortcut)};
    EXPECT_EQ(DeletePlanLines("Games CD", kName, "C:\\GAMES\\CHESS", true, remove, shortcut), whole);

    // No link, no files, no folders and an empty shortcut path each leave their line out, so just
    // the opening line remains.
    std::vector<JournalFields> bare = {DeleteBegunLine("Games CD", kName, "C:\\GAMES\\CHESS")};
    EXPECT_EQ(DeletePlanLines("Games CD", kName, "C:\\GAMES\\CHESS", false, DeletePlan(), ""), bare);
}

// A delete in which all went well. The other copy and the shortcut are filled in on purpose: they
// must stay out of the report until otherCopyFiles or startMenuKept says that something was kept.
DeleteDone Deleted()
{
    DeleteDone done;
    done.programName = kName;
    done.folder = "C:\\GAMES\\CHESS";
    done.cleared = true;
    done.otherCopy = {"Games CD", "Draughts", "C:\\GAMES"};
    done.shortcut = "C:\\MENU\\Games CD\\Grand Chess.lnk";
    return done;
}

// The report opens with one of three sentences: deleted, files that stayed, or a register entry
// that could not be cleared. What was kept follows in a fixed order: changed files, files of
// another copy, the Start menu entry.
TEST(CopyReport, ADeletesReportSaysWhatWentWhatStayedAndWhatItKept)
{
    const std::string deleted = std::string(kName) + Message(IDS_FINISHED_DELETING);
    const std::string stayedText =
        Own(IDS_DELETE_NOT_DELETED, {kName, Own(IDS_FILE_AND_REASON, {"C:\\GAMES\\CHESS\\A.EXE", Reason(32)}) + "\n"});
    const std::string notCleared = Own(IDS_DELETE_UNRECORDED_AFTER, {"C:\\WINDOWS\\VORNE.INI", Reason(5)});
    const std::string changed = Own(IDS_KEPT_CHANGED, {"2", "SAVE.DAT\nDATA\\HI.DAT\n"});
    const std::string other = Own(IDS_KEPT_OTHER_COPY, {"1", "Draughts", "C:\\GAMES"});
    const std::string startMenu = Own(IDS_START_MENU_KEPT, {"C:\\MENU\\Games CD\\Grand Chess.lnk"});
    struct {
        bool stayed, cleared, changed, other, startMenu;
        std::string report;
    } const cases[] = {
        {false, true, false, false, false, deleted},
        {true, false, false, false, false, stayedText},
        {false, false, false, false, false, notCleared},
        {false, true, true, false, false, deleted + changed},
        {false, true, false, true, false, deleted + other},
        {false, true, false, false, true, deleted + startMenu},
        {false, true, true, true, true, deleted + changed + other + startMenu},
        {true, false, true, true, false, stayedText + changed + other},
        {false, false, true, false, true, notCleared + changed + startMenu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        DeleteDone done = Deleted();
        if (c.stayed)
            done.stayed = {{"C:\\GAMES\\CHESS\\A.EXE", 32}};
        done.cleared = c.cleared;
        // Files that stayed also leave cleared false, but no register error is set for them; the
        // report then tells of the files and not of the register.
        if (!c.cleared && !c.stayed) {
            done.registerPath = "C:\\WINDOWS\\VORNE.INI";
            done.registerError = 5;
        }
        // Given as full paths and expected below the copy's folder, so the second shows as
        // "DATA\HI.DAT".
        if (c.changed)
            done.changed = {"C:\\GAMES\\CHESS\\SAVE.DAT", "C:\\GAMES\\CHESS\\DATA\\HI.DAT"};
        if (c.other)
            done.otherCopyFiles = 1;
        done.startMenuKept = c.startMenu;
        EXPECT_EQ(DeletedText(done, kTexts), c.report);
    }
}

// The limit of five applies to each list by itself: both hold seven files, so each ends with its
// own "2" more. Files that stayed keep their full path, while changed ones are named below the
// copy's folder.
TEST(CopyReport, ADeletesReportNamesFiveFilesOfEachListAndCountsTheRest)
{
    DeleteDone done = Deleted();
    done.cleared = false;
    std::string stayed, changed;
    for (char letter = 'A'; letter <= 'G'; ++letter) {
        std::string file = std::string("C:\\GAMES\\CHESS\\") + letter + ".DAT";
        done.stayed.push_back({file, 32});
        done.changed.push_back(file);
        // Only A to E are expected by name; F and G are the two that are counted.
        if (letter <= 'E') {
            stayed += Own(IDS_FILE_AND_REASON, {file, Reason(32)}) + "\n";
            changed += std::string(1, letter) + ".DAT\n";
        }
    }
    EXPECT_EQ(DeletedText(done, kTexts),
              Own(IDS_DELETE_NOT_DELETED, {kName, stayed + Own(IDS_MORE_FILES, {"2"})}) +
                  Own(IDS_KEPT_CHANGED, {"7", changed + Own(IDS_MORE_FILES, {"2"})}));
}

TEST(CopyReport, ADeletesReportEndsWithoutTheLineEndsOfItsLastList)
{
    // Texts filled in as the string table's are, whose lists end in line ends.
    ReportTexts filled = kTexts;
    // Only this local copy of the texts is changed. The values are joined without bars or
    // brackets, because a closing "]" would hide the line end that the report has to remove.
    filled.own = [](unsigned id, const std::vector<std::string>& values) {
        std::string text = id == IDS_KEPT_CHANGED ? "\n\nkept:\n" : "";
        for (const std::string& value : values)
            text += value;
        return text;
    };
    DeleteDone done = Deleted();
    done.changed = {"C:\\GAMES\\CHESS\\SAVE.DAT"};
    // The "1" is the number of changed files, directly followed by the list. The line ends inside
    // the report stay; just the one after SAVE.DAT is gone.
    EXPECT_EQ(DeletedText(done, filled), std::string(kName) + Message(IDS_FINISHED_DELETING) + "\n\nkept:\n1SAVE.DAT");
    done.cleared = false;
    done.stayed = {{"C:\\GAMES\\CHESS\\A.EXE", 32}};
    done.changed.clear();
    // The same holds when the list of files that stayed comes last: the line end after its reason
    // is removed as well.
    EXPECT_EQ(DeletedText(done, filled), std::string(kName) + "C:\\GAMES\\CHESS\\A.EXE(error 32)");
}

}  // namespace
