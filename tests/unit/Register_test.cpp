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
        for (const char* section : {"Register Test A", "Register Test B", "Register Doc", "Register Raw"})
            WritePrivateProfileStringA(section, nullptr, nullptr, kRegisterFile);
    }

    static std::string RegisterPath()
    {
        char windows[MAX_PATH] = {};
        GetWindowsDirectoryA(windows, MAX_PATH);
        return std::string(windows) + "\\" + kRegisterFile;
    }

    static std::string RegisterFileText()
    {
        std::ifstream file(RegisterPath(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Adds text to the register as an author's editor would leave it.
    static void AppendToRegister(const std::string& text)
    {
        std::ofstream(RegisterPath(), std::ios::binary | std::ios::app) << text;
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

// The section is read once for a whole catalog; every name must still get
// what its own profile read gives, whatever the file holds.
TEST_F(RegisterTest, OneSectionReadGivesWhatEachKeysOwnReadGives)
{
    WriteInstalledFolder("Register Test A", "Chess", "C:\\A");  // makes the file, if need be
    AppendToRegister("\r\n[Register Raw]\r\n"
                     "Chess=C:\\GAMES\\CHESS\r\n"
                     "  Spaced Key   =   C:\\SPACED   \r\n"
                     "Quoted=\"C:\\QUOTED\"\r\n"
                     "Single='C:\\SINGLE'\r\n"
                     "Half=\"C:\\HALF\r\n"
                     "Dup=C:\\FIRST\r\n"
                     "DUP=C:\\SECOND\r\n"
                     ";Comment=C:\\COMMENT\r\n"
                     "NoEquals\r\n"
                     "\r\n"
                     "Long=" + std::string(200, 'x') + "\r\n"
                     "Accented\xE9=C:\\ACCENT\r\n"
                     "\xC9" "cole=C:\\ECOLE\r\n"
                     "Empty=\r\n"
                     "Eq=uals=C:\\EQ\r\n"
                     "[Register Test B]\r\n"
                     "Other=C:\\OTHER\r\n");
    const char* const names[] = {"Chess", "CHESS", " chess ", "Spaced Key", "spaced key", "Quoted", "Single",
                                 "Half", "Dup", "dup", ";Comment", "NoEquals", "Long", "Accented\xE9",
                                 "ACCENTED\xC9", "\xE9" "cole", "\xC9" "cole", "Empty", "Eq", "Eq=uals", "Other",
                                 "Missing", "", " ", "\t;Comment"};
    auto expectSameAsOwnReads = [&](const char* section) {
        RegisterSection whole(section);
        for (const char* name : names)
            EXPECT_EQ(whole.ReadInstalledFolder(name), ReadInstalledFolder(section, name))
                << section << " / \"" << name << "\"";
    };
    expectSameAsOwnReads("Register Raw");
    expectSameAsOwnReads("register raw");
    expectSameAsOwnReads("No Such Catalog Here");

    // Not vacuous: the section's keys are found the way the profile finds them.
    RegisterSection raw("Register Raw");
    EXPECT_EQ(raw.ReadInstalledFolder(" chess "), "C:\\GAMES\\CHESS");
    EXPECT_EQ(raw.ReadInstalledFolder("spaced key"), "C:\\SPACED");
    EXPECT_EQ(raw.ReadInstalledFolder("DUP"), "C:\\FIRST");
    EXPECT_EQ(raw.ReadInstalledFolder("Quoted"), "C:\\QUOTED");
    EXPECT_EQ(raw.ReadInstalledFolder("Long"), std::string(127, 'x'));
    EXPECT_EQ(raw.ReadInstalledFolder("Other"), "");

    // A register that cannot be read while it is open elsewhere.
    HANDLE locked = CreateFileA(RegisterPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                                nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    expectSameAsOwnReads("Register Raw");
    CloseHandle(locked);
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
