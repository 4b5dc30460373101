#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include <shlobj.h>

#include "common/DriveMapping.h"
#include "common/FullDisk.h"
#include "common/HostPath.h"
#include "common/LocalAppData.h"
#include "common/RegistryValue.h"
#include "common/TempFolder.h"
#include "driver/ScreenCd.h"
#include "driver/Shortcuts.h"
#include "resources/resource.h"

namespace {

const char kTitle[] = "Copies CD";
// Another CD, whose entries the tests make as an older version made them.
const char kOtherTitle[] = "Other Copies CD";

// Rows in list order. Run is offered only where the program field has two
// characters; after a delete, only where the CD run entry has five.
const char kCatalog[] =
    "Copies CD,CD1,11\r\n"
    "A Alpha,VTALPHA,A,,A.TXT,,WIN32,1500000,yes,,,,,,winntrun,,ALPHA.EXE\r\n"
    "B Four,VTFOUR,B,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,B.EX\r\n"
    "C Parent,..\\WINDOWS,C,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,C.EXE\r\n"
    "D Empty,VTEMPTY,D,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,D.EXE\r\n"
    "E Missing,VTMISSING,E,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,E.EXE\r\n"
    "F Five,VTFIVE,F,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,F.EXE\r\n"
    "G Sixth,VTSIXTH,G,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,G.EXE\r\n"
    "H Arcade,VTARCADE\\PACMAN,H,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,H.EXE\r\n"
    "I Large,VTLARGE,I,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,I.EXE\r\n"
    "J Best=Game,VTBEST,J,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,J.EXE\r\n"
    "K Slashes,VTARCADE/PACMAN\\,K,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,K.EXE\r\n";

enum Row { Alpha, Four, Parent, Empty, Missing, Five, Sixth, Arcade, Large, Best, Slashes };
const char* const kNames[] = {"A Alpha", "B Four",  "C Parent", "D Empty", "E Missing",
                              "F Five",  "G Sixth", "H Arcade", "I Large", "J Best=Game", "K Slashes"};

const char kCopyDialog[] = "Copy program to hard disk";
const char kCopied[] = "Copiar en el disco duro ";
const char kDeleteCaption[] = "Delete Game";
const char kDeletedCaption[] = " Borrar a partir del disco duro ";
const char kReplaceCaption[] = "Replace Files";

std::string Registered(const char* name)
{
    char value[256] = {};
    GetPrivateProfileStringA(kTitle, name, "", value, sizeof value, "VORNE.INI");
    return value;
}

// Whether a text has ".." at a sentence's end: the system's reason with its
// own full stop inside a sentence of ours.
bool EndsASentenceTwice(const std::string& text)
{
    for (size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at + 1))
        if (at + 2 == text.size() || text[at + 2] == ' ' || text[at + 2] == '\n')
            return true;
    return false;
}

class Copies : public testing::Test, protected ProgramScreenRun {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
        for (const char* folder : {"VTALPHA", "VTFOUR", "VTFIVE", "VTARCADE\\PACMAN", "VTBEST"}) {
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
        WritePrivateProfileStringA(kOtherTitle, "Tetra", nullptr, "VORNE.INI");
        for (const char* folder :
             {"C:\\VTALPHA", "C:\\VTFOUR", "C:\\VTFIVE", "C:\\VTEMPTY", "C:\\VTMISSING", "C:\\VTARCADE", "C:\\VTBEST"})
            RemoveTree(folder);
        // A copy's Start-menu entry that a test left would point elsewhere
        // for the next copy of the same program.
        RemoveStartMenuFolder(kTitle);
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
        PressButton(Button(IDC_COPY));
        HWND dialog = program->WaitForDialogTitled(kCopyDialog);
        ASSERT_NE(dialog, nullptr);
        if (!destination.empty()) {
            std::wstring wide(destination.begin(), destination.end());
            SendMessageW(GetDlgItem(dialog, IDC_DESTINATION), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        Answer(dialog);
    }

    // Copies to `destination` as typed: the report names it, and the
    // register holds it.
    void ExpectCopiedTo(const std::string& destination)
    {
        CopyTo(destination);
        HWND report = program->WaitForDialogTitled(kCopied);
        ExpectBox(report, kCopied, std::string("A Alpha") + kCopied + destination);
        Answer(report);
        EXPECT_EQ(Registered("A Alpha"), destination);
    }

    // Presses Copy on a program with a copy in `folder` and confirms the
    // delete; the question names the folder, the report says `more` after
    // its first sentence.
    void Delete(const std::string& name, const std::string& folder, const std::string& more = std::string())
    {
        PressButton(Button(IDC_COPY));
        HWND question = program->WaitForDialogTitled(kDeleteCaption);
        ExpectBox(question, kDeleteCaption,
                  "WARNING: You are about to delete this game from your Hard Drive.\nAre you sure?\n\n" + folder);
        Answer(question);
        HWND report = program->WaitForDialogTitled(kDeletedCaption);
        ExpectBox(report, kDeletedCaption, name + " Termino de borrar " + more);
        Answer(report);
    }

    // The one text of a box that is up: it holds `says`, and no sentence
    // ends twice.
    void ExpectSays(HWND box, const std::string& says)
    {
        ASSERT_NE(box, nullptr);
        std::vector<std::string> texts = StaticTexts(box);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(says), std::string::npos) << texts[0];
        EXPECT_FALSE(EndsASentenceTwice(texts[0])) << texts[0];
    }

    // Presses Copy and presses OK in the copy dialog with `destination`
    // typed in; the dialog that is still up.
    HWND TypeInCopyDialog(const std::string& destination)
    {
        PressButton(Button(IDC_COPY));
        HWND dialog = program->WaitForDialogTitled(kCopyDialog);
        if (dialog) {
            std::wstring wide(destination.begin(), destination.end());
            SendMessageW(GetDlgItem(dialog, IDC_DESTINATION), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
            PressButton(GetDlgItem(dialog, IDOK));
        }
        return dialog;
    }

    // Types a destination the dialog must refuse and presses OK: a box owned
    // by the dialog says why (`says`), and the dialog stays with the text as
    // typed; then Cancel, and nothing has changed.
    void ExpectDestinationRefused(const std::string& destination, const std::string& says,
                                  const std::string& alsoSays = std::string())
    {
        HWND dialog = TypeInCopyDialog(destination);
        ASSERT_NE(dialog, nullptr);
        HWND box = program->WaitForDialogTitled(kCopied);
        ASSERT_NO_FATAL_FAILURE(ExpectSays(box, says));
        ExpectSays(box, alsoSays);
        EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
        Answer(box);
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_DESTINATION)), destination);
        Answer(dialog, "Cancel");
        EXPECT_EQ(Registered("A Alpha"), "");
        ExpectFaces("rcd", "cop");
    }

    // Presses Copy on a program with a copy, confirms the delete, and
    // checks the box that says it did not happen: its one text holds `says`.
    void ExpectDeleteRefused(const char* says, bool asked = true)
    {
        PressButton(Button(IDC_COPY));
        if (asked)
            Answer(program->WaitForDialogTitled(kDeleteCaption));
        HWND box = program->WaitForDialogTitled(kDeletedCaption);
        ASSERT_NO_FATAL_FAILURE(ExpectSays(box, says));
        EXPECT_EQ(GetWindow(box, GW_OWNER), s.main);
        Answer(box);
    }

    void Open(int row) { ProgramScreenRun::Open(cd.Root(), row); }

    CdFixture cd;
};

// The digits of a figure the copy dialog shows, whatever parts their groups.
uint64_t ShownKilobytes(const std::string& figure)
{
    std::string digits;
    for (char c : figure)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.empty() ? 0 : std::stoull(digits);
}

// Whether `figure` is `digits` grouped from the right in groups of
// `first`, then of `next`, parted by `separator`, and " KB".
bool GroupedAs(const std::string& figure, char separator, size_t first, size_t next)
{
    std::string digits = std::to_string(ShownKilobytes(figure)), expected;
    size_t group = first, inGroup = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        if (inGroup == group) {
            expected.insert(expected.begin(), separator);
            inGroup = 0;
            group = next;
        }
        expected.insert(expected.begin(), digits[i]);
        ++inGroup;
    }
    return figure == expected + " KB";
}

