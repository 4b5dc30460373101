#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "catalog/InstallDoc.h"
#include "catalog/ProfileKeys.h"
#include "catalog/Register.h"
#include "catalog/RegisterPlace.h"
#include "common/FullDisk.h"
#include "common/HostPath.h"
#include "common/LocalAppData.h"
#include "common/TempFolder.h"

namespace {

// The register lives in the Windows directory of the test's prefix; each
// test works in sections of its own and removes them again.
class RegisterTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (const char* section : {"Register Test A", "Register Test B", "Register Doc", "Register Raw",
                                    "Register Case", "Register Big"})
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

// Once a user's VirtualStore copy of the register exists, every read, the
// section's and each key's, and every write goes to it; the Windows
// directory's file is no longer looked at. (The write that makes the copy,
// refused for want of rights, is for a user who is not root: the
// restricted-user test.)
TEST_F(RegisterTest, AVirtualStoreCopyOnceMadeIsReadAndWrittenInPlaceOfTheWindowsDirectorys)
{
    TempFolder local;
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    std::string store = VirtualStorePath(windows, local.Path(), kRegisterFile);
    ASSERT_FALSE(store.empty());
    {
        LocalAppDataGuard redirected(local.Path().c_str());
        // No copy yet, and the Windows directory can be written: no copy is made.
        ASSERT_TRUE(WriteInstalledFolder("Register Test A", "Chess", "C:\\WINDOWS-DIR"));
        EXPECT_FALSE(FileExists(store));
        EXPECT_EQ(RegisterFilePath(), RegisterPath());
        EXPECT_EQ(ReadInstalledFolder("Register Test A", "Chess"), "C:\\WINDOWS-DIR");

        WriteFileAt(store, "[Register Test A]\r\nChess=C:\\STORE\r\nOnlyHere=C:\\ONLY\r\n");
        EXPECT_EQ(RegisterFilePath(), store);
        EXPECT_EQ(ReadInstalledFolder("Register Test A", "Chess"), "C:\\STORE");
        EXPECT_EQ(ReadInstalledFolder("Register Test A", "OnlyHere"), "C:\\ONLY");
        EXPECT_EQ(ReadInstalledFolder("Register Test A", "chess"), "C:\\STORE");

        ASSERT_TRUE(WriteInstalledFolder("Register Test A", "Written", "C:\\NEW"));
        ASSERT_TRUE(WriteInstalledFolder("Register Test A", "Chess", ""));
        EXPECT_NE(ReadFileAt(store).find("Written=C:\\NEW"), std::string::npos) << ReadFileAt(store);
        EXPECT_EQ(ReadInstalledFolder("Register Test A", "Written"), "C:\\NEW");
        EXPECT_EQ(RegisterFileText().find("Written"), std::string::npos);
        EXPECT_NE(RegisterFileText().find("Chess=C:\\WINDOWS-DIR"), std::string::npos);
    }
    // Without LOCALAPPDATA, as on XP and older, there is no VirtualStore.
    LocalAppDataGuard none(nullptr);
    EXPECT_EQ(RegisterFilePath(), RegisterPath());
    EXPECT_EQ(ReadInstalledFolder("Register Test A", "Chess"), "C:\\WINDOWS-DIR");
    EXPECT_EQ(ReadInstalledFolder("Register Test A", "OnlyHere"), "");
}

// The document reads a program's copy when it is asked, and each time: a
// copy another program made or deleted since shows; a register held open
// elsewhere leaves the record as it was.
TEST_F(RegisterTest, DocumentReadsAProgramsCopyWhenAskedAndKeepsItsRecordsOnASecondNew)
{
    TempFolder cd;
    cd.Write("INSTALL.DAT",
             "Register Doc,CD1,2\r\n"
             "Alpha,ALPHA,A.EXE,,,,WIN95,1,yes,,,,,,winntrun,,A.EXE\r\n"
             "Beta,BETA,B.EXE,,,,WIN95,1,yes,,,,,,winntrun,,B.EXE\r\n");
    WriteInstalledFolder("Register Doc", "Beta", "C:\\BETA");

    CatalogFault fault = CatalogFault::Short;
    CInstallDoc doc(cd.Path(), nullptr, fault);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(fault, CatalogFault::None);
    EXPECT_EQ(doc.CatalogTitle, "Register Doc");
    EXPECT_EQ(doc.GetTitle(), "Register Doc");
    EXPECT_EQ(doc.CollectionFolder, "CD1");
    ASSERT_EQ(doc.ProgramCount, 2);
    ASSERT_EQ(doc.Programs.size(), 2u);
    EXPECT_EQ(doc.CurrentOs, 8u);
    EXPECT_EQ(doc.ReadHardDiskCopy(doc.Programs[0]), "");
    EXPECT_EQ(doc.ReadHardDiskCopy(doc.Programs[1]), "C:\\BETA");
    EXPECT_EQ(doc.Programs[1].InstalledFolder, "C:\\BETA");

    WriteInstalledFolder("Register Doc", "Alpha", "C:\\ALPHA");
    WriteInstalledFolder("Register Doc", "Beta", "");
    EXPECT_EQ(doc.ReadHardDiskCopy(doc.Programs[0]), "C:\\ALPHA");
    EXPECT_EQ(doc.ReadHardDiskCopy(doc.Programs[1]), "");
    {
        HANDLE held = CreateFileA(RegisterPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        doc.Programs[1].InstalledFolder = "C:\\KNOWN";
        EXPECT_EQ(doc.ReadHardDiskCopy(doc.Programs[1]), "C:\\KNOWN");
        CloseHandle(held);
    }

    // A second New leaves one set of records, the ones read first.
    cd.Write("INSTALL.DAT", "Register Doc,CD1,1\r\nGamma,G,G.EXE,,,,,,,,,,,,,,\r\n");
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.Programs.size(), 2u);
    EXPECT_EQ(doc.ProgramCount, 2);
    EXPECT_EQ(doc.Programs[0].Name, "Alpha");
}

// A register of the user's own in the VirtualStore folder below `local`,
// as the one in use for the scope; its path.
std::string StoreRegisterIn(const std::string& local)
{
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    return VirtualStorePath(windows, local, kRegisterFile);
}

std::string BackupBeside(const std::string& registerFile)
{
    return registerFile.substr(0, registerFile.rfind('\\') + 1) + "VORNE.BAK";
}

// What the profile functions give for a key, read in a way no cache of
// theirs can answer: the file's text copied to a new name first.
std::string FreshRead(const std::string& file, const char* section, const char* key)
{
    TempFolder scratch;
    std::string copy = scratch.PathOf("fresh.ini");
    CopyFileA(file.c_str(), copy.c_str(), FALSE);
    char value[kRegisterValueChars + 1] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, copy.c_str());
    return value;
}

