#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "catalog/Register.h"
#include "common/DriveMapping.h"
#include "common/LocalAppData.h"
#include "common/TempFolder.h"
#include "copies/Journal.h"
#include "copies/JournalText.h"
#include "copies/Recovery.h"

namespace {

const char kTitle[] = "Journal CD";

// The journals of this user, in the register's folders.
size_t JournalsLeft() { return JournalFiles().size(); }

std::string TimeText(const std::string& path)
{
    WIN32_FIND_DATAA data{};
    FindClose(FindFirstFileA(path.c_str(), &data));
    return std::to_string((static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                          data.ftLastWriteTime.dwLowDateTime);
}

uint64_t TimeOf(const std::string& path) { return std::stoull(TimeText(path)); }

std::string WindowsFile(const std::string& name)
{
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    return std::string(windows) + "\\" + name;
}

// Writes a journal file as a program that was stopped would have left it.
std::string LeaveJournal(const std::string& text)
{
    std::string path = WindowsFile("VORNE77.JNL");
    WriteFileAt(path, text);
    return path;
}

std::string Lines(const std::vector<JournalFields>& lines)
{
    std::string text;
    for (const JournalFields& line : lines)
        text += JournalLine(line);
    return text;
}

class JournalTest : public testing::Test {
protected:
    void SetUp() override { WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI"); }
    void TearDown() override
    {
        WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI");
        for (const std::string& kept : {WindowsFile("VORNE77.JNL"), WindowsFile("VORNE77.JNL.KEPT")})
            DeleteFileA(kept.c_str());
    }

    // Recovers, shows nothing, and forgets the journals as the start does
    // once its box is closed; the box's text.
    std::string RecoverAndForget(std::vector<RecoveredWork>* work = nullptr)
    {
        std::vector<RecoveredWork> recovered = RecoverInterruptedWork();
        ForgetRecoveredWork(recovered);
        if (work)
            *work = recovered;
        return RecoveryText(recovered);
    }

    TempFolder disk;
};

// A journal is held while its work runs: a start meanwhile leaves it and
// its files alone, and finishes the work once its writer is gone.
TEST_F(JournalTest, WorkUnderWayIsLeftAloneAndWorkLeftBehindIsTakenBack)
{
    std::string game = disk.PathOf("GAME");
    std::string target = disk.Write("GAME\\README.TXT", "the copy's");
    std::string aside = disk.Write("GAME\\README.TXT.KEEP", "the user's");
    std::string made = disk.Write("GAME\\NEW\\NEW.DAT", "the copy's");
    std::string mine = disk.Write("GAME\\MINE.KEEP", "the user's own");
    size_t before = JournalsLeft();
    {
        CJournal journal;
        ASSERT_EQ(journal.Begin({CopyBegunLine(kTitle, "Game", game)}, game), CJournal::Start::Begun);
        ASSERT_TRUE(journal.Note(MadeFolderLine(disk.PathOf("GAME\\NEW"))));
        ASSERT_TRUE(journal.Note(SetAsideLine(target, aside)));
        ASSERT_TRUE(journal.Note(NewFileLine(made)));
        EXPECT_EQ(JournalsLeft(), before + 1);
        EXPECT_TRUE(RecoverInterruptedWork().empty());
        EXPECT_EQ(ReadFileAt(target), "the copy's");
        EXPECT_EQ(JournalsLeft(), before + 1);
    }  // the writer stops without finishing, as a crash would

    std::vector<RecoveredWork> recovered = RecoverInterruptedWork();
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].kind, RecoveredWork::Kind::CopyTakenBack);
    EXPECT_EQ(recovered[0].programName, "Game");
    EXPECT_EQ(recovered[0].putBack, 1u);
    EXPECT_EQ(ReadFileAt(target), "the user's");
    EXPECT_FALSE(FileExists(aside));
    EXPECT_FALSE(FileExists(disk.PathOf("GAME\\NEW")));
    EXPECT_EQ(ReadFileAt(mine), "the user's own");
    // The journal stays until the user has seen the box: a start stopped
    // before that tells the same again, and does nothing more.
    EXPECT_EQ(JournalsLeft(), before + 1);
    std::vector<RecoveredWork> again = RecoverInterruptedWork();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(RecoveryText(again), RecoveryText(recovered));
    ForgetRecoveredWork(again);
    EXPECT_EQ(JournalsLeft(), before);
    EXPECT_NE(RecoveryText(recovered).find("The copy of Game from the CD Journal CD to " + game +
                                           " was interrupted before it was recorded"),
              std::string::npos)
        << RecoveryText(recovered);
    EXPECT_NE(RecoveryText(recovered).find("(1) are back"), std::string::npos);
    EXPECT_TRUE(RecoverInterruptedWork().empty());
}

TEST_F(JournalTest, ARecordedCopyKeepsItsFilesAndADeleteIsFinished)
{
    std::string game = disk.PathOf("GAME");
    std::string target = disk.Write("GAME\\README.TXT", "the copy's");
    std::string aside = disk.Write("GAME\\README.TXT.KEEP", "the user's, replaced");
    WritePrivateProfileStringA(kTitle, "Game", game.c_str(), "VORNE.INI");
    {
        CJournal journal;
        ASSERT_EQ(journal.Begin({CopyBegunLine(kTitle, "Game", game), SetAsideLine(target, aside)}, game),
                  CJournal::Start::Begun);
    }
    std::vector<RecoveredWork> recovered;
    RecoverAndForget(&recovered);
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].kind, RecoveredWork::Kind::CopyFinished);
    EXPECT_EQ(ReadFileAt(target), "the copy's");
    EXPECT_FALSE(FileExists(aside));
    EXPECT_EQ(ReadInstalledFolder(kTitle, "Game"), game);

    // Where the register named the folder before the copy began, only the
    // copy's own note says it was recorded.
    for (bool noted : {false, true}) {
        SCOPED_TRACE(noted ? "noted" : "not noted");
        disk.Write("GAME\\README.TXT.KEEP", "the user's, replaced");
        std::vector<JournalFields> lines = {CopyBegunLine(kTitle, "Game", game), RegisterBeforeLine(game),
                                            SetAsideLine(target, aside)};
        if (noted)
            lines.push_back(RecordedLine());
        {
            CJournal journal;
            ASSERT_EQ(journal.Begin(lines, game), CJournal::Start::Begun);
        }
        RecoverAndForget(&recovered);
        ASSERT_EQ(recovered.size(), 1u);
        EXPECT_EQ(recovered[0].kind, noted ? RecoveredWork::Kind::CopyFinished : RecoveredWork::Kind::CopyTakenBack);
        EXPECT_EQ(ReadFileAt(target), noted ? "the copy's" : "the user's, replaced");
        EXPECT_FALSE(FileExists(aside));
        disk.Write("GAME\\README.TXT", "the copy's");
    }

    // A delete cut short: the copy's file goes, a changed one stays, and
    // the entry is cleared.
    std::string changed = disk.Write("GAME\\SAVED.GAM", "changed since");
    {
        CJournal journal;
        ASSERT_EQ(journal.Begin({DeleteBegunLine(kTitle, "Game", game),
                                 PlannedFileLine(target, 10, TimeOf(target)),
                                 PlannedFileLine(changed, 3, TimeOf(changed)), PlannedFolderLine(game)},
                                game),
                  CJournal::Start::Begun);
    }
    RecoverAndForget(&recovered);
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].kind, RecoveredWork::Kind::DeleteFinished);
    EXPECT_FALSE(FileExists(target));
    EXPECT_EQ(ReadFileAt(changed), "changed since");
    EXPECT_EQ(ReadInstalledFolder(kTitle, "Game"), "");
}

