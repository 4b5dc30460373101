// A copy's entry in the user's Start menu: made by a copy with the box
// ticked, read back through the shell's link object, taken back with the
// copy, and removed by Delete only while it still starts the copy.
#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "driver/ScreenCd.h"
#include "driver/Shortcuts.h"
#include "resources/resource.h"

namespace {

const char kTitle[] = "Start CD";
// The second title and name hold what no file name can.
const char kOddTitle[] = "Games: Best/Worst?";
const char kCatalog[] =
    "Start CD,CD1,3\r\n"
    "A Chess Tutor,VTSTART,CHESS GAME.EXE -easy /x,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,ACHESS.EXE\r\n"
    "B Outside,VTOUTSIDE,..\\OTHER\\B.EXE,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,BOUT.EXE\r\n"
    "C Plain,VTPLAIN,C.EXE,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,CPLAIN.EXE\r\n";
const char kOddCatalog[] =
    "Games: Best/Worst?,CD1,1\r\n"
    "CON,VTSTART,CHESS GAME.EXE -easy /x,,A.TXT,,WIN32,10,yes,,,,,,winntrun,,ACHESS.EXE\r\n";
const char* const kNames[] = {"A Chess Tutor", "B Outside", "C Plain", "CON"};

const char kCopyDialog[] = "Copy program to hard disk";
const char kCopied[] = "Copiar en el disco duro ";
const char kDeleteCaption[] = "Delete Game";
const char kDeletedCaption[] = " Borrar a partir del disco duro ";

class StartMenu : public testing::Test, protected ProgramScreenRun {
protected:
    void SetUp() override
    {
        programs = UsersProgramsFolder();
        ASSERT_FALSE(programs.empty());
        CleanUp();
    }
    void TearDown() override
    {
        program.reset();
        CleanUp();
    }
    void CleanUp()
    {
        for (const char* title : {kTitle, kOddTitle})
            for (const char* name : kNames)
                WritePrivateProfileStringA(title, name, nullptr, "VORNE.INI");
        for (const char* folder : {"C:\\VTSTART", "C:\\VTOUTSIDE", "C:\\VTPLAIN"})
            RemoveTree(folder);
        for (const char* folder : {kTitle, "Games_ Best_Worst_"})
            RemoveStartMenuFolder(folder);
    }

    void Start(const char* catalog, int row)
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", catalog);
        cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
        for (const char* folder : {"VTSTART", "VTOUTSIDE", "VTPLAIN"}) {
            std::string base = std::string("CD1\\PROGRAMS\\") + folder + "\\";
            cd.Write(base + "CHESS GAME.EXE", "the program");
            cd.Write(base + "C.EXE", "the program");
            cd.Write(base + "DATA\\LEVELS.DAT", "the levels");
        }
        Open(cd.Root(), row);
    }

    // Presses Copy, leaves the box ticked or clears it, presses OK and
    // answers the report, which says `report`.
    void CopyExpecting(bool ticked, const std::string& report)
    {
        PressButton(Button(IDC_COPY));
        HWND dialog = program->WaitForDialogTitled(kCopyDialog);
        ASSERT_NE(dialog, nullptr);
        HWND box = GetDlgItem(dialog, IDC_ADD_TO_START_MENU);
        EXPECT_EQ(WindowText(box), "&Add to the Start menu");
        EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED) << "not ticked to begin with";
        if (!ticked)
            SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
        Answer(dialog);
        HWND done = program->WaitForDialogTitled(kCopied);
        ExpectMessageBox(done, kCopied, report, s.main);
        Answer(done);
    }

    void DeleteExpecting(const std::string& report)
    {
        PressButton(Button(IDC_COPY));
        Answer(program->WaitForDialogTitled(kDeleteCaption));
        HWND done = program->WaitForDialogTitled(kDeletedCaption);
        ExpectMessageBox(done, kDeletedCaption, report, s.main);
        Answer(done);
    }

    std::string Entry(const std::string& folder, const std::string& name) const
    {
        return programs + "\\" + folder + "\\" + name + ".lnk";
    }

    std::string programs;
    CdFixture cd;
};