TEST_F(Copies, TheDialogsFiguresGroupTheirDigitsAsTheUsersLocaleDoes)
{
    // The regional settings of the user, which a start reads.
    const struct {
        const char* thousands;
        const char* grouping;
        const char* required;  // 1,500,000 bytes
        size_t first, next;    // the groups of the free space
    } rows[] = {
        {",", "3;0", "1,464 KB", 3, 3},
        {".", "3;0", "1.464 KB", 3, 3},
        {"'", "3;2;0", "1'464 KB", 3, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("separator ") + row.thousands + ", grouping " + row.grouping);
        RegistryValue thousands(HKEY_CURRENT_USER, "Control Panel\\International", "sThousand");
        RegistryValue grouping(HKEY_CURRENT_USER, "Control Panel\\International", "sGrouping");
        ASSERT_TRUE(thousands.Set(row.thousands));
        ASSERT_TRUE(grouping.Set(row.grouping));
        Open(Alpha);
        PressButton(Button(IDC_COPY));
        HWND dialog = program->WaitForDialogTitled(kCopyDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_REQUIRED)), row.required);
        std::string available = WindowText(GetDlgItem(dialog, IDC_AVAILABLE));
        EXPECT_TRUE(GroupedAs(available, row.thousands[0], row.first, row.next)) << available;
        Answer(dialog, "Cancel");
        program.reset();
    }
}

TEST_F(Copies, FirstCopyBringsTheTreeRecordsItAndTurnsTheButtons)
{
    Open(Alpha);
    EXPECT_FALSE(IsWindowEnabled(Button(IDC_RUN)));
    PressButton(Button(IDC_COPY));
    HWND dialog = program->WaitForDialogTitled(kCopyDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_PROGRAM_NAME)), "A Alpha");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_DESTINATION)), "C:\\VTALPHA");
    EXPECT_EQ(ShownKilobytes(WindowText(GetDlgItem(dialog, IDC_REQUIRED))), 1464u);
    std::string available = WindowText(GetDlgItem(dialog, IDC_AVAILABLE));
    EXPECT_EQ(available.substr(available.size() - 3), " KB") << available;
    Answer(dialog);

    HWND report = program->WaitForDialogTitled(kCopied);
    ExpectBox(report, kCopied, std::string("A Alpha") + kCopied + "C:\\VTALPHA");
    Answer(report);

    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the program");
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\DATA\\LEVELS.DAT"), "the levels");
    EXPECT_EQ(GetFileAttributesA("C:\\VTALPHA\\DATA\\LEVELS.DAT") & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(Registered("A Alpha"), "C:\\VTALPHA");
    EXPECT_TRUE(IsWindowEnabled(Button(IDC_RUN)));
    ExpectFaces("rhd", "del");

    // The record holds the copy too: the next Copy asks to delete it.
    Delete("A Alpha", "C:\\VTALPHA");
    EXPECT_FALSE(FileExists("C:\\VTALPHA"));
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");
    EXPECT_TRUE(IsWindowEnabled(Button(IDC_RUN)));  // ALPHA.EXE has more than four characters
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
        Delete(c.name, std::string("C:\\") + (c.row == Four ? "VTFOUR" : "VTFIVE"));
        EXPECT_EQ(IsWindowEnabled(Button(IDC_RUN)) != FALSE, c.runEnabled);
    }
}

TEST_F(Copies, CancelInTheDialogChangesNothing)
{
    Open(Alpha);
    PressButton(Button(IDC_COPY));
    Answer(program->WaitForDialogTitled(kCopyDialog), "Cancel");
    ASSERT_TRUE(WaitUntilHandled(s.list));
    EXPECT_FALSE(FileExists("C:\\VTALPHA"));
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");
    EXPECT_EQ(program->TopLevelWindows().size(), 1u);
}

// An entry that an older version recorded for a shared folder deletes as
// any other: only the copy's own files go, and the shared folder stays with
// all that was there.
TEST_F(Copies, AnEntryForASharedFolderDeletesOnlyTheCopysFiles)
{
    char programFiles[MAX_PATH] = {};
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, programFiles), S_OK);
    const std::string shared = programFiles;
    const std::vector<std::string> before = NamesIn(shared);
    // The copy's files loose in the shared folder, as the CD has them.
    const std::string cdFolder = cd.PathOf("CD1\\PROGRAMS\\VTALPHA\\");
    CreateDirectoryA((shared + "\\DATA").c_str(), nullptr);
    for (const char* file : {"PROGRAM.EXE", "DATA\\LEVELS.DAT"}) {
        ASSERT_TRUE(CopyFileA((cdFolder + file).c_str(), (shared + "\\" + file).c_str(), TRUE)) << file;
        SetFileAttributesA((shared + "\\" + file).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    ASSERT_TRUE(WritePrivateProfileStringA(kTitle, "A Alpha", programFiles, "VORNE.INI"));
    Open(Alpha);
    ExpectFaces("rhd", "del");
    Delete("A Alpha", shared);
    EXPECT_EQ(NamesIn(shared), before);
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");
}

TEST_F(Copies, ATypedDestinationIsTakenAsTyped)
{
    TempFolder disk;
    std::string destination = disk.PathOf("Typed Here");
    Open(Alpha);
    ExpectCopiedTo(destination);
    EXPECT_EQ(ReadFileAt(destination + "\\DATA\\LEVELS.DAT"), "the levels");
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
    PressButton(Button(IDC_COPY));
    HWND dialog = program->WaitForDialogTitled(kCopyDialog);
    ASSERT_NE(dialog, nullptr);
    PressButton(GetDlgItem(dialog, IDC_CHANGE_DIRECTORY));
    HWND browser = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (HWND window : program->TopLevelWindows())
            if (window != dialog && WindowClass(window) == "#32770")
                browser = window;
        return browser != nullptr;
    }));
    ASSERT_TRUE(ChooseFolderInBrowser(browser, letter, "APPS"));
    ExpectEventually([&] { EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_DESTINATION)), letter + "\\APPS"); });
    uint64_t shown = ShownKilobytes(WindowText(GetDlgItem(dialog, IDC_AVAILABLE)));
    uint64_t free = FreeKilobytes(drive.Root());
    EXPECT_LE(shown > free ? shown - free : free - shown, 1024u) << "shown " << shown << " KB, free " << free;
    EXPECT_GT(shown > FreeKilobytes("C:\\") ? shown - FreeKilobytes("C:\\") : FreeKilobytes("C:\\") - shown, 1024u)
        << "the figure is still that of C:";

    // Typed, a folder on another drive shows that drive's free space, and
    // back again.
    HWND edit = GetDlgItem(dialog, IDC_DESTINATION);
    auto type = [&](const std::string& text) {
        std::wstring wide(text.begin(), text.end());
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    };
    // Nearer the one drive's free space than the other's: other programs
    // write to these disks meanwhile, so the figures move.
    auto nearer = [](uint64_t shown, uint64_t self, uint64_t other) {
        return (shown > self ? shown - self : self - shown) < (shown > other ? shown - other : other - shown);
    };
    auto shownNow = [&] { return ShownKilobytes(WindowText(GetDlgItem(dialog, IDC_AVAILABLE))); };
    type("C:\\VTALPHA");
    ExpectEventually([&] {
        EXPECT_TRUE(nearer(shownNow(), FreeKilobytes("C:\\"), FreeKilobytes(drive.Root())))
            << shownNow() << " KB shown; C: has " << FreeKilobytes("C:\\") << " KB";
    });
    type(letter + "\\APPS");
    ExpectEventually([&] {
        EXPECT_TRUE(nearer(shownNow(), FreeKilobytes(drive.Root()), FreeKilobytes("C:\\")))
            << shownNow() << " KB shown; " << letter << " has " << FreeKilobytes(drive.Root()) << " KB";
    });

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
    TempFolder disk;
    const std::string blocked = disk.Write("BLOCK", "the user's file");
    const std::string blockedDestination = blocked + "\\GAME";
    struct {
        const char* name;
        Row row;
        const char* destination;  // typed into the dialog; null: no dialog comes
        std::string says;         // a piece of the box's text
    } const cases[] = {
        {"FolderThatLeadsElsewhere", Parent, nullptr, "not a plain folder name"},
        {"EmptyCdFolder", Empty, "", "cannot be read or holds no file"},
        {"MissingCdFolder", Missing, "", "cannot be read or holds no file"},
        // The register would read this name back as the key "J Best".
        {"NameTheRegisterCannotHold", Best, nullptr, "cannot hold the name \"J Best=Game\""},
        // A file stands where a folder of the destination must be made: the
        // box names that folder, and not a file copied into it.
        {"FolderThatCannotBeMade", Alpha, blockedDestination.c_str(), "The folder " + blocked + " could not be made: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.row);
        if (c.destination) {
            CopyTo(c.destination);
        } else {
            PressButton(Button(IDC_COPY));
        }
        HWND box = program->WaitForDialogTitled(kCopied);
        ASSERT_NO_FATAL_FAILURE(ExpectSays(box, c.says));
        Answer(box);
        EXPECT_EQ(Registered(kNames[c.row]), "");
        ExpectFaces("rcd", "cop");
        program.reset();
    }
    EXPECT_EQ(ReadFileAt("C:\\windows\\WIN.INI").find("not for the Windows folder"), std::string::npos);
    EXPECT_FALSE(FileExists("C:\\VTEMPTY"));
    EXPECT_FALSE(FileExists("C:\\VTMISSING"));
    EXPECT_FALSE(FileExists("C:\\VTBEST"));
    EXPECT_EQ(ReadFileAt(blocked), "the user's file");
}

