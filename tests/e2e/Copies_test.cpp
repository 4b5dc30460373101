#include <gtest/gtest.h>

#include "common/DriveMapping.h"
#include "common/HostPath.h"
#include "common/TempFolder.h"
#include "driver/ScreenCd.h"

namespace {

const char kTitle[] = "Copies CD";

// Rows in list order. Run is offered only where the program field has two
// characters; after a delete, only where the CD run entry has five.
const char kCatalog[] =
    "Copies CD,CD1,7\r\n"
    "A Alpha,VTALPHA,A,,A.TXT,,WIN32,1500000,yes,,,,,,winntrun,,ALPHA.EXE\r\n"
    "B Four,VTFOUR,B,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,B.EX\r\n"
    "C Parent,..\\WINDOWS,C,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,C.EXE\r\n"
    "D Empty,VTEMPTY,D,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,D.EXE\r\n"
    "E Missing,VTMISSING,E,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,E.EXE\r\n"
    "F Five,VTFIVE,F,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,F.EXE\r\n"
    "G Sixth,VTSIXTH,G,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,G.EXE\r\n";

enum Row { Alpha, Four, Parent, Empty, Missing, Five, Sixth };
const char* const kNames[] = {"A Alpha", "B Four", "C Parent", "D Empty", "E Missing", "F Five", "G Sixth"};

constexpr int kRun = 1020;
constexpr int kCopy = 1001;

const char kCopyDialog[] = "Copy program to hard disk";
const char kCopied[] = "Copiar en el disco duro ";
const char kDeleteCaption[] = "Delete Game";

std::string Registered(const char* name)
{
    char value[256] = {};
    GetPrivateProfileStringA(kTitle, name, "", value, sizeof value, "VORNE.INI");
    return value;
}

class Copies : public testing::Test {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
        for (const char* folder : {"VTALPHA", "VTFOUR", "VTFIVE"}) {
            std::string base = std::string("CD1\\PROGRAMS\\") + folder + "\\";
            cd.Write(base + "PROGRAM.EXE", "the program");
            cd.Write(base + "DATA\\LEVELS.DAT", "the levels");
            // As on a CD: read-only.
            SetFileAttributesA(cd.PathOf(base + "PROGRAM.EXE").c_str(), FILE_ATTRIBUTE_READONLY);
            SetFileAttributesA(cd.PathOf(base + "DATA\\LEVELS.DAT").c_str(), FILE_ATTRIBUTE_READONLY);
        }
        CreateDirectoryA(cd.PathOf("CD1\\PROGRAMS\\VTEMPTY").c_str(), nullptr);
        cd.Write("CD1\\PROGRAMS\\WINDOWS\\WIN.INI", "not for the Windows folder");
        CleanUp();
    }

    void TearDown() override
    {
        program.reset();
        CleanUp();
    }

    void CleanUp()
    {
        for (const char* name : kNames)
            WritePrivateProfileStringA(kTitle, name, nullptr, "VORNE.INI");
        for (const char* folder : {"C:\\VTALPHA", "C:\\VTFOUR", "C:\\VTFIVE", "C:\\VTEMPTY", "C:\\VTMISSING"})
            RemoveTree(folder);
    }

    void Open(int row)
    {
        program = std::make_unique<ProgramDriver>(cd.Root());
        s = FindScreens(*program);
        ASSERT_NE(s.list, nullptr);
        ASSERT_TRUE(OpenProgram(*program, s, row));
    }

    HWND Button(int id) const { return ChildById(s.programView, id); }
    uint32_t ShownFace(int id) { return CapturedAt(CaptureClient(s.programView), Button(id), 5, 5); }
    void ExpectFaces(const char* run, const char* copy)
    {
        ExpectEventually([&] {
            EXPECT_EQ(ShownFace(kRun), FaceColor(run, IsWindowEnabled(Button(kRun)) ? 'U' : 'X'));
            EXPECT_EQ(ShownFace(kCopy), FaceColor(copy, 'U'));
        });
    }

