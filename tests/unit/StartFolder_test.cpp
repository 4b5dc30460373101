// Where the program runs: the current folder, or the folder of install.exe
// when only that one holds a catalog; and the title read early to tell
// one CD from another.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/WorkingDirectory.h"
#include "catalog/CatalogFile.h"
#include "common/TempFolder.h"

namespace {

TEST(StartFolder, FolderOfTheProgramsPath)
{
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"D:\\install.exe", "D:\\"},  // D: alone would be the drive's current folder
        {"D:\\CDROM\\install.exe", "D:\\CDROM"},
        {"Z:\\tmp\\a b\\INSTALL.EXE", "Z:\\tmp\\a b"},
        {"\\\\server\\cd\\install.exe", "\\\\server\\cd"},
        {"install.exe", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
}

TEST(StartFolder, TheCurrentFolderUnlessOnlyTheProgramsFolderHoldsACatalog)
{
    const struct {
        const char* name;
        std::set<std::string> withCatalog;
        const char* chosen;
    } cases[] = {
        {"BothHoldOne", {"C:\\WORK", "D:\\"}, "C:\\WORK"},
        {"OnlyTheCurrentFolder", {"C:\\WORK"}, "C:\\WORK"},
        {"OnlyTheProgramsFolder", {"D:\\"}, "D:\\"},
        {"Neither", {}, "C:\\WORK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto holds = [&](const std::string& folder) { return c.withCatalog.count(folder) > 0; };
        EXPECT_EQ(ChooseStartFolder("C:\\WORK", "D:\\install.exe", holds), c.chosen);
    }
    // A program started by a bare name has no folder of its own to offer.
    EXPECT_EQ(ChooseStartFolder("C:\\WORK", "install.exe", [](const std::string&) { return false; }), "C:\\WORK");
}

TEST(StartFolder, FolderHoldsTheCatalogOnlyAsAFile)
{
    TempFolder cd;
    EXPECT_FALSE(FolderHoldsFile(cd.Path(), "INSTALL.DAT"));
    CreateDirectoryA(cd.PathOf("INSTALL.DAT").c_str(), nullptr);
    EXPECT_FALSE(FolderHoldsFile(cd.Path(), "INSTALL.DAT"));

    TempFolder other;
    other.Write("INSTALL.DAT", "T,CD1,0\r\n");
    std::string withoutBackslash = other.Path().substr(0, other.Path().size() - 1);
    EXPECT_TRUE(FolderHoldsFile(withoutBackslash, "INSTALL.DAT"));
    EXPECT_TRUE(FolderHoldsFile(other.Path(), "install.dat"));
}

TEST(StartFolder, TitleIsReadFromTheFirstLineOfTheFile)
{
    TempFolder cd;
    // Longer than one read of the file, and followed by a short catalog:
    // the title is known before anything else is read.
    const std::string longTitle(1500, 'T');
    cd.Write("LONG.DAT", longTitle + ",CD1,5\r\nAlpha\r\n");
    CCatalogRead longRead(cd.PathOf("LONG.DAT"));
    EXPECT_EQ(longRead.Title(), longTitle);
    EXPECT_NE(longRead.Finish(), CatalogError::None);
    EXPECT_EQ(longRead.Title(), longTitle);

    cd.Write("GOOD.DAT", "Shareware 98,CD1,1\r\nAlpha\r\n");
    CCatalogRead good(cd.PathOf("GOOD.DAT"));
    EXPECT_EQ(good.Title(), "Shareware 98");
    EXPECT_EQ(good.Finish(), CatalogError::None);

    cd.Write("EMPTY.DAT", "");
    EXPECT_EQ(CCatalogRead(cd.PathOf("EMPTY.DAT")).Title(), std::nullopt);
    CCatalogRead missing(cd.PathOf("MISSING.DAT"));
    EXPECT_FALSE(missing.Opened());
    EXPECT_EQ(missing.Title(), std::nullopt);
}

// The title, the check and the records come from one read: what the file
// holds once the title is known changes nothing.
TEST(StartFolder, CatalogIsReadOnce)
{
    TempFolder cd;
    const std::string path = cd.Write("INSTALL.DAT", "First,CD1,1\r\nAlpha,A\r\n");
    CCatalogRead read(path);
    ASSERT_EQ(read.Title(), "First");
    // Over the same bytes, sharing the file with the read that holds it open.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const std::string second = "Second,CD2,1\r\nBeta,B\r\n";
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, second.data(), static_cast<DWORD>(second.size()), &written, nullptr));
    CloseHandle(file);
    EXPECT_EQ(ReadFileAt(path), second);
    ASSERT_EQ(read.Finish(), CatalogError::None);
    EXPECT_EQ(read.Result().Header.CollectionFolder, "CD1");
    ASSERT_EQ(read.Result().Programs.size(), 1u);
    EXPECT_EQ(read.Result().Programs[0].Name, "Alpha");
    EXPECT_EQ(read.Finish(), CatalogError::None);
}

}  // namespace
