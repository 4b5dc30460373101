#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "common/TempFolder.h"
#include "copies/CopyPlan.h"
#include "copies/TreeWork.h"

namespace {

TEST(CopyPlan, FolderNamesThatCopyMayUse)
{
    for (const char* plain : {"CHESS", "My Games", "a.b", "CHESS~1", ".profile", "CONSOLE", "COM10", "LPT0", "NULL"})
        EXPECT_TRUE(IsPlainFolderName(plain)) << plain;
    for (const char* refused : {"", ".", "..", "...", " ", "CHESS.", "CHESS ", "..\\WINDOWS", "\\WINDOWS\\SYSTEM",
                                "C:", "C:CHESS", "a/b", "a*", "a?", "a\"b", "a<b", "a>b", "a|b", "tab\there", "NUL",
                                "con", "Aux.txt", "PRN .x", "COM1", "lpt9", "CLOCK$"})
        EXPECT_FALSE(IsPlainFolderName(refused)) << refused;
}

TEST(CopyPlan, Figures)
{
    EXPECT_EQ(KilobyteText(1500000), "1464 KB");
    EXPECT_EQ(KilobyteText(1023), "0 KB");
    EXPECT_EQ(KilobyteText(FreeBytes(1000, 8, 512)), "4000 KB");
    EXPECT_EQ(KilobyteText(FreeBytes(4000000, 64, 4096)), "1024000000 KB");  // past 32 bits
    EXPECT_EQ(DefaultDestination("C:\\WINDOWS", "CHESS"), "C:\\CHESS");
    EXPECT_EQ(DefaultDestination("e:\\win", "CHESS"), "e:\\CHESS");
}

TEST(CopyPlan, TargetsKeepTheTreeBelowTheSource)
{
    const std::string root = "D:\\GAMES\\PROGRAMS\\CHESS\\";
    EXPECT_EQ(TargetFolder("C:\\CHESS", root, root.size()), "C:\\CHESS\\");
    EXPECT_EQ(TargetFolder("C:\\CHESS", root + "DATA", root.size()), "C:\\CHESS\\DATA");
    EXPECT_EQ(TargetFolder("D:\\APPS\\", root + "DATA\\SUB", root.size()), "D:\\APPS\\DATA\\SUB");
    EXPECT_EQ(JoinFolder("C:\\", "X"), "C:\\X");
}

TEST(CopyPlan, DeleteTakesOnlyWhatTheCopyBrought)
{
    const std::string root = "D:\\CD\\PROGRAMS\\CHESS\\";
    FileList cd;
    cd.Add({root, "CHESS.EXE", 1});
    cd.Add({root + "DATA", "A.DAT", 1});
    cd.Add({root + "DATA\\DEEP\\DEEPER", "B.DAT", 1});
    DeletePlan plan = PlanDelete(cd, root.size(), "C:\\CHESS", "C:\\WINDOWS");
    EXPECT_EQ(plan.Files, (std::vector<std::string>{"C:\\CHESS\\CHESS.EXE", "C:\\CHESS\\DATA\\A.DAT",
                                                    "C:\\CHESS\\DATA\\DEEP\\DEEPER\\B.DAT"}));
    EXPECT_EQ(plan.Folders, (std::vector<std::string>{"C:\\CHESS\\DATA\\DEEP\\DEEPER", "C:\\CHESS\\DATA\\DEEP",
                                                      "C:\\CHESS\\DATA", "C:\\CHESS"}));

    // A drive's root and the Windows directory are never removed.
    for (const char* top : {"C:", "C:\\", "c:\\windows", "C:\\WINDOWS\\"}) {
        SCOPED_TRACE(top);
        DeletePlan kept = PlanDelete(cd, root.size(), top, "C:\\WINDOWS");
        ASSERT_FALSE(kept.Folders.empty());
        EXPECT_NE(kept.Folders.back().size(), std::string(top).size());
        for (const std::string& folder : kept.Folders)
            EXPECT_NE(folder.find("DATA"), std::string::npos) << folder;
    }
}

// A progress sink that can ask for a cancel once `cancelAfter` files are done.
class Sink : public WorkProgress {
public:
    explicit Sink(size_t cancelAfter = SIZE_MAX) : m_cancelAfter(cancelAfter) {}
    void Report(const std::string&, size_t filesDone, uint64_t) override
    {
        m_done = filesDone;
        ++reports;
    }
    bool CancelRequested() const override { return m_done >= m_cancelAfter; }
    size_t reports = 0;

private:
    size_t m_cancelAfter;
    size_t m_done = 0;
};

class CopyWork : public testing::Test {
protected:
    void SetUp() override
    {
        source = cd.PathOf("CD1\\PROGRAMS\\CHESS\\");
        cd.Write("CD1\\PROGRAMS\\CHESS\\CHESS.EXE", "program");
        cd.Write("CD1\\PROGRAMS\\CHESS\\DATA\\LEVELS.DAT", "levels");
        // Files from a CD are read-only.
        SetFileAttributesA((source + "CHESS.EXE").c_str(), FILE_ATTRIBUTE_READONLY);
        SetFileAttributesA((source + "DATA\\LEVELS.DAT").c_str(), FILE_ATTRIBUTE_READONLY);
        ASSERT_TRUE(CollectFiles(files, source));
        destination = disk.PathOf("CHESS");
    }

