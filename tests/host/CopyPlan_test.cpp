// The paths and figures of a copy for catalog fields and walks that no CD
// should give.
#include <gtest/gtest.h>

#include <limits>

#include "copies/CopyPlan.h"
#include "resources/FillIn.h"

namespace {

TEST(HostileCopyPlan, PartsBelowARootLongerThanTheFolder)
{
    struct {
        const char* walked;
        size_t rootLength;
        const char* below;
    } const cases[] = {
        {"abc", 10, ""}, {"abc", std::string::npos, ""}, {"abc", 3, ""}, {"abcd", 3, "d"}, {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walked);
        EXPECT_EQ(FolderBelowRoot(c.walked, c.rootLength), c.below);
    }
    EXPECT_EQ(TargetFolder("", "D:\\R\\SUB", 5), "SUB");
    EXPECT_EQ(TargetFolder("C:\\X", "D:", 5), "C:\\X\\");
}

TEST(HostileCopyPlan, FolderNamesOfOddBytes)
{
    struct {
        const char* folder;
        bool plain;
    } const cases[] = {
        {"caf\xe9", true}, {"\x7f", true}, {"\x1f", false}, {"\r", false},
        {"A\nB", false},   {"\\\\", false}, {"//", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(IsPlainFolderName(c.folder), c.plain);
    }
    EXPECT_EQ(DefaultDestination("", "CHESS"), "C:\\CHESS");
}

TEST(HostileCopyPlan, FiguresAtTheirLimits)
{
    struct {
        int32_t catalogSize;
        const char* text;
    } const cases[] = {
        {0, "0 KB"},
        {-1, "0 KB"},
        {std::numeric_limits<int32_t>::min(), "0 KB"},
        {std::numeric_limits<int32_t>::max(), "2097151 KB"},
        {1024, "1 KB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.catalogSize);
        EXPECT_EQ(RequiredText(c.catalogSize), c.text);
    }
    EXPECT_EQ(KilobyteText(std::numeric_limits<uint64_t>::max()), "18014398509481983 KB");
    // Free space past 4 GB and 2 TB, from the drive's 32-bit figures.
    EXPECT_EQ(KilobyteText(FreeBytes(1310720, 8, 512)), "5242880 KB");
    EXPECT_EQ(KilobyteText(FreeBytes(536870913, 8, 512)), "2147483652 KB");
    EXPECT_EQ(KilobyteText(FreeBytes(std::numeric_limits<uint32_t>::max(), 128, 4096)), "2199023255040 KB");
}

TEST(HostileCopyPlan, ProtectedFoldersOfOddSpellings)
{
    struct {
        const char* folder;
        bool isProtected;
    } const cases[] = {
        {"", false}, {"\\", false}, {"C", false}, {"C:", true}, {"z:\\", true},
        {"C:\\WINDOWS\\", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(IsProtectedFolder(c.folder, "c:\\windows"), c.isProtected);
    }
}

TEST(HostileCopyPlan, DestinationsOfOddSpellings)
{
    struct {
        const char* destination;
        const char* full;
        DestinationFault fault;
    } const cases[] = {
        {"\\\\", "\\\\", DestinationFault::DriveRoot},
        {"\\\\s", "\\\\s", DestinationFault::DriveRoot},
        {"C:\\X", "", DestinationFault::NotFullPath},
        {"C:\\X", "C:", DestinationFault::NotFullPath},
        {"1:\\X", "1:\\X", DestinationFault::NotFullPath},
        {"C:\\WINDOWS", "C:\\WINDOWS", DestinationFault::None},  // no Windows directory known
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        EXPECT_EQ(CheckDestination(c.destination, c.full, "", 127), c.fault);
    }
    EXPECT_FALSE(IsWithinFolder("C:\\X", ""));
    EXPECT_EQ(FillIn("%", {}), "%");
    EXPECT_EQ(FillIn("%1%", {"a"}), "a%");
    EXPECT_EQ(FirstNames({"C:\\A"}, "", 1), "C:\\A\n");
    EXPECT_EQ(FirstNames({"D:\\A"}, "C:\\", 1), "D:\\A\n");
}

// The readings of what a folder is, for spellings no user types: each gives
// an answer, within the text it was given.
TEST(HostileCopyPlan, SpellingsOfFoldersAtTheirEdges)
{
    for (const char* path : {"", ":", "::", "C", "C:", "\\\\:", "1:\\X", "\\\\a\\b:", "\xff:\\x"}) {
        SCOPED_TRACE(path);
        std::string before = BeforeStreamColon(path);
        EXPECT_LE(before.size(), std::string(path).size());
        EXPECT_EQ(HasStreamColon(path), before.size() != std::string(path).size());
        FolderParts parts = SplitFolder(path);
        EXPECT_LE(JoinFolderParts(parts).size(), std::string(path).size() + 1);
    }
    EXPECT_TRUE(HasStreamColon("1:\\X"));  // no drive letter: its colon is no drive's
    EXPECT_FALSE(HasStreamColon("C:"));
    for (const char* host : {"", ".", "127", "127.", "127..0.1", "127.0.0.1.", "127.0.0.01x", "127.000.000.001",
                             "127.0.0.1000", "localhost.", "\xff"})
        EXPECT_EQ(IsThisComputer(host, ""), std::string(host) == "127.000.000.001") << host;
    EXPECT_FALSE(IsThisComputer("", ""));  // no name of its own matches an empty host
    EXPECT_FALSE(LocalFolderOfShare({"localhost", "$", ""}, "C:\\WINDOWS").has_value());
    EXPECT_FALSE(LocalFolderOfShare({"localhost", "1$", ""}, "C:\\WINDOWS").has_value());
    EXPECT_FALSE(LocalFolderOfShare({"localhost", "ADMIN$", "\\X"}, "").has_value());
    EXPECT_EQ(LocalFolderOfShare({"localhost", "c$", "\\"}, "").value_or(""), "C:\\");
    for (const char* device : {"\\??\\", "\\??\\C", "\\??\\C:X", "\\??\\UNC\\", "\\??\\\\\\?\\C:\\"})
        EXPECT_FALSE(SubstitutedFolder(device).has_value()) << device;
    EXPECT_EQ(OnDriveFolder("D:", "C:\\X"), "C:\\X");
    EXPECT_EQ(OnDriveFolder("", "C:\\X"), "C:\\X");
    // Readings that say nothing of each other overlap by nothing.
    EXPECT_FALSE(RespelledOverlap("", "", "").has_value());
    EXPECT_FALSE(RespelledOverlap("C:\\A", "C:\\A", "").has_value());
    EXPECT_EQ(RespelledOverlap("", "C:\\A\\B", "C:\\A").value_or("-"), "");
    EXPECT_EQ(LevelsUp("", 3), "");
    EXPECT_EQ(LevelsUp("C:\\A", std::string::npos), "C:\\");
}

TEST(HostileCopyPlan, DeleteOfNothingRemovesOnlyTheCopysFolder)
{
    FileList none;
    DeletePlan plan = PlanDelete(none, 3, "C:\\GAME", "C:\\WINDOWS");
    EXPECT_TRUE(plan.Files.empty());
    EXPECT_EQ(plan.Folders, std::vector<std::string>{"C:\\GAME"});

    FileList shallow;
    shallow.Add({"D:", "A.EXE", 1});  // a walked folder shorter than its root
    plan = PlanDelete(shallow, 10, "C:\\GAME\\", "C:\\WINDOWS");
    EXPECT_EQ(plan.Files, std::vector<std::string>{"C:\\GAME\\A.EXE"});
    EXPECT_EQ(plan.Folders, std::vector<std::string>{"C:\\GAME"});

    // Folder texts that name no level above the copy's folder.
    for (const char* folder : {"", "GAME", "C:\\GAME", "\\GAME", "X\\C:\\GAME", "..\\GAME", "LONGER\\THAN\\C:\\GAME"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(PlanDelete(none, 3, "C:\\GAME", "C:\\WINDOWS", folder).Folders, std::vector<std::string>{"C:\\GAME"});
    }
}

}  // namespace