    // Presses OK in a box that is up, and waits until it has gone and the
    // program has gone on past it.
    void Answer(HWND box, const char* button = "OK")
    {
        ASSERT_NE(box, nullptr);
        PressButton(FindButton(box, button));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
        ASSERT_TRUE(WaitUntilHandled(s.list));
    }

    // The box that is up now says this.
    void ExpectBox(HWND box, const std::string& caption, const std::string& text)
    {
        ExpectMessageBox(box, caption, text, s.main);
    }

    // Presses Copy and answers the copy dialog with OK, `destination` typed
    // in first when given.
    void CopyTo(const std::string& destination = std::string())
    {
        PressButton(Button(kCopy));
        HWND dialog = program->WaitForDialogTitled(kCopyDialog);
        ASSERT_NE(dialog, nullptr);
        if (!destination.empty()) {
            std::wstring wide(destination.begin(), destination.end());
            SendMessageW(GetDlgItem(dialog, 1014), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        Answer(dialog);
    }

    // Presses Copy on a program with a copy and confirms the delete.
    void Delete(const std::string& name)
    {
        PressButton(Button(kCopy));
        HWND question = program->WaitForDialogTitled(kDeleteCaption);
        ExpectBox(question, kDeleteCaption, "WARNING: You are about to delete this game from your Hard Drive.\nAre you sure?");
        Answer(question);
        HWND report = program->WaitForDialogTitled(" Borrar a partir del disco duro ");
        ExpectBox(report, " Borrar a partir del disco duro ", name + " Termino de borrar ");
        Answer(report);
    }

    // Presses Copy on a program with a copy, confirms the delete, and
    // checks the box that says it did not happen: its one text holds `says`.
    void ExpectDeleteRefused(const char* says)
    {
        PressButton(Button(kCopy));
        Answer(program->WaitForDialogTitled(kDeleteCaption));
        HWND box = program->WaitForDialogTitled(kCopied);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(StaticTexts(box).size(), 1u);
        EXPECT_NE(StaticTexts(box)[0].find(says), std::string::npos) << StaticTexts(box)[0];
        Answer(box);
    }

    CdFixture cd;
    std::unique_ptr<ProgramDriver> program;
    Screens s;
};

TEST_F(Copies, FirstCopyBringsTheTreeRecordsItAndTurnsTheButtons)
{
    Open(Alpha);
    EXPECT_FALSE(IsWindowEnabled(Button(kRun)));
    PressButton(Button(kCopy));
    HWND dialog = program->WaitForDialogTitled(kCopyDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, 1013)), "A Alpha");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, 1014)), "C:\\VTALPHA");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, 1010)), "1464 KB");
    std::string available = WindowText(GetDlgItem(dialog, 1011));
    EXPECT_EQ(available.substr(available.size() - 3), " KB") << available;
    Answer(dialog);

    HWND report = program->WaitForDialogTitled(kCopied);
    ExpectBox(report, kCopied, std::string("A Alpha") + kCopied + "C:\\VTALPHA");
    Answer(report);

    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the program");
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\DATA\\LEVELS.DAT"), "the levels");
    EXPECT_EQ(GetFileAttributesA("C:\\VTALPHA\\DATA\\LEVELS.DAT") & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(Registered("A Alpha"), "C:\\VTALPHA");
    EXPECT_TRUE(IsWindowEnabled(Button(kRun)));
    ExpectFaces("rhd", "del");

    // The record holds the copy too: the next Copy asks to delete it.
    Delete("A Alpha");
    EXPECT_FALSE(FileExists("C:\\VTALPHA"));
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");
    EXPECT_TRUE(IsWindowEnabled(Button(kRun)));  // ALPHA.EXE has more than four characters
}

TEST_F(Copies, AfterADeleteRunFollowsTheLengthOfTheCdRunEntry)
{
    struct {
        Row row;
        const char* name;
        bool runEnabled;
    } const cases[] = {{Four, "B Four", false}, {Five, "F Five", true}};
    Open(Four);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.row != Four) {
            ASSERT_TRUE(GoBack(s));
            ASSERT_TRUE(OpenProgram(*program, s, c.row));
        }
        CopyTo();
        Answer(program->WaitForDialogTitled(kCopied));
        Delete(c.name);
        EXPECT_EQ(IsWindowEnabled(Button(kRun)) != FALSE, c.runEnabled);
    }
}

