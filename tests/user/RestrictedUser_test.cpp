// Run by restricted_user.sh as a user who may not write the Windows
// directory, on a prefix of that user's own; the script has written the
// Windows directory's VORNE.INI as root before.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/TempFolder.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

const char kTitle[] = "Limited CD";
const char kCatalog[] =
    "Limited CD,CD1,2\r\n"
    "A Alpha,VTALPHA,A,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,ALPHA.EXE\r\n"
    "B Before,VTBEFORE,B,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,B.EXE\r\n";
enum Row { Alpha, Before };

const char kCopyDialog[] = "Copy program to hard disk";
const char kCopied[] = "Copiar en el disco duro ";
const char kDeleteCaption[] = "Delete Game";
const char kDeleted[] = " Borrar a partir del disco duro ";

std::string WindowsDirectory()
{
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return folder;
}

std::string Entry(const std::string& file, const char* section, const char* key)
{
    char value[256] = {};
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof value, file.c_str());
    return value;
}

class RestrictedUser : public testing::Test, protected ProgramScreenRun {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
        cd.Write("CD1\\PROGRAMS\\VTALPHA\\PROGRAM.EXE", "the program");
        cd.Write("CD1\\PROGRAMS\\VTALPHA\\DATA\\LEVELS.DAT", "the levels");
    }

    void TearDown() override
    {
        program.reset();
        RemoveTree("C:\\VTALPHA");
    }

    using ProgramScreenRun::Answer;
    // Checks the box that is up, then answers it with OK.
    void Answer(HWND box, const std::string& caption, const std::string& text)
    {
        ASSERT_NE(box, nullptr);
        ExpectMessageBox(box, caption, text, s.main);
        ProgramScreenRun::Answer(box);
    }

    void Open(int row) { ProgramScreenRun::Open(cd.Root(), row); }

    // Presses Copy, takes the dialog's default destination and checks the
    // report.
    void CopyAlphaToItsDefault()
    {
        PressButton(Button(IDC_COPY));
        HWND dialog = program->WaitForDialogTitled(kCopyDialog);
        ASSERT_NE(dialog, nullptr);
        PressButton(FindButton(dialog, "OK"));
        ASSERT_NO_FATAL_FAILURE(
            Answer(program->WaitForDialogTitled(kCopied), kCopied, std::string("A Alpha") + kCopied + "C:\\VTALPHA"));
    }

    CdFixture cd;
};

TEST_F(RestrictedUser, CopyAndDeleteAreRecordedInTheUsersVirtualStoreCopy)
{
    const std::string windowsFile = WindowsDirectory() + "\\VORNE.INI";
    const char* local = std::getenv("LOCALAPPDATA");
    ASSERT_NE(local, nullptr);
    const std::string store = std::string(local) + "\\VirtualStore" + WindowsDirectory().substr(2) + "\\VORNE.INI";

    // What the script set up: an entry written as root, in a file this user
    // may read but not write, that is not marked read-only; no copy yet.
    const std::string before = ReadFileAt(windowsFile);
    ASSERT_EQ(Entry(windowsFile, kTitle, "B Before"), "C:\\VTBEFORE") << before;
    HANDLE file = CreateFileA(windowsFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    DWORD error = GetLastError();
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    ASSERT_EQ(file, INVALID_HANDLE_VALUE) << "this user can write " << windowsFile;
    ASSERT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    ASSERT_EQ(GetFileAttributesA(windowsFile.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    ASSERT_FALSE(FileExists(store)) << store;

    // The entry the Windows directory holds shows; a copy is made.
    Open(Before);
    ExpectFaces("rhd", "del");
    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(OpenProgram(*program, s, Alpha));
    ExpectFaces("rcd", "cop");
    ASSERT_NO_FATAL_FAILURE(CopyAlphaToItsDefault());
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\DATA\\LEVELS.DAT"), "the levels");
    ExpectFaces("rhd", "del");

    // The entry is in the user's copy, beside what the Windows directory
    // held; that file is as root left it.
    EXPECT_EQ(Entry(store, kTitle, "A Alpha"), "C:\\VTALPHA");
    EXPECT_EQ(Entry(store, kTitle, "B Before"), "C:\\VTBEFORE");
    EXPECT_EQ(Entry(store, "Another CD", "Chess"), "C:\\CHESS");
    EXPECT_EQ(ReadFileAt(windowsFile), before);

    // After a restart both copies show; the delete clears the entry.
    program.reset();
    Open(Before);
    ExpectFaces("rhd", "del");
    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(OpenProgram(*program, s, Alpha));
    ExpectFaces("rhd", "del");
    PressButton(Button(IDC_COPY));
    HWND question = program->WaitForDialogTitled(kDeleteCaption);
    ASSERT_NE(question, nullptr);
    PressButton(FindButton(question, "OK"));
    ASSERT_NO_FATAL_FAILURE(
        Answer(program->WaitForDialogTitled(kDeleted), kDeleted, std::string("A Alpha") + " Termino de borrar "));
    EXPECT_FALSE(FileExists("C:\\VTALPHA"));
    EXPECT_EQ(Entry(store, kTitle, "A Alpha"), "");
    EXPECT_EQ(Entry(store, kTitle, "B Before"), "C:\\VTBEFORE");
    EXPECT_EQ(ReadFileAt(windowsFile), before);

    // The notes each kept while it ran went with its end, here and in the
    // Windows directory alike.
    for (const std::string& folder : {store.substr(0, store.rfind('\\')), WindowsDirectory()}) {
        WIN32_FIND_DATAA found{};
        HANDLE find = FindFirstFileA((folder + "\\VORNE*.JNL").c_str(), &found);
        EXPECT_EQ(find, INVALID_HANDLE_VALUE) << folder << " holds " << found.cFileName;
        if (find != INVALID_HANDLE_VALUE)
            FindClose(find);
    }

    program.reset();
    Open(Alpha);
    ExpectFaces("rcd", "cop");
}

// The user's VirtualStore copy of the register.
std::string StoreRegister()
{
    const char* local = std::getenv("LOCALAPPDATA");
    return std::string(local ? local : "") + "\\VirtualStore" + WindowsDirectory().substr(2) + "\\VORNE.INI";
}

// Run before the script writes any register: the very first copy on a
// system where neither file exists yet.
class RestrictedUserFreshSystem : public RestrictedUser {
protected:
    void TearDown() override
    {
        RestrictedUser::TearDown();
        DeleteFileA(StoreRegister().c_str());
    }
};

TEST_F(RestrictedUserFreshSystem, TheFirstCopyIsRecordedInANewVirtualStoreCopy)
{
    const std::string windowsFile = WindowsDirectory() + "\\VORNE.INI";
    ASSERT_FALSE(FileExists(windowsFile)) << "the script wrote the register first";
    ASSERT_FALSE(FileExists(StoreRegister())) << StoreRegister();

    Open(Alpha);
    ExpectFaces("rcd", "cop");
    ASSERT_NO_FATAL_FAILURE(CopyAlphaToItsDefault());
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the program");
    EXPECT_EQ(Entry(StoreRegister(), kTitle, "A Alpha"), "C:\\VTALPHA");
    EXPECT_FALSE(FileExists(windowsFile));

    // A restart knows the copy.
    program.reset();
    Open(Alpha);
    ExpectFaces("rhd", "del");
}

}  // namespace