// A title the register cannot hold as a section, though it could hold it
// as a key: the copy is refused before the dialog, and nothing is recorded
// under the title or under the part of it the register would read back.
TEST_F(Copies, ACdWhoseTitleTheRegisterCannotHoldCopiesNothing)
{
    const std::string records = std::string(kCatalog).substr(std::string(kCatalog).find("\r\n") + 2);
    const struct {
        const char* name;
        const char* title;
        const char* readBack;  // the section the register would find it under
    } cases[] = {
        {"ClosingBracket", "Copies]CD", "Copies"},
        {"LeadingBlank", " Copies Blank", "Copies Blank"},
        {"TrailingBlank", "Copies Blank ", "Copies Blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cd.Write("INSTALL.DAT", std::string(c.title) + ",CD1,11\r\n" + records);
        Open(Alpha);
        PressButton(Button(IDC_COPY));
        HWND box = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            for (HWND window : program->TopLevelWindows())
                if (window != s.main && WindowClass(window) == "#32770")
                    box = window;
            return box != nullptr;
        }));
        if (WindowText(box) == kCopyDialog) {
            ADD_FAILURE() << "the copy dialog came up";
            Answer(box, "Cancel");
            program.reset();
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSays(box, std::string("cannot hold the title \"") + c.title + "\""));
        EXPECT_EQ(GetWindow(box, GW_OWNER), s.main);
        Answer(box);
        ExpectFaces("rcd", "cop");
        program.reset();
        EXPECT_FALSE(FileExists("C:\\VTALPHA"));
        char value[256] = {};
        for (const char* section : {c.title, c.readBack}) {
            GetPrivateProfileStringA(section, "A Alpha", "", value, sizeof value, "VORNE.INI");
            EXPECT_STREQ(value, "") << section;
        }
        std::string text = ReadFileAt("C:\\windows\\VORNE.INI");
        EXPECT_EQ(text.find(std::string("[") + c.title), std::string::npos) << text;
    }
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
    EXPECT_FALSE(EndsASentenceTwice(texts[0])) << texts[0];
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
    Delete("G Sixth", elsewhere);
    EXPECT_FALSE(FileExists(elsewhere));
}

// A register that fills its disk, written after a copy that replaced one
// of the user's files: the profile writer's rewrite is cut short and
// reported done. The copy is taken back, the user's file is back, and the
// register keeps every other entry byte for byte, whether the new entry
// starts a section at the end or goes into the first section, before
// another CD's many entries. The register in use is the user's
// VirtualStore copy, which LOCALAPPDATA puts on the small disk: the program
// takes it for the Windows directory's, and the Windows directory itself
// cannot be moved there.
TEST_F(Copies, ACopyWhoseRegisterAFullDiskCutsShortIsTakenBackAndEveryOtherEntryKept)
{
    const std::string small = PathFromEnvironment("TEST_SMALL_DISK");
    if (small.empty())
        GTEST_SKIP() << "no small disk: scripts/test.sh mounts one of 1 MiB when it runs as root";
    const size_t kSize = 2 * kSmallDiskPage - 10;  // the new entry's line takes a third page
    struct {
        const char* name;
        std::string head;
    } const cases[] = {
        {"NewLastSection", ""},
        {"KeyInAnEarlySection", std::string("[") + kTitle + "]\r\nZ Old=\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDiskFolder folder(small, c.name);
        const std::string& local = folder.Path();
        LocalAppDataGuard redirected(local.c_str());
        const std::string storeFolder = VirtualStoreFolder(local);
        const std::string store = storeFolder + "\\VORNE.INI";
        const std::string before = RegisterOfSize(c.head, kSize);
        WriteFileAt(store, before);
        RemoveTree("C:\\VTALPHA");
        WriteFileAt("C:\\VTALPHA\\PROGRAM.EXE", "the user's program");
        WriteFileAt("C:\\VTALPHA\\README.TXT", "the user's notes");

        Open(Alpha);
        CopyTo();
        HWND question = program->WaitForDialogTitled(kReplaceCaption);
        ASSERT_NE(question, nullptr);
        // Nothing is written before Yes: the disk keeps room for the
        // register's copy and a page of the journal, and no more.
        ASSERT_TRUE(FillDiskLeaving(local + "\\FILLER", PagesFor(kSize) + kSmallDiskPage)) << FreeRoomAt(local);
        Answer(question, "Yes");
        HWND box = program->WaitForDialogTitled(kCopied);
        std::string reason = SystemReason(ERROR_DISK_FULL);
        if (!reason.empty() && reason.back() == '.')
            reason.pop_back();  // the box's sentence ends it
        ASSERT_NO_FATAL_FAILURE(ExpectSays(box, "The register " + store + " cannot be written: " + reason +
                                                    ". The copy could not be recorded, so it was removed again."));
        Answer(box);
        ExpectFaces("rcd", "cop");
        program.reset();

        EXPECT_TRUE(ReadFileAt(store) == before) << "the register was left as\n" << ReadFileAt(store);
        EXPECT_EQ(NamesIn(storeFolder), std::vector<std::string>{"VORNE.INI"});
        EXPECT_EQ(NamesIn("C:\\VTALPHA"), (std::vector<std::string>{"PROGRAM.EXE", "README.TXT"}));
        EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the user's program");
        EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\README.TXT"), "the user's notes");
    }
}

// A stop between the removal of a cut register and its copy's return
// leaves only VORNE.BAK: the next start puts it back before it reads the
// register, so the copy it records is known.
TEST_F(Copies, TheStartPutsBackTheRegistersCopyWhereTheRegisterIsMissing)
{
    TempFolder local;
    LocalAppDataGuard redirected(local.Path().c_str());
    const std::string storeFolder = VirtualStoreFolder(local.Path());
    const std::string kept = std::string("[") + kTitle + "]\r\nA Alpha=C:\\VTALPHA\r\n";
    WriteFileAt(storeFolder + "\\VORNE.BAK", kept);
    Open(Alpha);
    ExpectFaces("rhd", "del");
    EXPECT_EQ(ReadFileAt(storeFolder + "\\VORNE.INI"), kept);
    EXPECT_EQ(NamesIn(storeFolder), std::vector<std::string>{"VORNE.INI"});
}

// The folders that many programs share, as the system names them to this
// user, with what the copy dialog's box holds once the chooser picked each.
struct SharedFolder {
    const char* name;
    std::string folder;
};
std::vector<SharedFolder> SharedFoldersOfTheSystem()
{
    const struct {
        const char* name;
        int csidl;
    } shellFolders[] = {
        {"ProgramFiles", CSIDL_PROGRAM_FILES},
        {"ProgramFilesX86", CSIDL_PROGRAM_FILESX86},
        {"CommonFiles", CSIDL_PROGRAM_FILES_COMMON},
        {"Desktop", CSIDL_DESKTOPDIRECTORY},
        {"Documents", CSIDL_PERSONAL},
        {"Profile", CSIDL_PROFILE},
        {"CommonDesktop", CSIDL_COMMON_DESKTOPDIRECTORY},
        {"CommonDocuments", CSIDL_COMMON_DOCUMENTS},
    };
    std::vector<SharedFolder> folders;
    for (const auto& shell : shellFolders) {
        char path[MAX_PATH] = {};
        if (SHGetFolderPathA(nullptr, shell.csidl, nullptr, 0, path) == S_OK && FileExists(path))
            folders.push_back({shell.name, path});
    }
    // The 64-bit Program Files, which a 32-bit program is not told of.
    char other[MAX_PATH] = {};
    DWORD length = GetEnvironmentVariableA("ProgramW6432", other, sizeof other);
    if (length && length < sizeof other && FileExists(other))
        folders.push_back({"ProgramFiles64", other});
    return folders;
}

// A copy gets a folder of its own: a folder many programs share is refused
// as typed, and picked in the chooser it gets the program's folder added.
TEST_F(Copies, AFolderManyProgramsShareIsNoCopysFolder)
{
    std::vector<SharedFolder> shared = SharedFoldersOfTheSystem();
    ASSERT_GE(shared.size(), 5u);
    Open(Alpha);
    for (const SharedFolder& row : shared) {
        SCOPED_TRACE(std::string(row.name) + " " + row.folder);
        ExpectDestinationRefused(row.folder, "many programs share");
        ExpectDestinationRefused(row.folder + "\\", "many programs share");
    }

    // Picked: the chooser opens at the folder in the box, and the box then
    // holds that folder with the program's folder added.
    const std::string mine = "C:\\VTPICKED";
    RemoveTree(mine);
    WriteFileAt(mine + "\\FULL\\A FILE.TXT", "something");
    WriteFileAt(mine + "\\VTALPHA\\A FILE.TXT", "something");
    CreateDirectoryA((mine + "\\EMPTY").c_str(), nullptr);
    std::vector<std::pair<std::string, std::string>> picks;  // the folder in the box, and the box after
    for (const SharedFolder& row : shared)
        picks.push_back({row.folder, row.folder + "\\VTALPHA"});
    picks.push_back({mine + "\\FULL", mine + "\\FULL\\VTALPHA"});
    picks.push_back({mine + "\\EMPTY", mine + "\\EMPTY"});      // made for the copy
    picks.push_back({mine + "\\VTALPHA", mine + "\\VTALPHA"});  // named so already
    bool newFolderSeen = false;
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.first);
        PressButton(Button(IDC_COPY));
        HWND dialog = program->WaitForDialogTitled(kCopyDialog);
        ASSERT_NE(dialog, nullptr);
        HWND edit = GetDlgItem(dialog, IDC_DESTINATION);
        std::wstring wide(pick.first.begin(), pick.first.end());
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        PressButton(GetDlgItem(dialog, IDC_CHANGE_DIRECTORY));
        HWND browser = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            for (HWND window : program->TopLevelWindows())
                if (window != dialog && WindowClass(window) == "#32770" && IsWindowVisible(window))
                    browser = window;
            return browser != nullptr;
        }));
        // New Folder: a button besides OK and Cancel.
        for (HWND child : ChildWindows(browser))
            if (WindowClass(child) == "Button" && GetDlgCtrlID(child) != IDOK && GetDlgCtrlID(child) != IDCANCEL &&
                IsWindowVisible(child) && WindowText(child).find("Folder") != std::string::npos)
                newFolderSeen = true;
        PressButton(GetDlgItem(browser, IDOK));
        ExpectEventually([&] { EXPECT_EQ(WindowText(edit), pick.second); });
        Answer(dialog, "Cancel");
    }
    EXPECT_TRUE(newFolderSeen) << "the chooser offers no New Folder";
    RemoveTree(mine);
    EXPECT_EQ(Registered("A Alpha"), "");
    for (const SharedFolder& row : shared)
        EXPECT_FALSE(FileExists(row.folder + "\\PROGRAM.EXE")) << row.folder;
}