// A journal is input like any other file: the start takes only what the
// work it names could have made, inside its folder, and leaves the rest as
// it is, naming it.
TEST_F(JournalTest, AHostileOrDamagedJournalTakesNothingOfTheUsers)
{
    std::string game = disk.PathOf("GAME");
    std::string thesis = disk.PathOf("MYDOCS\\THESIS.DOC");
    std::string letter = disk.PathOf("MYDOCS\\LETTER.DOC");
    std::string emptyFolder = disk.PathOf("MYDOCS\\EMPTY");
    std::string windowsFile = WindowsFile("VORNETST.TXT");
    std::string userFile = disk.PathOf("GAME\\F0002.DAT");
    struct Row {
        const char* name;
        std::function<std::string()> journal;
        std::vector<const char*> says;  // in the box
        bool kept;                      // the journal is kept for the user to look at
    };
    const Row rows[] = {
        {"a new file outside the folder",
         [&] { return Lines({CopyBegunLine(kTitle, "Game", game), NewFileLine(thesis)}); },
         {"left as they are", "THESIS.DOC"}, true},
        {"a new file in the Windows directory",
         [&] { return Lines({CopyBegunLine(kTitle, "Game", game), NewFileLine(windowsFile)}); },
         {"left as they are", "VORNETST.TXT"}, true},
        {"a file set aside onto another",
         [&] { return Lines({CopyBegunLine(kTitle, "Game", game), SetAsideLine(thesis, letter)}); },
         {"left as they are", "LETTER.DOC"}, true},
        {"a set-aside file under another name in the folder",
         [&] {
             return Lines({CopyBegunLine(kTitle, "Game", game),
                           SetAsideLine(disk.PathOf("GAME\\A.DAT"), disk.PathOf("GAME\\F0002.DAT"))});
         },
         {"left as they are", "F0002.DAT"}, true},
        {"the user's folders as made folders",
         [&] {
             return Lines({CopyBegunLine(kTitle, "Game", game), MadeFolderLine(emptyFolder),
                           MadeFolderLine(disk.PathOf("MYDOCS"))});
         },
         {"left as they are", "EMPTY"}, true},
        {"a delete's file outside the folder",
         [&] {
             return Lines({DeleteBegunLine(kTitle, "Game", game), PlannedFileLine(thesis, 6, TimeOf(thesis)),
                           PlannedFolderLine(emptyFolder)});
         },
         {"left as they are", "THESIS.DOC"}, true},
        {"a copy to the drive's root",
         [&] { return Lines({CopyBegunLine(kTitle, "Game", disk.PathOf("").substr(0, 3)), NewFileLine(thesis)}); },
         {"no copy may be", "Nothing was changed"}, true},
        {"a copy to the Windows directory",
         [&] { return Lines({CopyBegunLine(kTitle, "Game", WindowsFile("")), NewFileLine(windowsFile)}); },
         {"no copy may be", "Nothing was changed"}, true},
        {"a first line with a field more, as a later version may write",
         [&] {
             return JournalLine({"COPY", kTitle, "Game", game, "2"}) + JournalLine(NewFileLine(userFile));
         },
         {"does not know", "Nothing was changed", "copy of Game", "A.DAT.KEEP"}, true},
        {"a first line without its check",
         [&] { return std::string("COPY\t") + kTitle + "\tGame\t" + game + "\n" + JournalLine(NewFileLine(userFile)); },
         {"Nothing was changed"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        disk.Write("MYDOCS\\THESIS.DOC", "thesis");
        disk.Write("MYDOCS\\LETTER.DOC", "letter");
        CreateDirectoryA(emptyFolder.c_str(), nullptr);
        disk.Write("GAME\\F0002.DAT", "the user's data");
        disk.Write("GAME\\A.DAT.KEEP", "the user's, kept aside");
        WriteFileAt(windowsFile, "the system's");
        SetFileAttributesA(thesis.c_str(), FILE_ATTRIBUTE_READONLY);
        std::string journal = LeaveJournal(row.journal());

        std::string text = RecoverAndForget();
        for (const char* said : row.says)
            EXPECT_NE(text.find(said), std::string::npos) << said << " in\n" << text;
        SetFileAttributesA(thesis.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(ReadFileAt(thesis), "thesis");
        EXPECT_EQ(ReadFileAt(letter), "letter");
        EXPECT_TRUE(FileExists(emptyFolder));
        EXPECT_EQ(ReadFileAt(userFile), "the user's data");
        EXPECT_EQ(ReadFileAt(disk.PathOf("GAME\\A.DAT.KEEP")), "the user's, kept aside");
        EXPECT_EQ(ReadFileAt(windowsFile), "the system's");
        EXPECT_FALSE(FileExists(journal));
        EXPECT_EQ(FileExists(journal + ".KEPT"), row.kept);
        DeleteFileA((journal + ".KEPT").c_str());
        // Nothing is tried again at the next start.
        EXPECT_EQ(RecoverAndForget(), "");
    }
    DeleteFileA(windowsFile.c_str());
}

// Every journal is read by the same rules: a second one, one in the
// VirtualStore folder, and one whose folder has become a link since its
// work began, which would lead the work into the user's own folder.
TEST_F(JournalTest, EveryJournalAnywhereIsReadByTheSameRules)
{
    std::string thesis = disk.Write("MYDOCS\\THESIS.DOC", "thesis");
    std::string letter = disk.Write("MYDOCS\\LETTER.DOC", "letter");
    std::string linked = disk.PathOf("LINKED");
    RunUnix("/bin/ln -s \"" + UnixPath(disk.PathOf("MYDOCS")) + "\" \"" + UnixPath(disk.PathOf("")) + "/LINKED\"");
    // Wine hands the command to Unix and returns: the link shows when it is made.
    auto isLink = [&] {
        DWORD attributes = GetFileAttributesA(linked.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    };
    for (DWORD start = GetTickCount(); !isLink() && GetTickCount() - start < 30000;)
        Sleep(10);
    ASSERT_TRUE(isLink()) << "no link";

    LocalAppDataGuard local(disk.PathOf("LOCAL"));
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    std::string store = disk.PathOf("LOCAL\\VirtualStore") + std::string(windows).substr(2);
    disk.Write("LOCAL\\VirtualStore" + std::string(windows).substr(2) + "\\VORNE.INI", "");
    ASSERT_EQ(RegisterFolders().front(), store);
    std::string game = disk.PathOf("GAME");
    WriteFileAt(store + "\\VORNE1.JNL", Lines({CopyBegunLine(kTitle, "Game", game), NewFileLine(thesis)}));
    std::string second = LeaveJournal(Lines({DeleteBegunLine(kTitle, "Game", game),
                                             PlannedFileLine(letter, 6, TimeOf(letter))}));
    std::string throughLink = WindowsFile("VORNE78.JNL");
    WriteFileAt(throughLink, Lines({CopyBegunLine(kTitle, "Game", linked), NewFileLine(linked + "\\THESIS.DOC"),
                                    NewFileLine(linked + "\\LETTER.DOC")}));

    std::string box = RecoverAndForget();
    EXPECT_EQ(ReadFileAt(thesis), "thesis");
    EXPECT_EQ(ReadFileAt(letter), "letter");
    EXPECT_NE(box.find("THESIS.DOC"), std::string::npos) << box;
    EXPECT_NE(box.find("LETTER.DOC"), std::string::npos) << box;
    EXPECT_NE(box.find("has become a link"), std::string::npos) << box;
    for (const std::string& journal : {store + "\\VORNE1.JNL", second, throughLink}) {
        SCOPED_TRACE(journal);
        EXPECT_FALSE(FileExists(journal));
        EXPECT_TRUE(FileExists(journal + ".KEPT"));
        DeleteFileA((journal + ".KEPT").c_str());
    }
    EXPECT_EQ(RecoverAndForget(), "");
    RemoveDirectoryA(linked.c_str());
}

// One flipped bit in a real journal, as stale clusters after a power cut
// leave: that line names another file, the user's, and is not acted on;
// the lines around it are.
TEST_F(JournalTest, ALineWithAFlippedBitIsNotActedOn)
{
    std::string game = disk.PathOf("GAME");
    std::string f0 = disk.Write("GAME\\F0000.DAT", "the copy's");
    std::string f1 = disk.Write("GAME\\F0001.DAT", "the copy's");
    std::string users = disk.Write("GAME\\F0002.DAT", "the user's, not reached yet");
    std::string path;
    {
        CJournal journal;
        ASSERT_EQ(journal.Begin({CopyBegunLine(kTitle, "Game", game), RegisterBeforeLine("")}, game),
                  CJournal::Start::Begun);
        ASSERT_TRUE(journal.Note(NewFileLine(f0)));
        ASSERT_TRUE(journal.Note(NewFileLine(f1)));
        path = journal.Path();
    }
    std::string text = ReadFileAt(path);
    size_t at = text.find("F0000.DAT");
    ASSERT_NE(at, std::string::npos);
    text[at + 4] ^= 0x02;  // F0000 becomes F0002
    ASSERT_NE(text.find("F0002.DAT"), std::string::npos);
    WriteFileAt(path, text);

    std::string box = RecoverAndForget();
    EXPECT_EQ(ReadFileAt(users), "the user's, not reached yet");
    EXPECT_FALSE(FileExists(f1));
    EXPECT_EQ(ReadFileAt(f0), "the copy's");  // its line is the damaged one
    EXPECT_NE(box.find("1 lines of its journal were damaged"), std::string::npos) << box;
    EXPECT_TRUE(FileExists(path + ".KEPT"));
    DeleteFileA((path + ".KEPT").c_str());
}

// Work whose folder overlaps that of work running in another program does
// not begin; work elsewhere does.
TEST_F(JournalTest, AFolderTakesOneRunningPieceOfWorkAtATime)
{
    std::string game = disk.PathOf("GAME");
    CJournal running;
    ASSERT_EQ(running.Begin({CopyBegunLine("Other CD", "Tetra", game)}, game), CJournal::Start::Begun);
    for (const std::string& folder : {game, disk.PathOf("GAME\\SUB"), disk.PathOf("")}) {
        SCOPED_TRACE(folder);
        CJournal second;
        JournalWork busy;
        EXPECT_EQ(second.Begin({CopyBegunLine(kTitle, "Game", folder)}, folder, &busy),
                  CJournal::Start::FolderBusy);
        EXPECT_EQ(busy.ProgramName, "Tetra");
        EXPECT_EQ(busy.Folder, game);
    }
    CJournal elsewhere;
    std::string other = disk.PathOf("GAME2");
    EXPECT_EQ(elsewhere.Begin({CopyBegunLine(kTitle, "Game", other)}, other), CJournal::Start::Begun);
    elsewhere.Finish();
    running.Finish();
}

// A recovery that was itself stopped, and a copy that had replaced nothing:
// the box counts what every start put back, and no "(0)".
TEST_F(JournalTest, TheBoxCountsWhatEveryStartPutBack)
{
    std::string game = disk.PathOf("GAME");
    std::vector<JournalFields> lines = {CopyBegunLine(kTitle, "Game", game), RegisterBeforeLine("")};
    for (int i = 0; i < 3; ++i) {
        std::string target = disk.PathOf("GAME\\F" + std::to_string(i) + ".DAT");
        lines.push_back(SetAsideLine(target, target + ".KEEP"));
        disk.Write("GAME\\F" + std::to_string(i) + ".DAT.KEEP", "the user's " + std::to_string(i));
    }
    // An earlier start put the first back before it was stopped.
    lines.push_back(PutBackLine(disk.PathOf("GAME\\F0.DAT")));
    MoveFileA(disk.PathOf("GAME\\F0.DAT.KEEP").c_str(), disk.PathOf("GAME\\F0.DAT").c_str());
    LeaveJournal(Lines(lines));
    std::string box = RecoverAndForget();
    EXPECT_NE(box.find("(3) are back"), std::string::npos) << box;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadFileAt(disk.PathOf("GAME\\F" + std::to_string(i) + ".DAT")), "the user's " + std::to_string(i));

    LeaveJournal(Lines({CopyBegunLine(kTitle, "Game", game), NewFileLine(disk.Write("GAME\\NEW.DAT", "x"))}));
    box = RecoverAndForget();
    EXPECT_EQ(box.find("(0)"), std::string::npos) << box;
    EXPECT_NE(box.find("It was taken back: what it had copied was removed."), std::string::npos) << box;
    EXPECT_FALSE(FileExists(disk.PathOf("GAME\\NEW.DAT")));
}

}  // namespace
