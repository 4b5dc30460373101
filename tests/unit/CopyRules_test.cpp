// The rules of a copy and of its delete that need no Win32: which folders
// a catalog may name, which destinations are refused, when two folders
// overlap, when a file on the disk is still the copy's, and the paths and
// figures made from them. The host build runs these too, under the
// sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "copies/CopyPlan.h"
#include "copies/SharedFolderRule.h"
#include "copies/TimeLeft.h"
#include "resources/FillIn.h"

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

// A catalog Folder as Copy and cdcheck read it: a trailing backslash and
// forward slashes as Windows reads them, and why any other is refused.
TEST(CopyPlan, FolderPathsThatCopyMayUse)
{
    const struct {
        const char* folder;
        const char* plain;
        FolderFault fault;
        bool respelled;
    } cases[] = {
        {"CHESS", "CHESS", FolderFault::None, false},
        {"ARCADE\\PACMAN", "ARCADE\\PACMAN", FolderFault::None, false},
        {"A\\B\\C", "A\\B\\C", FolderFault::None, false},
        {"My Games\\Chess 2", "My Games\\Chess 2", FolderFault::None, false},
        {"a.b\\.profile", "a.b\\.profile", FolderFault::None, false},
        {"GAMES\\", "GAMES", FolderFault::None, true},
        {"UTILS/CALC", "UTILS\\CALC", FolderFault::None, true},
        {"UTILS\\CALC\\", "UTILS\\CALC", FolderFault::None, true},
        {"UTILS/CALC/", "UTILS\\CALC", FolderFault::None, true},
        {"", "", FolderFault::Empty, false},
        {"\\", "\\", FolderFault::FromRoot, false},
        {"\\ARCADE", "\\ARCADE", FolderFault::FromRoot, false},
        {"/CALC", "\\CALC", FolderFault::FromRoot, true},
        {"C:\\ARCADE", "C:\\ARCADE", FolderFault::Drive, false},
        {"C:ARCADE\\X", "C:ARCADE\\X", FolderFault::Drive, false},
        {"GAMES\\\\", "GAMES\\", FolderFault::EmptyPart, true},
        {"ARCADE\\\\PACMAN", "ARCADE\\\\PACMAN", FolderFault::EmptyPart, false},
        {"UTILS//CALC", "UTILS\\\\CALC", FolderFault::EmptyPart, true},
        {"..\\WINDOWS", "..\\WINDOWS", FolderFault::UpOrHere, false},
        {"../CALC", "..\\CALC", FolderFault::UpOrHere, true},
        {"ARCADE\\..", "ARCADE\\..", FolderFault::UpOrHere, false},
        {"ARCADE\\.", "ARCADE\\.", FolderFault::UpOrHere, false},
        {"ARCADE\\...", "ARCADE\\...", FolderFault::UpOrHere, false},
        {" CALC", " CALC", FolderFault::Blank, false},
        {"ARCADE \\PACMAN", "ARCADE \\PACMAN", FolderFault::Blank, false},
        {"UTILS\\ CALC", "UTILS\\ CALC", FolderFault::Blank, false},
        {"ARCADE.\\PACMAN", "ARCADE.\\PACMAN", FolderFault::TrailingDot, false},
        {"ARCADE\\PACMAN.", "ARCADE\\PACMAN.", FolderFault::TrailingDot, false},
        {"A\\B*", "A\\B*", FolderFault::Character, false},
        {"UTILS\\CALC:2", "UTILS\\CALC:2", FolderFault::Character, false},
        {"ARCADE\\CON", "ARCADE\\CON", FolderFault::Device, false},
        {"ARCADE\\lpt1.txt", "ARCADE\\lpt1.txt", FolderFault::Device, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        CatalogFolder read = ReadCatalogFolder(c.folder);
        EXPECT_EQ(read.plain, c.plain);
        EXPECT_EQ(read.fault, c.fault);
        EXPECT_EQ(read.respelled, c.respelled);
        EXPECT_EQ(IsPlainFolderPath(c.folder), c.fault == FolderFault::None && !c.respelled);
    }
}

TEST(CopyPlan, Figures)
{
    EXPECT_EQ(KilobyteText(1500000), "1464 KB");
    EXPECT_EQ(KilobyteText(1023), "0 KB");
    EXPECT_EQ(DefaultDestination("C:\\WINDOWS", "CHESS"), "C:\\CHESS");
    EXPECT_EQ(DefaultDestination("e:\\win", "CHESS"), "e:\\CHESS");
    EXPECT_EQ(DefaultDestination("C:\\WINDOWS", "ARCADE\\PACMAN"), "C:\\ARCADE\\PACMAN");
}

// The free space as the copy dialog shows it, from what the drive gives as
// 32-bit figures: products past 4 GB and 2 TB in bytes, and past 2^31 and
// 2^32 in kilobytes, where a 32-bit figure would wrap.
TEST(CopyPlan, FreeSpaceInKilobytesPast4GbAnd2Tb)
{
    struct {
        uint32_t freeClusters, sectorsPerCluster, bytesPerSector;
        const char* shown;
    } const cases[] = {
        {1000, 8, 512, "4000 KB"},
        {1048575, 8, 512, "4194300 KB"},              // 4 KB short of 4 GB
        {1048576, 8, 512, "4194304 KB"},              // 4 GB: 2^32 bytes
        {1310720, 8, 512, "5242880 KB"},              // 5 GB
        {4000000, 64, 4096, "1024000000 KB"},         // 1 TB
        {536870912, 8, 512, "2147483648 KB"},         // 2 TB: 2^31 KB
        {536870913, 8, 512, "2147483652 KB"},         // past 2 TB
        {1073741824, 8, 512, "4294967296 KB"},        // 4 TB: 2^32 KB
        {4294967295u, 128, 4096, "2199023255040 KB"}, // the largest the drive can say
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(KilobyteText(FreeBytes(c.freeClusters, c.sectorsPerCluster, c.bytesPerSector)), c.shown);
    }
}

// Which destinations the copy dialog refuses, before the drive is asked for.
TEST(CopyPlan, DestinationsTheDialogRefuses)
{
    const std::string longest = "C:\\" + std::string(124, 'L');  // 127 characters
    struct {
        std::string destination, full;
        DestinationFault fault;
    } const cases[] = {
        {"C:\\CHESS", "C:\\CHESS", DestinationFault::None},
        {"d:\\Games\\Arcade\\", "d:\\Games\\Arcade\\", DestinationFault::None},
        {longest, longest, DestinationFault::None},
        {longest + "X", longest + "X", DestinationFault::TooLong},
        {"\\\\server\\share\\games", "\\\\server\\share\\games", DestinationFault::None},
        {"", "", DestinationFault::NotFullPath},
        {"CHESS", "C:\\CD\\CHESS", DestinationFault::NotFullPath},
        {"C:CHESS", "C:\\CD\\CHESS", DestinationFault::NotFullPath},
        {"\\CHESS", "C:\\CHESS", DestinationFault::NotFullPath},
        {"C:", "C:\\CD", DestinationFault::NotFullPath},
        {"C:\\", "C:\\", DestinationFault::DriveRoot},
        {"e:\\", "e:\\", DestinationFault::DriveRoot},
        {"C:\\GAMES\\..", "C:\\", DestinationFault::DriveRoot},
        {"\\\\server\\share", "\\\\server\\share", DestinationFault::DriveRoot},
        {"\\\\server\\share\\", "\\\\server\\share\\", DestinationFault::DriveRoot},
        {"C:\\WINDOWS", "C:\\WINDOWS", DestinationFault::WindowsFolder},
        {"c:\\windows\\", "c:\\windows\\", DestinationFault::WindowsFolder},
        {"C:\\Windows\\System32\\CHESS", "C:\\Windows\\System32\\CHESS", DestinationFault::WindowsFolder},
        {"C:\\WINDOWS\\.\\CHESS", "C:\\WINDOWS\\CHESS", DestinationFault::WindowsFolder},
        {"C:\\WINDOWS2", "C:\\WINDOWS2", DestinationFault::None},
        {"C:\\WINDOWS.OLD\\X", "C:\\WINDOWS.OLD\\X", DestinationFault::None},
        // The Windows directory by the names Windows opens it by.
        {"C:\\WINDOWS.", "C:\\WINDOWS.", DestinationFault::WindowsFolder},
        {"C:\\WINDOWS \\X", "C:\\WINDOWS \\X", DestinationFault::WindowsFolder},
        {"C:\\WINDOWS\\.", "C:\\WINDOWS", DestinationFault::WindowsFolder},
        // A device prefix left on is refused; the dialog takes it off first.
        {"\\\\?\\C:\\GAMES", "\\\\?\\C:\\GAMES", DestinationFault::DevicePath},
        {"\\\\.\\C:\\GAMES", "\\\\.\\C:\\GAMES", DestinationFault::DevicePath},
        {"\\\\?\\Volume{1}\\GAMES", "\\\\?\\Volume{1}\\GAMES", DestinationFault::DevicePath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        EXPECT_EQ(CheckDestination(c.destination, c.full, "C:\\WINDOWS", 127), c.fault);
    }
}

// Every spelling that reaches a folder through the system's device
// namespace is read as its plain form, or refused when it names no drive
// and no share.
TEST(CopyPlan, DevicePrefixesComeOffOrAreRefused)
{
    struct {
        const char* folder;
        const char* plain;  // null: refused
    } const cases[] = {
        {"C:\\GAMES", "C:\\GAMES"},
        {"\\\\server\\share\\X", "\\\\server\\share\\X"},
        {"\\\\?\\C:\\windows\\X", "C:\\windows\\X"},
        {"\\\\?\\c:\\WINDOWS", "c:\\WINDOWS"},
        {"\\\\.\\C:\\windows\\X", "C:\\windows\\X"},
        {"\\??\\C:\\windows", "C:\\windows"},
        {"//?/C:/windows", "C:\\windows"},
        {"\\\\?\\C:", "C:\\"},
        {"\\\\?\\UNC\\server\\share\\X", "\\\\server\\share\\X"},
        {"\\\\?\\unc\\server\\share", "\\\\server\\share"},
        {"\\\\?\\Volume{0b1a}\\GAMES", nullptr},
        {"\\\\.\\PhysicalDrive0", nullptr},
        {"\\\\.\\pipe\\x", nullptr},
        {"\\\\?\\GLOBALROOT\\Device\\X", nullptr},
        {"\\\\?\\UNC\\", nullptr},
        {"\\\\?\\", nullptr},
        {"\\\\.\\CD:\\X", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        std::optional<std::string> plain = WithoutDevicePrefix(c.folder);
        ASSERT_EQ(plain.has_value(), c.plain != nullptr);
        if (c.plain) {
            EXPECT_EQ(*plain, c.plain);
        }
    }
}

TEST(CopyPlan, FoldersOverlapWhereOneHoldsTheOther)
{
    struct {
        const char* a;
        const char* b;
        bool overlap;
    } const cases[] = {
        {"C:\\SHARED", "C:\\SHARED", true},
        {"C:\\SHARED", "c:\\shared\\", true},
        {"C:\\SHARED\\SUB", "C:\\SHARED", true},
        {"C:\\SHARED", "C:\\SHARED\\SUB\\DEEP", true},
        {"C:\\SHARED.", "C:\\SHARED\\SUB", true},
        {"C:\\SHARED2", "C:\\SHARED", false},
        {"C:\\SHARE", "C:\\SHARED", false},
        {"D:\\SHARED", "C:\\SHARED", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(FoldersOverlap(c.a, c.b), c.overlap);
    }
}

// A delete takes a file only where it is still what the copy wrote: the CD
// file's size, and its time within FAT's 2-second steps, or an hour off
// after a change of summer time on FAT.
TEST(CopyPlan, AFileIsTheCopysWhileItsSizeAndTimeAreTheCdFiles)
{
    constexpr uint64_t kSecond = 10000000;
    constexpr uint64_t cd = 133000000000000000ull;
    struct {
        const char* name;
        uint64_t size, lastWrite;
        bool unchanged;
    } const cases[] = {
        {"AsCopied", 10, cd, true},
        {"OnFatOneSecondLater", 10, cd + kSecond, true},
        {"OnFatTwoSecondsLater", 10, cd + 2 * kSecond, true},
        {"OnFatOneSecondEarlier", 10, cd - kSecond, true},
        {"AnHourOffAfterSummerTime", 10, cd + 3600 * kSecond, true},
        {"AnHourOffTheOtherWay", 10, cd - 3600 * kSecond + kSecond, true},
        {"WrittenThreeSecondsLater", 10, cd + 3 * kSecond, false},
        {"WrittenAMinuteLater", 10, cd + 60 * kSecond, false},
        {"WrittenTwoHoursLater", 10, cd + 7200 * kSecond, false},
        {"SameTimeOtherSize", 11, cd, false},
        {"Emptied", 0, cd, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsUnchangedCopy(c.size, c.lastWrite, 10, cd), c.unchanged);
    }
}

TEST(CopyPlan, FillInAndTheNamesOfTheQuestion)
{
    EXPECT_EQ(FillIn("%2 of %1, 100%, %3 %9", {"a", "b"}), "b of a, 100%, %3 %9");
    std::vector<std::string> targets = {"C:\\CHESS\\README.TXT", "C:\\CHESS\\DATA\\A.DAT", "C:\\CHESS\\B.DAT"};
    EXPECT_EQ(FirstNames(targets, "C:\\CHESS", 2), "README.TXT\nDATA\\A.DAT\n");
    EXPECT_EQ(FirstNames(targets, "c:\\chess\\", 5), "README.TXT\nDATA\\A.DAT\nB.DAT\n");
}

TEST(CopyPlan, TargetsKeepTheTreeBelowTheSource)
{
    const std::string root = "D:\\GAMES\\PROGRAMS\\CHESS\\";
    EXPECT_EQ(TargetFolder("C:\\CHESS", root, root.size()), "C:\\CHESS\\");
    EXPECT_EQ(TargetFolder("C:\\CHESS", root + "DATA", root.size()), "C:\\CHESS\\DATA");
    EXPECT_EQ(TargetFolder("D:\\APPS\\", root + "DATA\\SUB", root.size()), "D:\\APPS\\DATA\\SUB");
    EXPECT_EQ(JoinPath("C:\\", "X"), "C:\\X");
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

    // A copy's folder named after a Folder of two levels takes the folder
    // above it too, where the Folder named it.
    const std::string arcade = "D:\\CD\\PROGRAMS\\ARCADE\\PACMAN\\";
    FileList pacman;
    pacman.Add({arcade, "PACMAN.EXE", 1});
    pacman.Add({arcade + "DATA", "A.DAT", 1});
    EXPECT_EQ(PlanDelete(pacman, arcade.size(), "C:\\ARCADE\\PACMAN", "C:\\WINDOWS", "ARCADE\\PACMAN").Folders,
              (std::vector<std::string>{"C:\\ARCADE\\PACMAN\\DATA", "C:\\ARCADE\\PACMAN", "C:\\ARCADE"}));
    EXPECT_EQ(PlanDelete(pacman, arcade.size(), "D:\\APPS\\Arcade\\Pacman\\", "C:\\WINDOWS", "ARCADE\\PACMAN").Folders,
              (std::vector<std::string>{"D:\\APPS\\Arcade\\Pacman\\DATA", "D:\\APPS\\Arcade\\Pacman", "D:\\APPS\\Arcade"}));
    // Chosen elsewhere, nothing above the copy's folder goes.
    EXPECT_EQ(PlanDelete(pacman, arcade.size(), "D:\\APPS", "C:\\WINDOWS", "ARCADE\\PACMAN").Folders,
              (std::vector<std::string>{"D:\\APPS\\DATA", "D:\\APPS"}));
    EXPECT_EQ(PlanDelete(pacman, arcade.size(), "D:\\XARCADE\\PACMAN", "C:\\WINDOWS", "ARCADE\\PACMAN").Folders,
              (std::vector<std::string>{"D:\\XARCADE\\PACMAN\\DATA", "D:\\XARCADE\\PACMAN"}));
    EXPECT_EQ(PlanDelete(pacman, arcade.size(), "C:\\WINDOWS\\PACMAN", "C:\\WINDOWS", "WINDOWS\\PACMAN").Folders,
              (std::vector<std::string>{"C:\\WINDOWS\\PACMAN\\DATA", "C:\\WINDOWS\\PACMAN"}));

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

// A folder the chooser picked takes the program's folder name, as an
// installer's would, but for one made for the copy or named so already;
// a shared folder always does.
TEST(CopyPlan, APickedFolderTakesTheProgramsFolderName)
{
    struct {
        const char* picked;
        const char* folderName;
        bool empty, shared;
        const char* box;
    } const cases[] = {
        {"C:\\Program Files", "TETRA", false, true, "C:\\Program Files\\TETRA"},
        {"C:\\Program Files", "TETRA", true, true, "C:\\Program Files\\TETRA"},
        {"D:\\APPS", "TETRA", false, false, "D:\\APPS\\TETRA"},
        {"D:\\APPS", "TETRA", true, false, "D:\\APPS"},
        {"D:\\", "TETRA", false, false, "D:\\TETRA"},
        {"D:\\GAMES\\TETRA", "TETRA", false, false, "D:\\GAMES\\TETRA"},
        {"D:\\GAMES\\tetra", "TETRA", false, false, "D:\\GAMES\\tetra"},
        {"D:\\GAMES\\TETRA.", "TETRA", false, false, "D:\\GAMES\\TETRA."},
        {"D:\\GAMES\\TETRA2", "TETRA", false, false, "D:\\GAMES\\TETRA2\\TETRA"},
        {"D:\\GAMES\\XTETRA", "TETRA", false, false, "D:\\GAMES\\XTETRA\\TETRA"},
        {"D:\\APPS", "", false, false, "D:\\APPS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picked) + (c.empty ? ", empty" : "") + (c.shared ? ", shared" : ""));
        EXPECT_EQ(PickedDestination(c.picked, c.folderName, c.empty, c.shared), c.box);
    }
    EXPECT_EQ(LastFolderPart("C:\\ARCADE\\PACMAN"), "PACMAN");
    EXPECT_EQ(LastFolderPart("ARCADE\\PACMAN\\"), "PACMAN");
    EXPECT_EQ(LastFolderPart("CHESS"), "CHESS");
    EXPECT_EQ(LastFolderPart("C:\\"), "");
    EXPECT_EQ(LastFolderPart("C:"), "");
}

// A shared folder is refused as itself, by the names Windows opens it by,
// and not a folder inside it or beside it.
TEST(CopyPlan, ASharedFolderIsOnlyItself)
{
    const std::vector<std::string> shared = {"C:\\Program Files", "C:\\users\\ann\\Desktop\\", ""};
    struct {
        const char* full;
        bool shared;
    } const cases[] = {
        {"C:\\Program Files", true},
        {"c:\\program files\\", true},
        {"C:\\Program Files.", true},
        {"C:\\Program Files \\", true},
        {"C:\\users\\ann\\Desktop", true},
        {"C:\\Program Files\\TETRA", false},
        {"C:\\Program Files2", false},
        {"C:\\Program", false},
        {"C:\\users\\ann", false},
        {"D:\\Program Files", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        EXPECT_EQ(IsOneOfFolders(c.full, shared), c.shared);
    }
}

// The time a copy has left, at its pace so far; none before a second has
// passed, or before anything or after everything is done.
TEST(CopyPlan, TimeLeftAtThePaceSoFar)
{
    struct {
        uint64_t elapsed, done, total;
        std::optional<uint64_t> seconds;
    } const cases[] = {
        {999, 500, 1000, std::nullopt},
        {1000, 500, 1000, 1},
        {1000, 0, 1000, std::nullopt},
        {5000, 1000, 1000, std::nullopt},
        {5000, 1200, 1000, std::nullopt},  // a file grew since the walk
        {2000, 100, 1000, 18},
        {1500, 1, 3, 3},                 // 3.0 s
        {1000, 3, 10, 3},                // 2.33 s, rounded up
        {1000, 1, uint64_t{1} << 62, uint64_t{1} << 62},  // no overflow
        {60000, 1u << 20, 100u << 20, 5940},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.elapsed) + " ms, " + std::to_string(c.done) + " of " + std::to_string(c.total));
        EXPECT_EQ(SecondsLeft(c.elapsed, c.done, c.total), c.seconds);
    }
    const std::string seconds = "About %1 seconds left", minutes = "About %1 min %2 s left";
    EXPECT_EQ(TimeLeftText(0, seconds, minutes), "About 0 seconds left");
    EXPECT_EQ(TimeLeftText(59, seconds, minutes), "About 59 seconds left");
    EXPECT_EQ(TimeLeftText(60, seconds, minutes), "About 1 min 0 s left");
    EXPECT_EQ(TimeLeftText(5940, seconds, minutes), "About 99 min 0 s left");
    EXPECT_EQ(TimeLeftText(3725, seconds, minutes), "About 62 min 5 s left");
}

TEST(CopyPlan, AColonPastTheDriveNamesAStreamOfWhatComesBeforeIt)
{
    struct {
        const char* path;
        const char* before;  // null: no stream
    } const cases[] = {
        {"C:\\WINDOWS", nullptr},
        {"C:", nullptr},
        {"\\\\server\\share\\X", nullptr},
        {"C:\\WINDOWS::$INDEX_ALLOCATION\\GAME", "C:\\WINDOWS"},
        {"C:\\WINDOWS:$I30:$INDEX_ALLOCATION", "C:\\WINDOWS"},
        {"C:\\GAMES\\CHESS:STREAM", "C:\\GAMES\\CHESS"},
        {"C::", "C:"},
        {"C:\\:X", "C:\\"},
        {"\\\\server\\share\\X:Y", "\\\\server\\share\\X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(HasStreamColon(c.path), c.before != nullptr);
        EXPECT_EQ(BeforeStreamColon(c.path), c.before ? c.before : c.path);
    }
    EXPECT_EQ(CheckDestination("C:\\WINDOWS::$INDEX_ALLOCATION\\GAME", "C:\\WINDOWS::$INDEX_ALLOCATION\\GAME",
                               "C:\\WINDOWS", 127),
              DestinationFault::Stream);
    EXPECT_EQ(CheckDestination("C:\\GAMES:X", "C:\\GAMES:X", "C:\\WINDOWS", 127), DestinationFault::Stream);
}

TEST(CopyPlan, SharesOfThisComputerAreItsLocalFolders)
{
    struct {
        const char* path;
        bool thisComputer;
        const char* local;  // null: none
    } const cases[] = {
        {"\\\\localhost\\C$\\windows\\GAME", true, "C:\\windows\\GAME"},
        {"\\\\LocalHost\\d$", true, "D:\\"},
        {"\\\\127.0.0.1\\c$\\Program Files", true, "C:\\Program Files"},
        {"\\\\127.1.2.3\\C$\\X\\", true, "C:\\X"},
        {"\\\\VORNEPC\\C$\\GAMES", true, "C:\\GAMES"},
        {"\\\\vornepc\\ADMIN$\\GAME", true, "C:\\WINDOWS\\GAME"},
        {"\\\\localhost\\admin$", true, "C:\\WINDOWS"},
        {"\\\\localhost\\GAMES\\CHESS", true, nullptr},
        {"\\\\localhost\\IPC$", true, nullptr},
        {"\\\\localhost\\CD$\\X", true, nullptr},
        {"\\\\server\\C$\\GAMES", false, "C:\\GAMES"},
        {"\\\\128.0.0.1\\C$", false, "C:\\"},
        {"\\\\127.0.0.256\\C$", false, "C:\\"},
        {"\\\\127.0.0\\C$", false, "C:\\"},
        {"\\\\VORNEPC2\\C$", false, "C:\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<SharePath> share = SplitShare(c.path);
        ASSERT_TRUE(share.has_value());
        EXPECT_EQ(IsThisComputer(share->host, "VornePC"), c.thisComputer);
        std::optional<std::string> local = LocalFolderOfShare(*share, "C:\\WINDOWS");
        ASSERT_EQ(local.has_value(), c.local != nullptr);
        if (c.local) {
            EXPECT_EQ(WithoutTrailingBackslash(*local), WithoutTrailingBackslash(c.local));
        }
    }
    std::optional<SharePath> share = SplitShare("\\\\host\\share\\A\\B");
    ASSERT_TRUE(share.has_value());
    EXPECT_EQ(share->host, "host");
    EXPECT_EQ(share->share, "share");
    EXPECT_EQ(share->rest, "\\A\\B");
    for (const char* none : {"C:\\X", "\\\\", "\\\\host", "\\\\host\\", "\\\\\\share", "\\X"})
        EXPECT_FALSE(SplitShare(none).has_value()) << none;
}

TEST(CopyPlan, ASubstDriveIsTheFolderItsDeviceNames)
{
    struct {
        const char* device;
        const char* folder;  // null: a drive of its own
    } const cases[] = {
        {"\\??\\C:\\Program Files", "C:\\Program Files"},
        {"\\??\\C:\\", "C:\\"},
        {"\\??\\UNC\\server\\share\\GAMES", "\\\\server\\share\\GAMES"},
        {"\\Device\\HarddiskVolume1", nullptr},
        {"\\Device\\LanmanRedirector\\;Z:0\\server\\share", nullptr},
        {"\\??\\Volume{1}", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        std::optional<std::string> folder = SubstitutedFolder(c.device);
        ASSERT_EQ(folder.has_value(), c.folder != nullptr);
        if (c.folder) {
            EXPECT_EQ(*folder, c.folder);
        }
    }
    EXPECT_EQ(OnDriveFolder("D:\\WINDOWS\\GAME", "C:\\"), "C:\\WINDOWS\\GAME");
    EXPECT_EQ(OnDriveFolder("D:\\GAME", "C:\\Program Files"), "C:\\Program Files\\GAME");
    EXPECT_EQ(OnDriveFolder("D:\\", "C:\\Program Files"), "C:\\Program Files");
}

TEST(CopyPlan, AFolderSplitsIntoItsRootAndNames)
{
    struct {
        const char* full;
        const char* root;
        std::vector<std::string> names;
    } const cases[] = {
        {"C:\\PROG~FBU\\GAME", "C:\\", {"PROG~FBU", "GAME"}},
        {"C:\\", "C:\\", {}},
        {"C:\\GAMES\\", "C:\\", {"GAMES"}},
        {"\\\\server\\share\\A\\B", "\\\\server\\share\\", {"A", "B"}},
        {"\\\\server\\share", "\\\\server\\share\\", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        FolderParts parts = SplitFolder(c.full);
        EXPECT_EQ(parts.root, c.root);
        EXPECT_EQ(parts.names, c.names);
        EXPECT_EQ(WithoutTrailingBackslash(JoinFolderParts(parts)), WithoutTrailingBackslash(c.full));
    }
    FolderParts parts = SplitFolder("C:\\PROG~FBU\\GAME");
    parts.names[0] = "Program Files";
    EXPECT_EQ(JoinFolderParts(parts), "C:\\Program Files\\GAME");
    EXPECT_EQ(JoinFolderParts(parts, 1), "C:\\Program Files");
    EXPECT_EQ(JoinFolderParts(parts, 0), "C:\\");
    for (const char* name : {"GAMES", "PROG~FBU", "a.b"})
        EXPECT_TRUE(IsLookupName(name)) << name;
    for (const char* name : {"", ".", "..", "*", "GAME?", "G*"})
        EXPECT_FALSE(IsLookupName(name)) << name;
}

TEST(CopyPlan, AnOverlappingFolderIsRespeltAsTheAskedFolderSpellsIt)
{
    struct {
        const char* asked;
        const char* askedReal;
        const char* otherReal;
        const char* respelt;  // null: no overlap
    } const cases[] = {
        {"C:\\PROG~FBU\\GAME", "C:\\Program Files\\GAME", "C:\\Program Files\\GAME", "C:\\PROG~FBU\\GAME"},
        {"D:\\Program Files\\GAME", "C:\\Program Files\\GAME", "c:\\program files\\game\\", "D:\\Program Files\\GAME"},
        {"C:\\PROG~FBU\\GAME", "C:\\Program Files\\GAME", "C:\\Program Files\\GAME\\SUB", "C:\\PROG~FBU\\GAME\\SUB"},
        {"C:\\PROG~FBU\\GAME\\SUB", "C:\\Program Files\\GAME\\SUB", "C:\\Program Files\\GAME", "C:\\PROG~FBU\\GAME"},
        {"\\\\localhost\\C$\\A\\B", "C:\\A\\B", "C:\\A", "\\\\localhost\\C$\\A"},
        {"D:\\X", "C:\\DEEP\\FOLDER\\X", "C:\\DEEP", "D:\\"},
        {"C:\\PROG~FBU\\GAME", "C:\\Program Files\\GAME", "C:\\Program Files\\GAME2", nullptr},
        {"C:\\GAME", "C:\\GAME", "D:\\GAME", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        std::optional<std::string> respelt = RespelledOverlap(c.asked, c.askedReal, c.otherReal);
        ASSERT_EQ(respelt.has_value(), c.respelt != nullptr);
        if (c.respelt) {
            EXPECT_EQ(*respelt, c.respelt);
        }
    }
    EXPECT_EQ(LevelsUp("C:\\A\\B\\C", 2), "C:\\A");
    EXPECT_EQ(LevelsUp("C:\\A", 5), "C:\\");
    EXPECT_EQ(LevelsUp("\\\\s\\h\\A", 1), "\\\\s\\h\\");
}

}  // namespace