TEST_F(Copies, CancelInTheDialogChangesNothing)
{
    Open(Alpha);
    PressButton(Button(kCopy));
    Answer(program->WaitForDialogTitled(kCopyDialog), "Cancel");
    ASSERT_TRUE(WaitUntilHandled(s.list));
    EXPECT_FALSE(FileExists("C:\\VTALPHA"));
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");
    EXPECT_EQ(program->TopLevelWindows().size(), 1u);
}

TEST_F(Copies, ATypedDestinationIsTakenAsTyped)
{
    TempFolder disk;
    std::string destination = disk.PathOf("Typed Here");
    Open(Alpha);
    CopyTo(destination);
    HWND report = program->WaitForDialogTitled(kCopied);
    ExpectBox(report, kCopied, std::string("A Alpha") + kCopied + destination);
    Answer(report);
    EXPECT_EQ(ReadFileAt(destination + "\\DATA\\LEVELS.DAT"), "the levels");
    EXPECT_EQ(Registered("A Alpha"), destination);
    EXPECT_FALSE(FileExists("C:\\VTALPHA"));
}

// A drive's free space as the dialog shows it, in kilobytes.
uint64_t FreeKilobytes(const std::string& root)
{
    DWORD sectors = 0, bytes = 0, free = 0, clusters = 0;
    GetDiskFreeSpaceA(root.c_str(), &sectors, &bytes, &free, &clusters);
    return static_cast<uint64_t>(free) * sectors * bytes / 1024;
}

TEST_F(Copies, AFolderChosenInTheBrowserIsTheDestinationWithItsDrivesFreeSpace)
{
    // A drive on another file system than C:, so that its free space differs.
    std::string shared = "Z:\\dev\\shm\\vorne-" + std::to_string(GetCurrentProcessId()) + "-" +
                         std::to_string(GetTickCount());
    CreateDirectoryA(shared.c_str(), nullptr);
    CreateDirectoryA((shared + "\\APPS").c_str(), nullptr);
    DriveMapping drive(shared);
    ASSERT_FALSE(drive.Root().empty());
    std::string letter = drive.Root().substr(0, 2);

    Open(Alpha);
    PressButton(Button(kCopy));
    HWND dialog = program->WaitForDialogTitled(kCopyDialog);
    ASSERT_NE(dialog, nullptr);
    PressButton(GetDlgItem(dialog, 1012));
    HWND browser = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (HWND window : program->TopLevelWindows())
            if (window != dialog && WindowClass(window) == "#32770")
                browser = window;
        return browser != nullptr;
    }));
    ASSERT_TRUE(ChooseFolderInBrowser(browser, letter, "APPS"));
    ExpectEventually([&] { EXPECT_EQ(WindowText(GetDlgItem(dialog, 1014)), letter + "\\APPS"); });
    uint64_t shown = std::stoull(WindowText(GetDlgItem(dialog, 1011)));
    uint64_t free = FreeKilobytes(drive.Root());
    EXPECT_LE(shown > free ? shown - free : free - shown, 1024u) << "shown " << shown << " KB, free " << free;
    EXPECT_GT(shown > FreeKilobytes("C:\\") ? shown - FreeKilobytes("C:\\") : FreeKilobytes("C:\\") - shown, 1024u)
        << "the figure is still that of C:";

    Answer(dialog);
    HWND report = program->WaitForDialogTitled(kCopied);
    ExpectBox(report, kCopied, std::string("A Alpha") + kCopied + letter + "\\APPS");
    Answer(report);
    EXPECT_EQ(ReadFileAt(letter + "\\APPS\\PROGRAM.EXE"), "the program");
    EXPECT_EQ(Registered("A Alpha"), letter + "\\APPS");
    program.reset();
    RemoveTree(shared);
}