struct Entry {
    const char* section;
    const char* key;
    const char* value;
};

// The register's write is read back from the disk and compared with what
// the file held; what the profile writer keeps, drops and rewrites of a
// file edited by hand must never count as a write gone wrong.
TEST_F(RegisterTest, AWriteToAnOddRegisterHoldsAndKeepsEveryOtherEntry)
{
    using namespace std::string_literals;  // "..."s keeps the NULs
    const std::string nul = "[Odd]\r\nab \0c=C:\\AB\r\nKept=C:\\KEPT \0gone\r\n"s;
    const std::string wide = "\xFF\xFE[\0O\0d\0d\0]\0\r\0\n\0K\0e\0p\0t\0=\0C\0:\0\\\0K\0\r\0\n\0"s;
    struct {
        const char* name;
        std::string text;
        Entry written;
        std::vector<Entry> kept;
    } const cases[] = {
        {"CommentsBlanksAndSpaces", "; the register\r\n\r\n  [Odd]  \r\n  Kept   =   C:\\KEPT  \r\n;x=1\r\n\r\n",
         {"Odd", "New", "C:\\NEW"}, {{"Odd", "Kept", "C:\\KEPT"}}},
        {"LineFeedsOnlyNoLastLineEnd", "[Odd]\nKept=C:\\KEPT\n[Other]\nAlso=C:\\ALSO", {"Odd", "New", "C:\\NEW"},
         {{"Odd", "Kept", "C:\\KEPT"}, {"Other", "Also", "C:\\ALSO"}}},
        {"Utf8Mark", "\xEF\xBB\xBF[Odd]\r\nKept=C:\\KEPT\r\n", {"New CD", "New", "C:\\NEW"}, {{"Odd", "Kept", "C:\\KEPT"}}},
        {"Nul", nul, {"Odd", "New", "C:\\NEW"}, {{"Odd", "ab", "C:\\AB"}, {"Odd", "Kept", "C:\\KEPT"}}},
        {"EmptyHeaderAndEmptyNames", "[Odd]\r\nKept=C:\\KEPT\r\n[]\r\nMoved=C:\\MOVED\r\n=a\r\n=b\r\n",
         {"Odd", "New", "C:\\NEW"}, {{"Odd", "Kept", "C:\\KEPT"}, {"Odd", "Moved", "C:\\MOVED"}}},
        {"HeaderWithoutCloseAndNoEquals", "[Odd]\r\n[Half\r\nBare\r\nKept=C:\\KEPT\r\n", {"Odd", "New", "C:\\NEW"},
         {{"Odd", "Kept", "C:\\KEPT"}}},
        {"DuplicateSectionsAndKeys", "[Odd]\r\nKept=C:\\FIRST\r\nKEPT=C:\\SECOND\r\n[odd]\r\nNew=C:\\OLD\r\n",
         {"Odd", "New", "C:\\NEW"}, {{"Odd", "Kept", "C:\\FIRST"}}},
        {"KeyInAnotherCase", "[Odd]\r\nnew=C:\\OLD\r\nKept=C:\\KEPT\r\n", {"ODD", "New", "C:\\NEW"},
         {{"Odd", "Kept", "C:\\KEPT"}}},
        {"ControlsAndHighBytes", "[Odd]\r\nKept\xA0=\x1C" "C:\\KEPT\x85\x1A\r\nCaf\xE9=C:\\\x80\xFF\v\f\r\n",
         {"Odd", "New", "C:\\NEW"}, {{"Odd", "Kept\xA0", "\x1C" "C:\\KEPT\x85"}, {"Odd", "Caf\xE9", "C:\\\x80\xFF"}}},
        {"Cleared", "[Odd]\r\nNew=C:\\OLD\r\nKept=C:\\KEPT\r\n", {"Odd", "New", ""}, {{"Odd", "Kept", "C:\\KEPT"}}},
        {"Unchanged", "[Odd]\r\nNew=C:\\NEW\r\nKept=C:\\KEPT\r\n", {"Odd", "New", "C:\\NEW"},
         {{"Odd", "Kept", "C:\\KEPT"}}},
        {"Utf16", wide, {"Odd", "New", "C:\\NEW"}, {{"Odd", "Kept", "C:\\K"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder local;
        LocalAppDataGuard redirected(local.Path().c_str());
        const std::string store = StoreRegisterIn(local.Path());
        WriteFileAt(store, c.text);
        ASSERT_EQ(RegisterFilePath(), store);
        ASSERT_TRUE(WriteInstalledFolder(c.written.section, c.written.key, c.written.value))
            << "error " << GetLastError() << "\n" << ReadFileAt(store);
        EXPECT_EQ(ReadInstalledFolder(c.written.section, c.written.key), c.written.value);
        EXPECT_EQ(FreshRead(store, c.written.section, c.written.key), c.written.value);
        for (const Entry& kept : c.kept)
            EXPECT_EQ(FreshRead(store, kept.section, kept.key), kept.value) << kept.key;
        EXPECT_FALSE(FileExists(BackupBeside(store)));
    }
}

// A full disk cuts the profile writer's rewrite short, and the writer
// reports success. The register goes back to what it was, byte for byte,
// and the profile functions read that, not what they meant to write.
TEST_F(RegisterTest, AWriteAFullDiskCutsShortPutsTheRegisterBackAndSaysTheDiskIsFull)
{
    const std::string small = PathFromEnvironment("TEST_SMALL_DISK");
    if (small.empty())
        GTEST_SKIP() << "no small disk: scripts/test.sh mounts one of 1 MiB when it runs as root";
    const size_t kSize = 2 * kSmallDiskPage - 10;  // the new line takes a third page
    struct {
        const char* name;
        std::string head;
        uint64_t room;      // left on the disk beside the register
        const char* value;  // written as A Alpha's folder
    } const cases[] = {
        {"NewLastSection", "", PagesFor(kSize), "C:\\VTALPHA"},
        {"KeyInAnEarlySection", "[Register Full]\r\nZ Old=\r\n", PagesFor(kSize), "C:\\VTALPHA"},
        {"NoRoomForTheCopy", "", PagesFor(kSize) - kSmallDiskPage, "C:\\VTALPHA"},
        // A clear makes the file shorter, but without the copy it is not written either.
        {"ClearWithNoRoomForTheCopy", "[Register Full]\r\nA Alpha=C:\\OLD\r\n", PagesFor(kSize) - kSmallDiskPage,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDiskFolder folder(small, c.name);
        const std::string& local = folder.Path();
        LocalAppDataGuard redirected(local.c_str());
        const std::string store = StoreRegisterIn(local);
        const std::string before = RegisterOfSize(c.head, kSize);
        ASSERT_EQ(before.size(), kSize);
        WriteFileAt(store, before);
        const std::string was = ReadInstalledFolder("Register Full", "A Alpha");
        const std::string last = ReadInstalledFolder("Another CD", "Last Game");
        ASSERT_EQ(last.substr(0, 11), "E:\\THEIRS\\L");
        const std::string filler = local + "\\FILLER";
        ASSERT_TRUE(FillDiskLeaving(filler, c.room)) << FreeRoomAt(local);

        EXPECT_FALSE(WriteInstalledFolder("Register Full", "A Alpha", c.value));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
        EXPECT_TRUE(ReadFileAt(store) == before) << "the register was left as\n" << ReadFileAt(store);
        EXPECT_FALSE(FileExists(BackupBeside(store)));
        EXPECT_EQ(ReadInstalledFolder("Register Full", "A Alpha"), was);
        EXPECT_EQ(ReadInstalledFolder("Another CD", "Last Game"), last);

        // With room again, the same write holds.
        DeleteFileA(filler.c_str());
        ASSERT_TRUE(WriteInstalledFolder("Register Full", "A Alpha", c.value)) << GetLastError();
        EXPECT_EQ(FreshRead(store, "Register Full", "A Alpha"), c.value);
        EXPECT_EQ(FreshRead(store, "Another CD", "Last Game"), last);
    }
}

// A stop between the cut register's removal and its copy's return leaves
// only the copy: the next start puts it back, and reads it.
TEST_F(RegisterTest, TheStartPutsBackACopyWhoseRegisterIsMissing)
{
    TempFolder local;
    LocalAppDataGuard redirected(local.Path().c_str());
    const std::string store = StoreRegisterIn(local.Path());
    WriteFileAt(BackupBeside(store), "[Register Test A]\r\nChess=C:\\CHESS\r\n");
    RestoreRegisterBackup();
    EXPECT_FALSE(FileExists(BackupBeside(store)));
    EXPECT_EQ(ReadFileAt(store), "[Register Test A]\r\nChess=C:\\CHESS\r\n");
    EXPECT_EQ(ReadInstalledFolder("Register Test A", "Chess"), "C:\\CHESS");

    // Beside a register that is there, a copy is left alone.
    WriteFileAt(BackupBeside(store), "[Register Test A]\r\nChess=C:\\OLD\r\n");
    RestoreRegisterBackup();
    EXPECT_EQ(ReadInstalledFolder("Register Test A", "Chess"), "C:\\CHESS");
    EXPECT_TRUE(FileExists(BackupBeside(store)));
}

// How a name or title fares in a profile under Wine. Kept by Wine only:
// Wine gives it back, but it is refused for Windows' sake (see
// ProfileKeyFault and ProfileSectionFault).
enum class Fate { Kept, Lost, KeptByWineOnly };

// A folder with what a copy's folder may hold: blanks, brackets, "=" and ";".
const char kOddFolder[] = "C:\\GAMES [1]\\A=B;C";

// Whether a scratch profile gives back, after `write` and a fresh read of
// the file's text, kOddFolder as the key `name` of `section`, both the
// ways the register reads: the key's own read and the section's whole read.
bool GivesBackFolder(const std::function<void(const std::string& file)>& write, const std::string& section,
                     const std::string& name)
{
    TempFolder folder;
    const std::string written = folder.PathOf("written.ini"), read = folder.PathOf("read.ini");
    write(written);
    // A copy under another name, so that no profile cached by the write answers.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, written.c_str());
    if (!CopyFileA(written.c_str(), read.c_str(), FALSE))
        return false;

    char value[kRegisterValueChars + 1] = {};
    GetPrivateProfileStringA(section.c_str(), name.c_str(), "", value, sizeof value, read.c_str());
    std::vector<char> block(32 * 1024);
    DWORD length =
        GetPrivateProfileSectionA(section.c_str(), block.data(), static_cast<DWORD>(block.size()), read.c_str());
    bool listed = false;
    const std::string ending = std::string("=") + kOddFolder;
    for (const char* entry = block.data(); entry < block.data() + length && *entry; entry += strlen(entry) + 1) {
        const size_t size = strlen(entry);
        listed = listed || (size >= ending.size() && ending == entry + size - ending.size());
    }
    return value == std::string(kOddFolder) && listed;
}

// The pure rule against the real profile functions: a name or title is
// storable exactly when the profile gives its entry back.
TEST(RegisterNames, AreStorableExactlyWhenTheProfileGivesTheirEntryBack)
{
    const struct {
        std::string name;
        Fate fate;
    } names[] = {
        {"Chess", Fate::Kept},
        {"  Space Invaders\t", Fate::Kept},
        {"a;b", Fate::Kept},
        {"a[b]", Fate::Kept},
        {"]Chess", Fate::Kept},
        {"Caf\xE9", Fate::Kept},
        {"\"Quoted\"", Fate::Kept},
        {"\x01;Chess", Fate::Kept},
        {"Ctrl\x1AZ", Fate::Kept},
        {"Tab\tInside", Fate::Kept},
        {"Best=Game", Fate::Lost},     // key "Best"
        {"=Game", Fate::Lost},
        {";Chess", Fate::Lost},        // a comment: the section read leaves it out
        {" \t\v\f\x1A;Chess", Fate::Lost},
        {"[Chess]", Fate::Lost},       // a section of its own
        {"[Chess", Fate::Lost},        // a section up to the folder's "]"
        {"Chess\rTutor", Fate::Lost},
        {"Chess\nTutor", Fate::Lost},
        {"Chess\r", Fate::Lost},
        {"", Fate::KeptByWineOnly},    // Windows' ANSI profile functions fail on an empty key
        {" \t", Fate::KeptByWineOnly},
        {"\rChess", Fate::KeptByWineOnly},  // Wine cuts a leading line break off as a blank
    };
    for (const auto& c : names) {
        SCOPED_TRACE("name \"" + c.name + "\"");
        auto write = [&](const std::string& file) {
            WritePrivateProfileStringA("Names", "Before", "C:\\BEFORE", file.c_str());
            WritePrivateProfileStringA("Names", c.name.c_str(), kOddFolder, file.c_str());
            WritePrivateProfileStringA("Names", "After", "C:\\AFTER", file.c_str());
        };
        EXPECT_EQ(GivesBackFolder(write, "Names", c.name), c.fate != Fate::Lost);
        EXPECT_EQ(IsStorableProfileKey(c.name), c.fate == Fate::Kept);
    }

    const struct {
        std::string title;
        Fate fate;
    } titles[] = {
        {"Shareware 98", Fate::Kept},
        {"Best=Games", Fate::Kept},
        {";Games", Fate::Kept},
        {"[Games", Fate::Kept},
        {"Caf\xE9 CD", Fate::Kept},
        {"Shareware\r98", Fate::Lost},
        {"Shareware 98\n", Fate::Lost},
        {" Shareware 98", Fate::Lost},  // the section read does not cut the blanks off
        {"Shareware 98\t", Fate::Lost},
        {" ", Fate::Lost},
        // Wine ends a section's name at its last "]", Windows at its first.
        {"Shareware ]98", Fate::KeptByWineOnly},
        {"[Shareware]", Fate::KeptByWineOnly},
        {"", Fate::KeptByWineOnly},  // Wine keeps its keys before the first section, Windows under "[]"
    };
    for (const auto& c : titles) {
        SCOPED_TRACE("title \"" + c.title + "\"");
        auto write = [&](const std::string& file) {
            WritePrivateProfileStringA("Before", "Chess", "C:\\BEFORE", file.c_str());
            WritePrivateProfileStringA(c.title.c_str(), "Chess", kOddFolder, file.c_str());
            WritePrivateProfileStringA("After", "Chess", "C:\\AFTER", file.c_str());
        };
        EXPECT_EQ(GivesBackFolder(write, c.title, "Chess"), c.fate != Fate::Lost);
        EXPECT_EQ(IsStorableProfileSection(c.title), c.fate == Fate::Kept);
    }
}

}  // namespace
