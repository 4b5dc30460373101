// The paths and figures of a copy for catalog fields and walks that no CD
// should give.
#include <gtest/gtest.h>

#include <limits>

#include "actions/CommandLines.h"
#include "copies/CopyPlan.h"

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