TEST_F(Copies, CopyThatCannotBeDoneRecordsNothingAndKeepsTheButtons)
{
    struct {
        const char* name;
        Row row;
        const char* destination;  // typed into the dialog; null: no dialog comes
        const char* says;         // a piece of the box's text
    } const cases[] = {
        {"NoSuchDrive", Alpha, "Q:\\NOWHERE", "Q:\\NOWHERE\\"},
        {"NotAFolderOnADrive", Alpha, "relative\\folder", "not a folder on a drive"},
        {"FolderThatLeadsElsewhere", Parent, nullptr, "not a plain folder name"},
        {"EmptyCdFolder", Empty, "", "cannot be read or holds no file"},
        {"MissingCdFolder", Missing, "", "cannot be read or holds no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.row);
        if (c.destination) {
            CopyTo(c.destination);
        } else {
            PressButton(Button(kCopy));
        }
        HWND box = program->WaitForDialogTitled(kCopied);
        ASSERT_NE(box, nullptr);
        std::vector<std::string> texts = StaticTexts(box);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(c.says), std::string::npos) << texts[0];
        Answer(box);
        EXPECT_EQ(Registered(kNames[c.row]), "");
        ExpectFaces("rcd", "cop");
        program.reset();
    }
    EXPECT_EQ(ReadFileAt("C:\\windows\\WIN.INI").find("not for the Windows folder"), std::string::npos);
    EXPECT_FALSE(FileExists("C:\\VTEMPTY"));
    EXPECT_FALSE(FileExists("C:\\VTMISSING"));
}

TEST_F(Copies, ADiskThatFillsUpHalfwayTakesBackTheCopyAndRecordsNothing)
{
    std::string small = PathFromEnvironment("TEST_SMALL_DISK");
    if (small.empty())
        GTEST_SKIP() << "no small disk: scripts/test.sh mounts one of 1 MiB when it runs as root";
    DriveMapping drive(small);
    ASSERT_FALSE(drive.Root().empty());
    // Two parts fit on the disk of 1 MiB, the third does not.
    for (const char* part : {"PART1.DAT", "PART2.DAT", "DATA\\PART3.DAT"})
        cd.Write(std::string("CD1\\PROGRAMS\\VTSIXTH\\") + part, std::string(400 << 10, 'p'));
    Open(Sixth);
    CopyTo(drive.Root() + "SIXTH");
    HWND box = program->WaitForDialogTitled(kCopied);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> texts = StaticTexts(box);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(drive.Root() + "SIXTH\\"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("could not be copied: "), std::string::npos) << texts[0];
    Answer(box);
    EXPECT_EQ(Registered("G Sixth"), "");
    ExpectFaces("rcd", "cop");
    EXPECT_FALSE(FileExists(drive.Root() + "SIXTH")) << "the copy's files stayed on the full disk";
    EXPECT_EQ(ReadFileAt(cd.PathOf("CD1\\PROGRAMS\\VTSIXTH\\PART1.DAT")), std::string(400 << 10, 'p'));

    // A copy to another drive, and its delete, work as ever.
    TempFolder disk;
    std::string elsewhere = disk.PathOf("SIXTH");
    CopyTo(elsewhere);
    Answer(program->WaitForDialogTitled(kCopied));
    EXPECT_EQ(ReadFileAt(elsewhere + "\\DATA\\PART3.DAT"), std::string(400 << 10, 'p'));
    EXPECT_EQ(Registered("G Sixth"), elsewhere);
    Delete("G Sixth");
    EXPECT_FALSE(FileExists(elsewhere));
}

// The register file in the Windows directory.
std::string RegisterFile()
{
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return std::string(folder) + "\\VORNE.INI";
}

// Keeps the register unwritable for its life: read-only, or held open by
// another program that shares it with no one.
class UnwritableRegister {
public:
    explicit UnwritableRegister(bool locked)
    {
        WritePrivateProfileStringA("Unwritable", "made", "1", "VORNE.INI");  // the file exists
        if (locked)
            m_lock = CreateFileA(RegisterFile().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                                 nullptr);
        else
            SetFileAttributesA(RegisterFile().c_str(), FILE_ATTRIBUTE_READONLY);
    }
    ~UnwritableRegister()
    {
        if (m_lock != INVALID_HANDLE_VALUE)
            CloseHandle(m_lock);
        SetFileAttributesA(RegisterFile().c_str(), FILE_ATTRIBUTE_NORMAL);
        WritePrivateProfileStringA("Unwritable", nullptr, nullptr, "VORNE.INI");
    }
    UnwritableRegister(const UnwritableRegister&) = delete;
    UnwritableRegister& operator=(const UnwritableRegister&) = delete;