// An entry an older version recorded for a shared folder is no other copy:
// the folders below it are free for copies of their own.
TEST_F(Copies, AnEntryForASharedFolderBlocksNoCopyBelowIt)
{
    char programFiles[MAX_PATH] = {};
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, programFiles), S_OK);
    const std::string destination = std::string(programFiles) + "\\VTALPHA";
    ASSERT_TRUE(WritePrivateProfileStringA(kOtherTitle, "Tetra", programFiles, "VORNE.INI"));
    Open(Alpha);
    ExpectCopiedTo(destination);
    EXPECT_EQ(ReadFileAt(destination + "\\PROGRAM.EXE"), "the program");
    Delete("A Alpha", destination);
    EXPECT_FALSE(FileExists(destination));
}

TEST_F(Copies, RefusedDestinationsKeepTheDialogOpenWithTheTextAsTyped)
{
    TempFolder disk;
    // 127 characters: the longest folder the register gives back.
    std::string longest = disk.PathOf(std::string(127 - disk.Path().size(), 'L'));
    ASSERT_EQ(longest.size(), 127u);
    struct {
        const char* name;
        std::string destination;
        const char* says;  // a piece of the box's text
    } const cases[] = {
        {"128Characters", "C:\\" + std::string(125, 'D'), "has 128 characters"},
        {"128CharactersBelowAFolder", longest + "X", "at most 127 characters"},
        {"NotAFolderOnADrive", "relative\\folder", "not a folder on a drive"},
        {"NoSuchDrive", "Q:\\NOWHERE", "no drive Q:"},
        {"DriveRoot", "C:\\", "root of a drive"},
        {"DriveRootByAnotherName", "C:\\VTALPHA\\..", "root of a drive"},
        {"WindowsDirectory", "C:\\windows", "Windows directory"},
        {"BelowTheWindowsDirectory", "C:\\WINDOWS\\system32\\VTALPHA", "Windows directory"},
        {"WindowsDirectoryWithADot", "C:\\windows.", "Windows directory"},
        {"WindowsDirectoryUntouchedByTheSystem", "\\\\?\\C:\\windows", "Windows directory"},
        {"BelowItUntouchedByTheSystem", "\\\\?\\C:\\windows\\VTALPHA", "Windows directory"},
        {"BelowItInTheDeviceNamespace", "\\\\.\\C:\\windows\\VTALPHA", "Windows directory"},
        {"DriveRootUntouchedByTheSystem", "\\\\?\\C:\\", "root of a drive"},
        {"ADevice", "\\\\.\\PhysicalDrive0", "names a device or a volume"},
        {"AVolume", "\\\\?\\Volume{00000000-0000-0000-0000-000000000000}\\VTALPHA", "names a device or a volume"},
        {"Empty", "", "Type the folder to copy the program to, such as C:\\GAMES"},
        {"Blanks", "   ", "Type the folder to copy the program to"},
    };
    Open(Alpha);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectDestinationRefused(c.destination, c.says);
    }
    for (const std::string& file : {std::string("C:\\PROGRAM.EXE"), std::string("C:\\windows\\PROGRAM.EXE"),
                                    std::string("C:\\windows\\system32\\VTALPHA"), std::string("C:\\windows\\VTALPHA"),
                                    longest + "X", longest})
        EXPECT_FALSE(FileExists(file)) << file;

    // 127 characters are taken, and read back after a restart: the copy is
    // known, and its delete finds it.
    CopyTo(longest);
    HWND report = program->WaitForDialogTitled(kCopied);
    ExpectBox(report, kCopied, std::string("A Alpha") + kCopied + longest);
    Answer(report);
    program.reset();
    Open(Alpha);
    ExpectFaces("rhd", "del");
    Delete("A Alpha", longest);
    EXPECT_FALSE(FileExists(longest));
}

// A destination typed with its trailing backslash is recorded in its plain
// form, to which Run joins the program's file name.
TEST_F(Copies, ADestinationIsRecordedWithoutItsTrailingBackslash)
{
    Open(Alpha);
    CopyTo("C:\\VTALPHA\\");
    HWND report = program->WaitForDialogTitled(kCopied);
    ExpectBox(report, kCopied, std::string("A Alpha") + kCopied + "C:\\VTALPHA");
    Answer(report);
    EXPECT_EQ(Registered("A Alpha"), "C:\\VTALPHA");
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the program");
}