    TempFolder cd;
    TempFolder disk;
    std::string source;
    std::string destination;
    FileList files;
};

TEST_F(CopyWork, CollectsEveryFileAndCopiesTheTreeWritable)
{
    ASSERT_EQ(files.Count(), 2u);
    Sink sink;
    CopyOutcome outcome = CopyTree(files, source, destination, sink);
    EXPECT_EQ(outcome.status, CopyOutcome::Done);
    EXPECT_EQ(ReadFileAt(destination + "\\CHESS.EXE"), "program");
    EXPECT_EQ(ReadFileAt(destination + "\\DATA\\LEVELS.DAT"), "levels");
    EXPECT_EQ(GetFileAttributesA((destination + "\\DATA\\LEVELS.DAT").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_GE(sink.reports, 2u);
    EXPECT_FALSE(CollectFiles(files, cd.PathOf("NOWHERE")));
}

TEST_F(CopyWork, CopyOverAnEarlierCopyReplacesItsFilesReadOnlyOnesTooAndKeepsOthers)
{
    disk.Write("CHESS\\CHESS.EXE", "old program");
    disk.Write("CHESS\\SAVED.GAM", "the user's");
    SetFileAttributesA((destination + "\\CHESS.EXE").c_str(), FILE_ATTRIBUTE_READONLY);
    Sink sink;
    EXPECT_EQ(CopyTree(files, source, destination, sink).status, CopyOutcome::Done);
    EXPECT_EQ(ReadFileAt(destination + "\\CHESS.EXE"), "program");
    EXPECT_EQ(ReadFileAt(destination + "\\SAVED.GAM"), "the user's");
}

TEST_F(CopyWork, ACancelUndoesWhatThisCopyMadeAndNothingElse)
{
    for (int i = 0; i < 40; ++i)
        cd.Write("CD1\\PROGRAMS\\CHESS\\MORE\\F" + std::to_string(i) + ".DAT", "x");
    disk.Write("CHESS\\CHESS.EXE", "old program");  // there before: stays as it was
    files.Clear();
    ASSERT_TRUE(CollectFiles(files, source));
    Sink sink(10);
    EXPECT_EQ(CopyTree(files, source, destination, sink).status, CopyOutcome::Cancelled);
    EXPECT_TRUE(FileExists(destination + "\\CHESS.EXE"));  // it was there before
    EXPECT_FALSE(FileExists(destination + "\\MORE"));
    EXPECT_FALSE(FileExists(destination + "\\DATA"));
    EXPECT_TRUE(FileExists(destination));
}

TEST_F(CopyWork, AFileThatCannotBeWrittenStopsTheCopyAndNamesIt)
{
    Sink sink;
    CopyOutcome outcome = CopyTree(files, source, "Q:\\NO\\SUCH\\DRIVE", sink);
    EXPECT_EQ(outcome.status, CopyOutcome::Failed);
    EXPECT_NE(outcome.failedFile.find("Q:\\NO\\SUCH\\DRIVE\\"), std::string::npos);
    EXPECT_NE(outcome.error, 0u);
    EXPECT_FALSE(SystemErrorText(outcome.error).empty());
}

TEST_F(CopyWork, AFailedCopyTakesBackWhatItMadeAndKeepsWhatWasThere)
{
    disk.Write("CHESS\\CHESS.EXE", "old program");
    // A folder in the way of the file DATA\LEVELS.DAT: it cannot be written.
    CreateDirectoryA((destination + "\\DATA").c_str(), nullptr);
    CreateDirectoryA((destination + "\\DATA\\LEVELS.DAT").c_str(), nullptr);
    cd.Write("CD1\\PROGRAMS\\CHESS\\NEW\\NEW.DAT", "new");
    files.Clear();
    ASSERT_TRUE(CollectFiles(files, source));
    Sink sink;
    CopyOutcome outcome = CopyTree(files, source, destination, sink);
    ASSERT_EQ(outcome.status, CopyOutcome::Failed);
    EXPECT_EQ(outcome.failedFile, destination + "\\DATA\\LEVELS.DAT");
    EXPECT_TRUE(FileExists(destination + "\\CHESS.EXE"));
    EXPECT_FALSE(FileExists(destination + "\\NEW"));
    EXPECT_TRUE(FileExists(destination + "\\DATA"));  // it was there before
}

TEST_F(CopyWork, MoreThan2048FilesAreCopiedAndDeletedWhole)
{
    for (int folder = 0; folder < 3; ++folder)
        for (int i = 0; i < 1000; ++i)
            cd.Write("CD1\\PROGRAMS\\CHESS\\F" + std::to_string(folder) + "\\" + std::to_string(i), "");
    files.Clear();
    ASSERT_TRUE(CollectFiles(files, source));
    ASSERT_EQ(files.Count(), 3002u);
    Sink sink;
    ASSERT_EQ(CopyTree(files, source, destination, sink).status, CopyOutcome::Done);
    EXPECT_TRUE(FileExists(destination + "\\F2\\999"));

    DeleteTree(PlanDelete(files, source.size(), destination, "C:\\WINDOWS"), sink);
    EXPECT_FALSE(FileExists(destination));
}

TEST_F(CopyWork, DeleteLeavesTheUsersFilesAndTheirFolders)
{
    Sink sink;
    ASSERT_EQ(CopyTree(files, source, destination, sink).status, CopyOutcome::Done);
    disk.Write("CHESS\\DATA\\MINE.TXT", "the user's");
    DeleteTree(PlanDelete(files, source.size(), destination, "C:\\WINDOWS"), sink);
    EXPECT_FALSE(FileExists(destination + "\\CHESS.EXE"));
    EXPECT_FALSE(FileExists(destination + "\\DATA\\LEVELS.DAT"));
    EXPECT_EQ(ReadFileAt(destination + "\\DATA\\MINE.TXT"), "the user's");
}

}  // namespace