    // Whether another program can no longer write it: for root, as these
    // tests run under scripts/test.sh, a read-only file still can be.
    bool Effective() const
    {
        HANDLE file = CreateFileA(RegisterFile().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return true;
        CloseHandle(file);
        return false;
    }

private:
    HANDLE m_lock = INVALID_HANDLE_VALUE;
};

TEST_F(Copies, ACopyTheRegisterCannotHoldIsTakenBack)
{
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "read-only");
        {
            UnwritableRegister unwritable(locked);
            if (!unwritable.Effective())
                continue;
            Open(Alpha);
            CopyTo();
            HWND box = program->WaitForDialogTitled(kCopied);
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(StaticTexts(box).size(), 1u);
            EXPECT_NE(StaticTexts(box)[0].find("removed again"), std::string::npos) << StaticTexts(box)[0];
            Answer(box);
            ExpectFaces("rcd", "cop");
            EXPECT_FALSE(FileExists("C:\\VTALPHA"));
            program.reset();
        }
        // After a restart too, no copy.
        EXPECT_EQ(Registered("A Alpha"), "");
        Open(Alpha);
        ExpectFaces("rcd", "cop");
        program.reset();
    }
}

TEST_F(Copies, ADeleteTheRegisterCannotHoldDeletesNothing)
{
    Open(Alpha);
    CopyTo();
    Answer(program->WaitForDialogTitled(kCopied));
    program.reset();
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "read-only");
        // The program has read the register before it turns unwritable.
        Open(Alpha);
        ExpectFaces("rhd", "del");
        {
            UnwritableRegister unwritable(locked);
            if (!unwritable.Effective()) {
                program.reset();
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(ExpectDeleteRefused("Nothing was deleted"));
            ExpectFaces("rhd", "del");
            EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the program");
            program.reset();
        }
        EXPECT_EQ(Registered("A Alpha"), "C:\\VTALPHA");
    }
}

TEST_F(Copies, DeleteLeavesTheUsersFilesAndClearsTheEntryAnyway)
{
    Open(Alpha);
    CopyTo();
    Answer(program->WaitForDialogTitled(kCopied));
    WriteFileAt("C:\\VTALPHA\\DATA\\MINE.TXT", "the user's");
    SetFileAttributesA("C:\\VTALPHA\\PROGRAM.EXE", FILE_ATTRIBUTE_READONLY);  // the user's choice
    Delete("A Alpha");
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\DATA\\MINE.TXT"), "the user's");
    EXPECT_TRUE(FileExists("C:\\VTALPHA\\PROGRAM.EXE"));
    EXPECT_FALSE(FileExists("C:\\VTALPHA\\DATA\\LEVELS.DAT"));
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");
}

TEST_F(Copies, DeleteOfACopyThatIsGoneStillClearsTheEntry)
{
    WritePrivateProfileStringA(kTitle, "A Alpha", "C:\\VTALPHA", "VORNE.INI");
    Open(Alpha);
    ExpectFaces("rhd", "del");
    Delete("A Alpha");
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");
}

TEST_F(Copies, DeleteWithoutTheCdDeletesNothingAndKeepsTheEntry)
{
    WriteFileAt("C:\\VTMISSING\\KEEP.TXT", "kept");
    WritePrivateProfileStringA(kTitle, "E Missing", "C:\\VTMISSING", "VORNE.INI");
    Open(Missing);
    ASSERT_NO_FATAL_FAILURE(ExpectDeleteRefused("nothing was deleted"));
    EXPECT_EQ(ReadFileAt("C:\\VTMISSING\\KEEP.TXT"), "kept");
    EXPECT_EQ(Registered("E Missing"), "C:\\VTMISSING");
    ExpectFaces("rhd", "del");
}

}  // namespace