// A CD-ROM drive takes no copy; nor does a folder that is, lies inside or
// holds another copy's, of this CD or another.
TEST_F(Copies, DestinationsOnACdOrOverAnotherCopyAreRefused)
{
    TempFolder disk;
    std::string shared = disk.PathOf("SHARED");
    CreateDirectoryA(shared.c_str(), nullptr);
    DriveMapping cdrom(disk.Path(), DRIVE_CDROM);
    ASSERT_FALSE(cdrom.Root().empty());
    WritePrivateProfileStringA(kTitle, "B Four", shared.c_str(), "VORNE.INI");
    WritePrivateProfileStringA("Another CD", "Their Game", disk.PathOf("THEIRS\\GAME").c_str(), "VORNE.INI");
    struct {
        const char* name;
        std::string destination;
        std::string says;
    } const cases[] = {
        {"CdRomDrive", cdrom.Root() + "VTALPHA", "is on the CD-ROM drive " + cdrom.Root().substr(0, 2)},
        {"AnotherCopysFolder", shared, "the folder of the copy of B Four from the CD Copies CD"},
        {"ItsSpellingWithASlash", shared + "\\", "the copy of B Four"},
        {"InsideIt", shared + "\\VTALPHA", "the copy of B Four"},
        {"HoldingIt", disk.Path().substr(0, disk.Path().size() - 1), "the copy of B Four"},
        {"InsideAnotherCdsCopy", disk.PathOf("THEIRS\\GAME\\X"), "the copy of Their Game from the CD Another CD"},
    };
    Open(Alpha);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectDestinationRefused(c.destination, c.says);
    }
    EXPECT_EQ(NamesIn(shared), std::vector<std::string>{});
    WritePrivateProfileStringA("Another CD", nullptr, nullptr, "VORNE.INI");

    // The program's own entry is no other copy, and a drive's root that an
    // older version recorded is none either: it would bar the whole drive.
    WritePrivateProfileStringA(kTitle, "A Alpha", "C:", "VORNE.INI");
    WritePrivateProfileStringA("Another CD", "Old Root", "C:\\", "VORNE.INI");
    CopyTo(disk.PathOf("ALPHA"));
    Answer(program->WaitForDialogTitled(kCopied));
    EXPECT_EQ(Registered("A Alpha"), disk.PathOf("ALPHA"));
    WritePrivateProfileStringA("Another CD", nullptr, nullptr, "VORNE.INI");
}

TEST_F(Copies, FilesACopyWouldReplaceAreAskedForFirstAndNoWritesNothing)
{
    WriteFileAt("C:\\VTALPHA\\PROGRAM.EXE", "the user's program");
    WriteFileAt("C:\\VTALPHA\\README.TXT", "the user's notes");
    Open(Alpha);
    CopyTo();
    HWND question = program->WaitForDialogTitled(kReplaceCaption);
    ASSERT_NO_FATAL_FAILURE(ExpectSays(question, "C:\\VTALPHA already holds files"));
    ExpectSays(question, "It would replace 1 of them:\n\nPROGRAM.EXE\n\nReplace them?");
    EXPECT_EQ(GetWindow(question, GW_OWNER), s.main);
    Answer(question, "No");
    EXPECT_EQ(program->TopLevelWindows().size(), 1u) << "a box after No";
    EXPECT_EQ(NamesIn("C:\\VTALPHA"), (std::vector<std::string>{"PROGRAM.EXE", "README.TXT"}));
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the user's program");
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");

    CopyTo();
    Answer(program->WaitForDialogTitled(kReplaceCaption), "Yes");
    HWND report = program->WaitForDialogTitled(kCopied);
    ExpectBox(report, kCopied, std::string("A Alpha") + kCopied + "C:\\VTALPHA");
    Answer(report);
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the program");
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\DATA\\LEVELS.DAT"), "the levels");
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\README.TXT"), "the user's notes");
    // Nothing kept aside is left once the copy is recorded.
    EXPECT_EQ(NamesIn("C:\\VTALPHA"), (std::vector<std::string>{"DATA", "PROGRAM.EXE", "README.TXT"}));
    EXPECT_EQ(Registered("A Alpha"), "C:\\VTALPHA");
    ExpectFaces("rhd", "del");
}

// The question names at most five of the files and says how many more.
TEST_F(Copies, TheReplaceQuestionNamesFiveFilesAndCountsTheRest)
{
    struct {
        int files;
        const char* more;  // the line after the names; empty for none
    } const cases[] = {{1, ""}, {5, ""}, {6, "and 1 more\n"}, {20, "and 15 more\n"}};
    for (int i = 0; i < 20; ++i)
        cd.Write("CD1\\PROGRAMS\\VTLARGE\\R" + std::to_string(i) + ".DAT", "from the CD");
    Open(Large);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        TempFolder disk;
        for (int i = 0; i < c.files; ++i)
            disk.Write("LARGE\\R" + std::to_string(i) + ".DAT", "the user's");
        CopyTo(disk.PathOf("LARGE"));
        HWND question = program->WaitForDialogTitled(kReplaceCaption);
        ASSERT_NE(question, nullptr);
        std::vector<std::string> texts = StaticTexts(question);
        ASSERT_EQ(texts.size(), 1u);
        std::string lead = "It would replace " + std::to_string(c.files) + " of them:\n\n";
        size_t start = texts[0].find(lead);
        size_t end = texts[0].find("\nReplace them?");
        ASSERT_TRUE(start != std::string::npos && end != std::string::npos) << texts[0];
        std::string listed = texts[0].substr(start + lead.size(), end - start - lead.size());
        // The names, one a line, each one of the user's; then the count of the rest.
        int named = 0;
        size_t at = 0;
        for (size_t line = listed.find('\n'); line != std::string::npos && listed.compare(at, 4, "and ") != 0;
             at = line + 1, line = listed.find('\n', at)) {
            std::string name = listed.substr(at, line - at);
            EXPECT_TRUE(FileExists(disk.PathOf("LARGE\\" + name))) << name;
            ++named;
        }
        EXPECT_EQ(named, std::min(c.files, 5));
        EXPECT_EQ(listed.substr(at), c.more);
        Answer(question, "No");
        EXPECT_EQ(ReadFileAt(disk.PathOf("LARGE\\R0.DAT")), "the user's");
    }
    EXPECT_EQ(Registered("I Large"), "");
}

// The copy is made slow by its size: 2,000 files, each one there already,
// so that each is set aside before it is replaced.
TEST_F(Copies, CancelInTheProgressWindowStopsTheCopyAndPutsBackWhatItReplaced)
{
    constexpr size_t kFiles = 2000;
    TempFolder disk;
    std::string destination = disk.PathOf("LARGE");
    for (size_t i = 0; i < kFiles; ++i) {
        std::string name = "F" + std::to_string(i) + ".DAT";
        cd.Write("CD1\\PROGRAMS\\VTLARGE\\" + name, "from the CD");
        WriteFileAt(destination + "\\" + name, "the user's " + std::to_string(i));
    }
    cd.Write("CD1\\PROGRAMS\\VTLARGE\\NEW\\NEW.DAT", "new");
    Open(Large);
    CopyTo(destination);
    HWND question = program->WaitForDialogTitled(kReplaceCaption);
    ASSERT_NO_FATAL_FAILURE(ExpectSays(question, "It would replace 2000 of them"));
    ExpectSays(question, "and 1995 more\n");
    Answer(question, "Yes");

    HWND progress = program->WaitForDialogTitled("Copying I Large");
    ASSERT_NE(progress, nullptr);
    // Cancel once files have been replaced: the counts say how many are done.
    ASSERT_TRUE(WaitUntil([&] {
        std::string counts = WindowText(GetDlgItem(progress, IDC_PROGRESS_COUNTS));
        return !counts.empty() && counts.rfind("0 of", 0) != 0;
    })) << WindowText(GetDlgItem(progress, IDC_PROGRESS_COUNTS));
    PressButton(FindButton(progress, "Cancel"));
    HWND box = program->WaitForDialogTitled(kCopied);
    ASSERT_NO_FATAL_FAILURE(ExpectSays(box, "The copy of I Large was cancelled."));
    ExpectSays(box, ") are back as they were.");
    Answer(box);
    EXPECT_FALSE(IsWindow(progress));

    EXPECT_EQ(Registered("I Large"), "");
    ExpectFaces("rcd", "cop");
    // Every file as it was, and nothing of the copy left.
    std::vector<std::string> names = NamesIn(destination);
    EXPECT_EQ(names.size(), kFiles);
    EXPECT_FALSE(FileExists(destination + "\\NEW"));
    size_t changed = 0;
    for (size_t i = 0; i < kFiles; ++i)
        changed += ReadFileAt(destination + "\\F" + std::to_string(i) + ".DAT") != "the user's " + std::to_string(i);
    EXPECT_EQ(changed, 0u);
}

