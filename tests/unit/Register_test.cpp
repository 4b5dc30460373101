#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "common/TempFolder.h"

namespace {

// The register lives in the Windows directory of the test's prefix; each
// test works in sections of its own and removes them again.
class RegisterTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (const char* section : {"Register Test A", "Register Test B", "Register Doc"})
            WritePrivateProfileStringA(section, nullptr, nullptr, kRegisterFile);
    }

    static std::string RegisterFileText()
    {
        char windows[MAX_PATH] = {};
        GetWindowsDirectoryA(windows, MAX_PATH);
        std::ifstream file(std::string(windows) + "\\" + kRegisterFile);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(RegisterTest, TwoCatalogTitlesKeepTwoSections)
{
    WriteInstalledFolder("Register Test A", "Chess", "C:\\GAMES\\CHESS");
    WriteInstalledFolder("Register Test B", "Chess", "E:\\OTHER");
    EXPECT_EQ(ReadInstalledFolder("Register Test A", "Chess"), "C:\\GAMES\\CHESS");
    EXPECT_EQ(ReadInstalledFolder("Register Test B", "Chess"), "E:\\OTHER");

    // The same name under the same title shares one entry.
    WriteInstalledFolder("Register Test A", "Chess", "C:\\CHESS2");
    EXPECT_EQ(ReadInstalledFolder("Register Test A", "Chess"), "C:\\CHESS2");
    EXPECT_NE(RegisterFileText().find("[Register Test A]"), std::string::npos);
    EXPECT_NE(RegisterFileText().find("[Register Test B]"), std::string::npos);
}

TEST_F(RegisterTest, EmptyValueReadsAsNotCopiedAndTheKeyStays)
{
    WriteInstalledFolder("Register Test A", "Chess", "C:\\GAMES\\CHESS");
    WriteInstalledFolder("Register Test A", "Chess", "");
    EXPECT_EQ(ReadInstalledFolder("Register Test A", "Chess"), "");
    EXPECT_NE(RegisterFileText().find("Chess="), std::string::npos);
}

TEST_F(RegisterTest, MissingSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(ReadInstalledFolder("Register Test A", "Nothing"), "");
    EXPECT_EQ(ReadInstalledFolder("No Such Catalog Here", "Chess"), "");
}

TEST_F(RegisterTest, LongValuesAreCutTo127Characters)
{
    std::string value(200, 'x');
    WriteInstalledFolder("Register Test A", "Long", value);
    EXPECT_EQ(ReadInstalledFolder("Register Test A", "Long"), std::string(127, 'x'));
}

TEST_F(RegisterTest, DocumentReadsEachProgramsFolderAndKeepsItsRecordsOnASecondNew)
{
    TempFolder cd;
    cd.Write("INSTALL.DAT",
             "Register Doc,CD1,2\r\n"
             "Alpha,ALPHA,A.EXE,,,,WIN95,1,yes,,,,,,winntrun,,A.EXE\r\n"
             "Beta,BETA,B.EXE,,,,WIN95,1,yes,,,,,,winntrun,,B.EXE\r\n");
    WriteInstalledFolder("Register Doc", "Beta", "C:\\BETA");
    CurrentDirectoryGuard inCd(cd.Path());

    CInstallDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.CatalogTitle, "Register Doc");
    EXPECT_EQ(doc.GetTitle(), "Register Doc");
    EXPECT_EQ(doc.CollectionFolder, "CD1");
    ASSERT_EQ(doc.ProgramCount, 2);
    ASSERT_EQ(doc.Programs.size(), 2u);
    EXPECT_EQ(doc.Programs[0].InstalledFolder, "");
    EXPECT_EQ(doc.Programs[1].InstalledFolder, "C:\\BETA");
    EXPECT_EQ(doc.CurrentOs, 8u);

    // A second New leaves one set of records, the ones read first.
    cd.Write("INSTALL.DAT", "Register Doc,CD1,1\r\nGamma,G,G.EXE,,,,,,,,,,,,,,\r\n");
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.Programs.size(), 2u);
    EXPECT_EQ(doc.ProgramCount, 2);
    EXPECT_EQ(doc.Programs[0].Name, "Alpha");
}

}  // namespace
