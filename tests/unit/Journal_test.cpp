#include <gtest/gtest.h>
#include <windows.h>

#include "catalog/Register.h"
#include "common/TempFolder.h"
#include "copies/Journal.h"
#include "copies/JournalText.h"
#include "copies/Recovery.h"

namespace {

const char kTitle[] = "Journal CD";

// The journals of this user, in the register's folders.
size_t JournalsLeft() { return JournalFiles().size(); }

class JournalTest : public testing::Test {
protected:
    void SetUp() override { WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI"); }
    void TearDown() override { WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI"); }
    TempFolder disk;
};

// A journal is held while its work runs: a start meanwhile leaves it and
// its files alone, and finishes the work once its writer is gone.
TEST_F(JournalTest, WorkUnderWayIsLeftAloneAndWorkLeftBehindIsTakenBack)
{
    std::string target = disk.Write("GAME\\README.TXT", "the copy's");
    std::string aside = disk.Write("GAME\\README.TXT.KEEP", "the user's");
    std::string made = disk.Write("GAME\\NEW\\NEW.DAT", "the copy's");
    std::string mine = disk.Write("GAME\\MINE.KEEP", "the user's own");
    size_t before = JournalsLeft();
    {
        CJournal journal;
        ASSERT_TRUE(journal.Begin({{kJournalCopy, kTitle, "Game", disk.PathOf("GAME")}}));
        ASSERT_TRUE(journal.Note({kJournalFolder, disk.PathOf("GAME\\NEW")}));
        ASSERT_TRUE(journal.Note({kJournalAside, target, aside}));
        ASSERT_TRUE(journal.Note({kJournalNew, made}));
        EXPECT_EQ(JournalsLeft(), before + 1);
        EXPECT_TRUE(RecoverInterruptedWork().empty());
        EXPECT_EQ(ReadFileAt(target), "the copy's");
        EXPECT_EQ(JournalsLeft(), before + 1);
    }  // the writer stops without finishing, as a crash would

    std::vector<RecoveredWork> recovered = RecoverInterruptedWork();
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].kind, RecoveredWork::CopyTakenBack);
    EXPECT_EQ(recovered[0].ProgramName, "Game");
    EXPECT_EQ(recovered[0].putBack, 1u);
    EXPECT_EQ(ReadFileAt(target), "the user's");
    EXPECT_FALSE(FileExists(aside));
    EXPECT_FALSE(FileExists(disk.PathOf("GAME\\NEW")));
    EXPECT_EQ(ReadFileAt(mine), "the user's own");
    EXPECT_EQ(JournalsLeft(), before);
    EXPECT_NE(RecoveryText(recovered).find("The copy of Game from the CD Journal CD to " + disk.PathOf("GAME") +
                                           " was interrupted before it was recorded"),
              std::string::npos)
        << RecoveryText(recovered);
    EXPECT_TRUE(RecoverInterruptedWork().empty());
}

TEST_F(JournalTest, ARecordedCopyKeepsItsFilesAndADeleteIsFinished)
{
    std::string target = disk.Write("GAME\\README.TXT", "the copy's");
    std::string aside = disk.Write("GAME\\README.TXT.KEEP", "the user's, replaced");
    WritePrivateProfileStringA(kTitle, "Game", disk.PathOf("GAME").c_str(), "VORNE.INI");
    {
        CJournal journal;
        ASSERT_TRUE(
            journal.Begin({{kJournalCopy, kTitle, "Game", disk.PathOf("GAME")}, {kJournalAside, target, aside}}));
    }
    std::vector<RecoveredWork> recovered = RecoverInterruptedWork();
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].kind, RecoveredWork::CopyFinished);
    EXPECT_EQ(ReadFileAt(target), "the copy's");
    EXPECT_FALSE(FileExists(aside));
    EXPECT_EQ(ReadInstalledFolder(kTitle, "Game"), disk.PathOf("GAME"));

    // Where the register named the folder before the copy began, only the
    // copy's own note says it was recorded.
    for (bool noted : {false, true}) {
        SCOPED_TRACE(noted ? "noted" : "not noted");
        disk.Write("GAME\\README.TXT.KEEP", "the user's, replaced");
        std::vector<std::vector<std::string>> lines = {{kJournalCopy, kTitle, "Game", disk.PathOf("GAME")},
                                                       {kJournalBefore, disk.PathOf("GAME")},
                                                       {kJournalAside, target, aside}};
        if (noted)
            lines.push_back({kJournalRecorded});
        {
            CJournal journal;
            ASSERT_TRUE(journal.Begin(lines));
        }
        recovered = RecoverInterruptedWork();
        ASSERT_EQ(recovered.size(), 1u);
        EXPECT_EQ(recovered[0].kind, noted ? RecoveredWork::CopyFinished : RecoveredWork::CopyTakenBack);
        EXPECT_EQ(ReadFileAt(target), noted ? "the copy's" : "the user's, replaced");
        EXPECT_FALSE(FileExists(aside));
        disk.Write("GAME\\README.TXT", "the copy's");
    }

    // A delete cut short: the copy's file goes, a changed one stays, and
    // the entry is cleared.
    std::string changed = disk.Write("GAME\\SAVED.GAM", "changed since");
    WIN32_FIND_DATAA copied{}, saved{};
    FindClose(FindFirstFileA(target.c_str(), &copied));
    FindClose(FindFirstFileA(changed.c_str(), &saved));
    auto time = [](const WIN32_FIND_DATAA& data) {
        return std::to_string((static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                              data.ftLastWriteTime.dwLowDateTime);
    };
    {
        CJournal journal;
        ASSERT_TRUE(journal.Begin({{kJournalDelete, kTitle, "Game", disk.PathOf("GAME")},
                                   {kJournalFile, target, std::to_string(copied.nFileSizeLow), time(copied)},
                                   {kJournalFile, changed, "3", time(saved)},
                                   {kJournalEmpty, disk.PathOf("GAME")}}));
    }
    recovered = RecoverInterruptedWork();
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].kind, RecoveredWork::DeleteFinished);
    EXPECT_FALSE(FileExists(target));
    EXPECT_EQ(ReadFileAt(changed), "changed since");
    EXPECT_EQ(ReadInstalledFolder(kTitle, "Game"), "");
}

}  // namespace