// A Folder with forward slashes or a trailing backslash is the folder
// Windows reads it as: VTARCADE/PACMAN\ is VTARCADE\PACMAN.
TEST_F(Copies, AFolderOfTwoLevelsIsCopiedAndDeletedWhole)
{
    for (Row row : {Arcade, Slashes}) {
        const std::string name = kNames[row];
        SCOPED_TRACE(name);
        Open(row);
        PressButton(Button(IDC_COPY));
        HWND dialog = program->WaitForDialogTitled(kCopyDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_DESTINATION)), "C:\\VTARCADE\\PACMAN");
        Answer(dialog);
        HWND report = program->WaitForDialogTitled(kCopied);
        ExpectBox(report, kCopied, name + kCopied + "C:\\VTARCADE\\PACMAN");
        Answer(report);
        EXPECT_EQ(ReadFileAt("C:\\VTARCADE\\PACMAN\\PROGRAM.EXE"), "the program");
        EXPECT_EQ(ReadFileAt("C:\\VTARCADE\\PACMAN\\DATA\\LEVELS.DAT"), "the levels");
        EXPECT_EQ(Registered(name.c_str()), "C:\\VTARCADE\\PACMAN");
        ExpectFaces("rhd", "del");

        Delete(name, "C:\\VTARCADE\\PACMAN");
        EXPECT_FALSE(FileExists("C:\\VTARCADE"));
        EXPECT_EQ(Registered(name.c_str()), "");
        ExpectFaces("rcd", "cop");
        program.reset();
    }
}

// More than two characters make a copy, for the faces and for the Copy
// command alike: C: alone is none.
TEST_F(Copies, ARegisterValueOfTwoCharactersIsNoCopy)
{
    WritePrivateProfileStringA(kTitle, "A Alpha", "C:", "VORNE.INI");
    Open(Alpha);
    ExpectFaces("rcd", "cop");
    CopyTo();  // the copy dialog comes, not the delete question
    Answer(program->WaitForDialogTitled(kCopied));
    EXPECT_EQ(Registered("A Alpha"), "C:\\VTALPHA");
    ExpectFaces("rhd", "del");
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
            ASSERT_NO_FATAL_FAILURE(ExpectSays(program->WaitForDialogTitled(kCopied), "removed again"));
            Answer(program->WaitForDialogTitled(kCopied));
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
    Delete("A Alpha", "C:\\VTALPHA");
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
    Delete("A Alpha", "C:\\VTALPHA");
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");
}

// Without the program's CD folder the delete says so before its question:
// there is nothing to ask.
TEST_F(Copies, DeleteWithoutTheCdFolderSaysSoBeforeItAsksAndKeepsTheEntry)
{
    WriteFileAt("C:\\VTMISSING\\KEEP.TXT", "kept");
    WritePrivateProfileStringA(kTitle, "E Missing", "C:\\VTMISSING", "VORNE.INI");
    Open(Missing);
    ASSERT_NO_FATAL_FAILURE(ExpectDeleteRefused("nothing was deleted", false));
    EXPECT_EQ(program->WaitForDialogTitled(kDeleteCaption, 0), nullptr);
    EXPECT_EQ(ReadFileAt("C:\\VTMISSING\\KEEP.TXT"), "kept");
    EXPECT_EQ(Registered("E Missing"), "C:\\VTMISSING");
    ExpectFaces("rhd", "del");
}

// Runs a Unix command from the test, as Wine lets a Windows program do.

