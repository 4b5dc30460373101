// The notes a copy or a delete keeps while it runs, as a start after a
// crash reads them back.
#include <gtest/gtest.h>

#include "copies/JournalText.h"

namespace {

TEST(JournalText, FieldsComeBackAsTheyWere)
{
    const std::vector<std::string> fields = {
        kJournalCopy, "Shareware 98", "Best\tGame", "C:\\GAMES\\100%\\X", "line\r\nbreak", "", "%41", "caf\xe9"};
    std::vector<std::vector<std::string>> lines = JournalLines(JournalLine(fields) + JournalLine({"a"}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], fields);
    EXPECT_EQ(lines[1], std::vector<std::string>{"a"});
}

// Each line is written before its step is taken: a line a crash cut short
// names a step that never began.
TEST(JournalText, ALineCutShortIsLeftOut)
{
    std::string text = JournalLine({kJournalCopy, "CD", "Chess", "C:\\CHESS"}) +
                       JournalLine({kJournalAside, "C:\\CHESS\\A.DAT", "C:\\CHESS\\A.DAT.KEEP"});
    std::string cut = text + "NEW\tC:\\CHESS\\B.D";
    JournalContents copy = ReadJournal(cut);
    EXPECT_EQ(copy.kind, JournalContents::Copy);
    EXPECT_EQ(copy.Folder, "C:\\CHESS");
    ASSERT_EQ(copy.SetAside.size(), 1u);
    EXPECT_EQ(copy.SetAside[0].Aside, "C:\\CHESS\\A.DAT.KEEP");
    EXPECT_TRUE(copy.NewFiles.empty());

    for (const std::string& broken : {std::string(), std::string("COPY\tCD\tChess"), std::string("COPY\tCD\n"),
                                      std::string("MOVE\ta\tb\tc\n"), std::string("\n\n\t\t\t\n")}) {
        SCOPED_TRACE(broken);
        EXPECT_EQ(ReadJournal(broken).kind, JournalContents::Unknown);
    }
}

TEST(JournalText, ACopysAndADeletesSteps)
{
    std::string copyText = JournalLine({kJournalCopy, "CD", "Chess", "C:\\CHESS"}) +
                           JournalLine({kJournalFolder, "C:\\CHESS"}) + JournalLine({kJournalNew, "C:\\CHESS\\A"}) +
                           JournalLine({kJournalNotMine, "C:\\CHESS\\B"}) +
                           JournalLine({kJournalBefore, "D:\\OLD"}) + JournalLine({kJournalRecorded}) +
                           JournalLine({kJournalFile, "C:\\X", "1", "2"}) +  // no step of a copy
                           JournalLine({kJournalNew, "too", "many"});
    JournalContents copy = ReadJournal(copyText);
    EXPECT_EQ(copy.MadeFolders, std::vector<std::string>{"C:\\CHESS"});
    EXPECT_EQ(copy.NewFiles, std::vector<std::string>{"C:\\CHESS\\A"});
    EXPECT_EQ(copy.NotMine, std::set<std::string>{"c:\\chess\\b"});
    EXPECT_EQ(copy.Before, "D:\\OLD");
    EXPECT_TRUE(copy.RecordedNoted);
    EXPECT_FALSE(ReadJournal(JournalLine({kJournalCopy, "CD", "Chess", "C:\\CHESS"})).RecordedNoted);
    EXPECT_TRUE(copy.Files.empty());

    std::string deleteText = JournalLine({kJournalDelete, "CD", "Chess", "C:\\CHESS"}) +
                             JournalLine({kJournalFile, "C:\\CHESS\\A", "10", "133000000000000000"}) +
                             JournalLine({kJournalFile, "C:\\CHESS\\B", "x", "-1"}) +
                             JournalLine({kJournalEmpty, "C:\\CHESS"});
    JournalContents removal = ReadJournal(deleteText);
    EXPECT_EQ(removal.kind, JournalContents::Delete);
    ASSERT_EQ(removal.Files.size(), 2u);
    EXPECT_EQ(removal.Files[0].SizeBytes, 10u);
    EXPECT_EQ(removal.Files[0].LastWrite, 133000000000000000ull);
    EXPECT_EQ(removal.Files[1].SizeBytes, 0u);  // a number that is none reads as 0, which no file matches by time
    EXPECT_EQ(removal.Folders, std::vector<std::string>{"C:\\CHESS"});
}

}  // namespace