// Ticked, the copy's entry starts its program file with the catalog's
// arguments in the copy's folder, in a folder of the CD's title, and Delete
// takes both away; cleared, there is none.
TEST_F(StartMenu, ACopyWithTheBoxTickedHasAnEntryThatDeleteRemoves)
{
    struct {
        bool ticked;
    } const cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticked ? "ticked" : "cleared");
        Start(kCatalog, 0);
        std::string entry = Entry(kTitle, "A Chess Tutor");
        CopyExpecting(c.ticked, std::string("A Chess Tutor") + kCopied + "C:\\VTSTART");
        ShortcutFile shortcut = ReadShortcutFile(entry);
        EXPECT_EQ(shortcut.read, c.ticked);
        if (c.ticked) {
            EXPECT_EQ(shortcut.path, "C:\\VTSTART\\CHESS GAME.EXE");
            EXPECT_EQ(shortcut.arguments, "-easy /x");
            EXPECT_EQ(shortcut.folder, "C:\\VTSTART");
        } else {
            EXPECT_FALSE(FileExists(programs + "\\" + kTitle));
        }
        DeleteExpecting("A Chess Tutor Termino de borrar ");
        EXPECT_FALSE(FileExists(entry));
        EXPECT_FALSE(FileExists(programs + "\\" + kTitle)) << "the CD's folder stayed, empty";
        program.reset();
        CleanUp();
    }
}

// An entry the user pointed elsewhere stays through the delete, which says so.
TEST_F(StartMenu, DeleteKeepsAnEntryTheUserChanged)
{
    Start(kCatalog, 2);
    CopyExpecting(true, std::string("C Plain") + kCopied + "C:\\VTPLAIN");
    std::string entry = Entry(kTitle, "C Plain");
    ASSERT_TRUE(ReadShortcutFile(entry).read);
    ASSERT_TRUE(WriteShortcutFile(entry, "C:\\windows\\notepad.exe", "C:\\windows"));
    DeleteExpecting(std::string("C Plain Termino de borrar \n\nThe Start-menu entry ") + entry +
                                       " was kept: it no longer starts the copy.");
    EXPECT_EQ(ReadShortcutFile(entry).path, "C:\\windows\\notepad.exe");
    EXPECT_FALSE(FileExists("C:\\VTPLAIN"));
}

// Where no entry can be made the copy still succeeds, and says why.
TEST_F(StartMenu, ACopyWithoutAnEntrySaysWhy)
{
    struct {
        int row;
        const char* name;
        const char* folder;
        bool usersEntry;  // the user has an entry of that name, to another program
        std::string why;
    } const cases[] = {
        {1, "B Outside", "C:\\VTOUTSIDE", false,
         "the catalog names no program file inside the program's folder (\"..\\OTHER\\B.EXE\")."},
        {2, "C Plain", "C:\\VTPLAIN", true,
         Entry(kTitle, "C Plain") + " is there already and starts another program, so it was left as it is."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string entry = Entry(kTitle, c.name);
        if (c.usersEntry) {
            CreateDirectoryA((programs + "\\" + kTitle).c_str(), nullptr);
            ASSERT_TRUE(WriteShortcutFile(entry, "C:\\windows\\notepad.exe", "C:\\windows"));
        }
        Start(kCatalog, c.row);
        CopyExpecting(true, std::string(c.name) + kCopied + c.folder + "\n\nNo Start-menu entry was made: " + c.why);
        EXPECT_EQ(ReadShortcutFile(entry).path, c.usersEntry ? "C:\\windows\\notepad.exe" : "");
        EXPECT_TRUE(FileExists(std::string(c.folder) + "\\DATA\\LEVELS.DAT")) << "no copy";
        program.reset();
        CleanUp();
    }
}

// A title and a name that cannot be file names are written by the rule, and
// the delete finds the entry by it again.
TEST_F(StartMenu, ATitleAndNameThatAreNoFileNamesAreMadeIntoOnes)
{
    Start(kOddCatalog, 0);
    std::string entry = Entry("Games_ Best_Worst_", "_CON");
    CopyExpecting(true, std::string("CON") + kCopied + "C:\\VTSTART");
    ShortcutFile shortcut = ReadShortcutFile(entry);
    ASSERT_TRUE(shortcut.read) << entry;
    EXPECT_EQ(shortcut.path, "C:\\VTSTART\\CHESS GAME.EXE");
    DeleteExpecting("CON Termino de borrar ");
    EXPECT_FALSE(FileExists(entry));
    EXPECT_FALSE(FileExists(programs + "\\Games_ Best_Worst_"));
}

}  // namespace