// A register entry names a folder no copy may be: the delete takes nothing
// there, says which folder and why, and offers to clear the entry. The
// user's files are copies of the CD's, as like them as a file can be, so
// that only the folder rule keeps them.
TEST_F(Copies, DeleteRefusesARegisterFolderNoCopyMayBe)
{
    cd.Write("CD1\\PROGRAMS\\VTALPHA\\VTSETUP.INI", "settings");
    cd.Write("CD1\\PROGRAMS\\VTALPHA\\windows\\VTX.DLL", "a library");
    struct UserFile {
        const char* path;
        const char* fromCd;
    } const userFiles[] = {
        {"C:\\windows\\VTSETUP.INI", "VTSETUP.INI"},
        {"C:\\VTSETUP.INI", "VTSETUP.INI"},
        {"C:\\windows\\VTX.DLL", "windows\\VTX.DLL"},
        {"C:\\PROGRAM.EXE", "PROGRAM.EXE"},
    };
    auto placeUserFiles = [&] {
        for (const UserFile& file : userFiles) {
            SetFileAttributesA(file.path, FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(file.path);
            CopyFileA(cd.PathOf(std::string("CD1\\PROGRAMS\\VTALPHA\\") + file.fromCd).c_str(), file.path, FALSE);
            SetFileAttributesA(file.path, FILE_ATTRIBUTE_NORMAL);
        }
    };
    struct {
        const char* folder;
        const char* reason;
    } const cases[] = {
        {"C:\\WINDOWS", "the Windows directory"},
        {"c:\\WINDOWS\\", "the Windows directory"},
        {"C:\\windows\\.", "the Windows directory"},
        {"C:\\windows.", "the Windows directory"},
        {"\\\\?\\C:\\windows", "the Windows directory"},
        {"\\\\.\\C:\\windows", "the Windows directory"},
        {"C:\\", "the root of a drive"},
        {"\\\\?\\C:\\", "the root of a drive"},
        {"C:\\VTALPHA\\..", "the root of a drive"},
        {"\\\\?\\GLOBALROOT\\Device\\X", "not a plain folder"},
        {"VTALPHA\\SUB", "not a plain folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        placeUserFiles();
        WritePrivateProfileStringA(kTitle, "A Alpha", c.folder, "VORNE.INI");
        Open(Alpha);
        ExpectFaces("rhd", "del");
        for (const char* answer : {"No", "Yes"}) {
            SCOPED_TRACE(answer);
            PressButton(Button(IDC_COPY));
            HWND box = program->WaitForDialogTitled(kDeletedCaption);
            ASSERT_NO_FATAL_FAILURE(
                ExpectSays(box, std::string("The register names \"") + c.folder + "\" as the folder"));
            ExpectSays(box, c.reason);
            ExpectSays(box, "Clear the entry");
            EXPECT_EQ(GetWindow(box, GW_OWNER), s.main);
            EXPECT_EQ(program->WaitForDialogTitled(kDeleteCaption, 0), nullptr) << "the delete was asked for";
            Answer(box, answer);
            bool cleared = std::string(answer) == "Yes";
            EXPECT_EQ(Registered("A Alpha"), cleared ? "" : c.folder);
            ExpectFaces(cleared ? "rcd" : "rhd", cleared ? "cop" : "del");
            for (const UserFile& file : userFiles) {
                std::string fromCd = cd.PathOf(std::string("CD1\\PROGRAMS\\VTALPHA\\") + file.fromCd);
                EXPECT_EQ(ReadFileAt(file.path), ReadFileAt(fromCd)) << file.path;
            }
        }
        program.reset();
    }
    for (const UserFile& file : userFiles)
        DeleteFileA(file.path);
}

// The delete reads the register when it runs: a copy deleted or moved
// elsewhere since the screen was shown is not looked for where it was.
TEST_F(Copies, DeleteReadsTheEntryWhenItRuns)
{
    Open(Alpha);
    CopyTo();
    Answer(program->WaitForDialogTitled(kCopied));
    TempFolder disk;
    std::string moved = disk.PathOf("MOVED");
    ASSERT_TRUE(MoveFileA("C:\\VTALPHA", moved.c_str()));
    WritePrivateProfileStringA(kTitle, "A Alpha", moved.c_str(), "VORNE.INI");
    WriteFileAt("C:\\VTALPHA\\PROGRAM.EXE", "the program");  // not the copy any more
    // Its Start-menu entry still points to where it was.
    Delete("A Alpha", moved,
           "\n\nThe Start-menu entry " + UsersProgramsFolder() + "\\" + kTitle +
               "\\A Alpha.lnk was kept: it no longer starts the copy.");
    EXPECT_FALSE(FileExists(moved));
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the program");

    CopyTo(disk.PathOf("AGAIN"));
    Answer(program->WaitForDialogTitled(kCopied));
    WritePrivateProfileStringA(kTitle, "A Alpha", "", "VORNE.INI");  // deleted by another window
    PressButton(Button(IDC_COPY));
    HWND box = program->WaitForDialogTitled(kDeletedCaption);
    ASSERT_NO_FATAL_FAILURE(ExpectSays(box, "no longer holds a copy of A Alpha"));
    Answer(box);
    ExpectFaces("rcd", "cop");
    EXPECT_EQ(ReadFileAt(disk.PathOf("AGAIN\\PROGRAM.EXE")), "the program");
}

// Files the user or the program changed since the copy are kept and named;
// their folder stays with them.
TEST_F(Copies, DeleteKeepsFilesChangedSinceTheCopy)
{
    Open(Alpha);
    CopyTo();
    Answer(program->WaitForDialogTitled(kCopied));
    WriteFileAt("C:\\VTALPHA\\DATA\\LEVELS.DAT", "a saved game");
    // The same size, written a minute later.
    HANDLE file = CreateFileA("C:\\VTALPHA\\PROGRAM.EXE", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    FILETIME written{};
    GetFileTime(file, nullptr, nullptr, &written);
    ULARGE_INTEGER later{{written.dwLowDateTime, written.dwHighDateTime}};
    later.QuadPart += 60ull * 10000000;
    written = {later.LowPart, later.HighPart};
    SetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);

    PressButton(Button(IDC_COPY));
    Answer(program->WaitForDialogTitled(kDeleteCaption));
    HWND report = program->WaitForDialogTitled(kDeletedCaption);
    ExpectBox(report, kDeletedCaption,
              "A Alpha Termino de borrar \n\n2 files changed since the copy, and were kept:\n"
              "DATA\\LEVELS.DAT\nPROGRAM.EXE");
    Answer(report);
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\PROGRAM.EXE"), "the program");
    EXPECT_EQ(ReadFileAt("C:\\VTALPHA\\DATA\\LEVELS.DAT"), "a saved game");
    EXPECT_EQ(Registered("A Alpha"), "");
    ExpectFaces("rcd", "cop");
}

// A folder of the copy that has become a link is neither entered nor
// emptied: the files it leads to are the user's, even where they are
// copies of the CD's. A copy does not write through one either.
TEST_F(Copies, DeleteDoesNotFollowALink)
{
    TempFolder disk;
    std::string elsewhere = disk.PathOf("ELSEWHERE");
    CreateDirectoryA(elsewhere.c_str(), nullptr);
    std::string cdLevels = cd.PathOf("CD1\\PROGRAMS\\VTALPHA\\DATA\\LEVELS.DAT");
    ASSERT_TRUE(CopyFileA(cdLevels.c_str(), (elsewhere + "\\LEVELS.DAT").c_str(), FALSE));
    SetFileAttributesA((elsewhere + "\\LEVELS.DAT").c_str(), FILE_ATTRIBUTE_NORMAL);

    Open(Alpha);
    CopyTo();
    Answer(program->WaitForDialogTitled(kCopied));
    RemoveTree("C:\\VTALPHA\\DATA");
    std::string link = UnixPath("C:\\VTALPHA") + "/DATA";
    RunUnix("/bin/ln -s \"" + UnixPath(elsewhere) + "\" \"" + link + "\"");
    ASSERT_TRUE(WaitUntil([] {
        DWORD attributes = GetFileAttributesA("C:\\VTALPHA\\DATA");
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    })) << "no link";

    Delete("A Alpha", "C:\\VTALPHA");
    EXPECT_EQ(ReadFileAt(elsewhere + "\\LEVELS.DAT"), "the levels");
    EXPECT_FALSE(FileExists("C:\\VTALPHA\\PROGRAM.EXE"));
    EXPECT_EQ(Registered("A Alpha"), "");

    // Nor does a copy write through it.
    CopyTo();
    HWND box = program->WaitForDialogTitled(kCopied);
    ASSERT_NO_FATAL_FAILURE(ExpectSays(box, "C:\\VTALPHA\\DATA\\LEVELS.DAT lies behind a link"));
    Answer(box);
    EXPECT_EQ(Registered("A Alpha"), "");
    EXPECT_FALSE(FileExists("C:\\VTALPHA\\PROGRAM.EXE"));
    EXPECT_EQ(NamesIn(elsewhere), std::vector<std::string>{"LEVELS.DAT"});
    RunUnix("/bin/rm -f \"" + link + "\"");
    ASSERT_TRUE(WaitUntil([] { return !FileExists("C:\\VTALPHA\\DATA"); }));
}

// Two copies recorded in one folder, as older versions let them be: the
// delete of one leaves what the other brought.
TEST_F(Copies, DeleteLeavesWhatAnotherCopyInTheSameFolderBrought)
{
    cd.Write("CD1\\PROGRAMS\\VTFOUR\\FOUR.DAT", "four's");
    cd.Write("CD1\\PROGRAMS\\VTFIVE\\FIVE.DAT", "five's");
    TempFolder disk;
    std::string shared = disk.PathOf("SHARED");
    Open(Five);
    CopyTo(shared);
    Answer(program->WaitForDialogTitled(kCopied));
    // Four's copy in the same folder, recorded by hand.
    ASSERT_TRUE(CopyFileA(cd.PathOf("CD1\\PROGRAMS\\VTFOUR\\FOUR.DAT").c_str(), (shared + "\\FOUR.DAT").c_str(), TRUE));
    WritePrivateProfileStringA(kTitle, "B Four", shared.c_str(), "VORNE.INI");

    PressButton(Button(IDC_COPY));
    Answer(program->WaitForDialogTitled(kDeleteCaption));
    HWND report = program->WaitForDialogTitled(kDeletedCaption);
    ExpectBox(report, kDeletedCaption,
              "F Five Termino de borrar \n\n2 files were kept, because they belong to the copy of B Four in " + shared +
                  ".");
    Answer(report);
    EXPECT_FALSE(FileExists(shared + "\\FIVE.DAT"));
    EXPECT_EQ(NamesIn(shared), (std::vector<std::string>{"DATA", "FOUR.DAT", "PROGRAM.EXE"}));
    EXPECT_EQ(ReadFileAt(shared + "\\DATA\\LEVELS.DAT"), "the levels");
    EXPECT_EQ(Registered("F Five"), "");
    EXPECT_EQ(Registered("B Four"), shared);
}

// Another CD's copy in a folder of a long name, C:\Program Files\VTGAME,
// with the short alias of C:\Program Files and a second drive letter onto
// C:\, as subst makes one: the spellings by which a folder can pass for
// another.
class FolderSpellings : public Copies {
protected:
    void SetUp() override
    {
        Copies::SetUp();
        CreateDirectoryA(kTheirs, nullptr);
        WritePrivateProfileStringA("Another CD", "Their Game", kTheirs, "VORNE.INI");
        char alias[MAX_PATH] = {};
        GetShortPathNameA("C:\\Program Files", alias, sizeof alias);
        shortName = alias;
        char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
        DWORD size = sizeof name;
        GetComputerNameA(name, &size);
        computer = name;
    }

    void TearDown() override
    {
        Copies::TearDown();
        WritePrivateProfileStringA("Another CD", nullptr, nullptr, "VORNE.INI");
        for (const char* folder : {kTheirs, "C:\\Program Files\\VTALPHA"})
            RemoveTree(folder);
    }

    static constexpr const char* kTheirs = "C:\\Program Files\\VTGAME";
    std::string shortName;  // C:\PROG~FBU, say
    std::string computer;
    DriveMapping second{"C:\\"};
};

TEST_F(FolderSpellings, TheDialogRefusesASpellingOfAFolderItRefusesAndSaysWhichFolderItNames)
{
    ASSERT_NE(shortName, "");
    ASSERT_NE(shortName, "C:\\Program Files");
    ASSERT_FALSE(second.Root().empty());
    ASSERT_FALSE(computer.empty());
    const std::string d = second.Root().substr(0, 2);  // D:, say
    std::string lowerD = d;
    lowerD[0] = static_cast<char>(lowerD[0] - 'A' + 'a');
    const std::string theirs = kTheirs;
    const std::string otherCopy = "overlaps C:\\Program Files\\VTGAME, the folder of the copy of Their Game";
    struct {
        const char* name;
        std::string destination;
        std::string says;
        std::string names;  // the folder it is, where its spelling hides it
    } const cases[] = {
        {"EightDotThreeAlias", shortName + "\\VTGAME", otherCopy + " from the CD Another CD", theirs},
        {"InsideItByItsAlias", shortName + "\\VTGAME\\SUB", otherCopy, theirs + "\\SUB"},
        // Program Files itself, which holds it, is first a folder many programs share.
        {"HoldingItByItsAlias", shortName, "is a folder that many programs share", "C:\\Program Files"},
        {"SecondDriveLetter", d + "\\Program Files\\VTGAME", otherCopy, theirs},
        {"AliasOnTheSecondDriveLetter", d + shortName.substr(2) + "\\VTGAME", otherCopy, theirs},
        {"WindowsOnTheSecondDriveLetter", d + "\\WINDOWS\\VTALPHA", "is the Windows directory or a folder in it",
         "C:\\windows\\VTALPHA"},
        {"SystemOnTheSecondDriveLetter", lowerD + "\\windows\\system32\\VTALPHA", "Windows directory",
         "C:\\windows\\system32\\VTALPHA"},
        {"RootOfTheSecondDriveLetter", d + "\\", "root of a drive", ""},
        {"StreamOfTheWindowsDirectory", "C:\\WINDOWS::$INDEX_ALLOCATION\\VTALPHA",
         "holds a colon after its drive, which names a stream of C:\\WINDOWS, not a folder", ""},
        {"StreamOfAFolder", "C:\\VTALPHA:STREAM", "names a stream of C:\\VTALPHA", ""},
        {"StreamUntouchedByTheSystem", "\\\\?\\C:\\windows::$INDEX_ALLOCATION", "names a stream of C:\\windows",
         ""},
        {"LocalhostAdminShare", "\\\\localhost\\C$\\windows\\VTALPHA", "Windows directory", "C:\\windows\\VTALPHA"},
        {"LocalhostAdminShareRoot", "\\\\LOCALHOST\\c$", "root of a drive, where", "C:\\"},
        {"LoopbackAdminShare", "\\\\127.0.0.1\\c$\\Program Files\\VTGAME", otherCopy, theirs},
        {"ComputersOwnName", "\\\\" + computer + "\\C$\\Program Files\\VTGAME\\X", otherCopy,
         theirs + "\\X"},
        {"TheWindowsDirectorysShare", "\\\\localhost\\ADMIN$\\VTALPHA", "Windows directory", "C:\\windows\\VTALPHA"},
        {"AnotherShareOfThisComputer", "\\\\localhost\\GAMES\\VTALPHA",
         "is on \\\\localhost\\GAMES, a share of this computer", ""},
    };
    Open(Alpha);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectDestinationRefused(c.destination, c.says,
                                 c.names.empty() ? std::string() : c.destination + " is the folder " + c.names + ".");
    }
    EXPECT_EQ(NamesIn(kTheirs), std::vector<std::string>{});
    for (const char* folder : {"C:\\windows\\VTALPHA", "C:\\windows\\system32\\VTALPHA", "C:\\VTALPHA"})
        EXPECT_FALSE(FileExists(folder)) << folder;
}

// A spelling of a folder no rule refuses is that folder: the copy goes
// there, the register keeps it as typed, and its delete takes it all.
TEST_F(FolderSpellings, ASpellingNoRuleRefusesIsCopiedToTheFolderItNamesAndRecordedAsTyped)
{
    ASSERT_FALSE(second.Root().empty());
    for (const std::string& destination : {shortName + "\\VTALPHA", second.Root() + "Program Files\\VTALPHA"}) {
        SCOPED_TRACE(destination);
        Open(Alpha);
        CopyTo(destination);
        HWND report = program->WaitForDialogTitled(kCopied);
        ExpectBox(report, kCopied, std::string("A Alpha") + kCopied + destination);
        Answer(report);
        EXPECT_EQ(Registered("A Alpha"), destination);
        EXPECT_EQ(ReadFileAt("C:\\Program Files\\VTALPHA\\DATA\\LEVELS.DAT"), "the levels");
        Delete("A Alpha", destination);
        EXPECT_FALSE(FileExists("C:\\Program Files\\VTALPHA"));
        EXPECT_EQ(Registered("A Alpha"), "");
        program.reset();
    }
}

// A copy that an older version recorded under another spelling of another
// CD's copy's folder: its delete leaves that copy's files, which are the
// same as its own.
TEST_F(FolderSpellings, ADeleteThroughAnotherSpellingLeavesAnotherCdsCopy)
{
    ASSERT_FALSE(second.Root().empty());
    for (const char* file : {"PROGRAM.EXE", "DATA\\LEVELS.DAT"}) {
        CreateDirectoryA((std::string(kTheirs) + "\\DATA").c_str(), nullptr);
        std::string target = std::string(kTheirs) + "\\" + file;
        std::string fromCd = cd.PathOf(std::string("CD1\\PROGRAMS\\VTALPHA\\") + file);
        ASSERT_TRUE(CopyFileA(fromCd.c_str(), target.c_str(), FALSE));
        SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    for (const std::string& spelling : {shortName + "\\VTGAME", second.Root() + "Program Files\\VTGAME"}) {
        SCOPED_TRACE(spelling);
        WritePrivateProfileStringA(kTitle, "A Alpha", spelling.c_str(), "VORNE.INI");
        Open(Alpha);
        PressButton(Button(IDC_COPY));
        Answer(program->WaitForDialogTitled(kDeleteCaption));
        HWND report = program->WaitForDialogTitled(kDeletedCaption);
        ExpectBox(report, kDeletedCaption,
                  std::string("A Alpha Termino de borrar \n\n2 files were kept, because they belong to the copy of "
                              "Their Game in ") + kTheirs + ".");
        Answer(report);
        EXPECT_EQ(ReadFileAt(std::string(kTheirs) + "\\PROGRAM.EXE"), "the program");
        EXPECT_EQ(ReadFileAt(std::string(kTheirs) + "\\DATA\\LEVELS.DAT"), "the levels");
        EXPECT_EQ(Registered("A Alpha"), "");
        program.reset();
    }
}

// A register folder that is the Windows directory by another spelling is
// refused before the delete is asked, and the box names what it is.
TEST_F(FolderSpellings, DeleteRefusesASpellingOfTheWindowsDirectoryAndNamesIt)
{
    ASSERT_FALSE(second.Root().empty());
    const std::string d = second.Root().substr(0, 2);
    struct {
        std::string folder;
        std::string says;
    } const cases[] = {
        {d + "\\WINDOWS\\VTALPHA", "is the folder C:\\windows\\VTALPHA. It is the Windows directory"},
        {"\\\\localhost\\C$\\windows", "is the folder C:\\windows. It is the Windows directory"},
        {"C:\\WINDOWS::$INDEX_ALLOCATION", "names a stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        WritePrivateProfileStringA(kTitle, "A Alpha", c.folder.c_str(), "VORNE.INI");
        Open(Alpha);
        PressButton(Button(IDC_COPY));
        HWND box = program->WaitForDialogTitled(kDeletedCaption);
        ASSERT_NO_FATAL_FAILURE(ExpectSays(box, "The register names \"" + c.folder + "\" as the folder"));
        ExpectSays(box, c.says);
        EXPECT_EQ(program->WaitForDialogTitled(kDeleteCaption, 0), nullptr) << "the delete was asked for";
        Answer(box, "No");
        EXPECT_EQ(Registered("A Alpha"), c.folder);
        program.reset();
    }
}

}  // namespace
