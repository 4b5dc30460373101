#include <gtest/gtest.h>

#include <algorithm>

#include "common/TempFolder.h"
#include "driver/Probe.h"
#include "driver/ScreenCd.h"

namespace {

const char kTitle[] = "Actions CD";

// Rows in list order. Wine reports Windows NT: winntrun marks a program
// for the running system, dosrun alone does not.
const char kCatalog[] =
    "Actions CD,CD1,8\r\n"
    "A Args,ALPHA,ALPHA.EXE -x two words,,A.TXT,,WIN32,1,yes,page.htm,,,,,winntrun,,ALPHA.EXE\r\n"
    "B Nowhere,NOWHERE,ALPHA.EXE,,A.TXT,,WIN32,1,yes,page.htm,,,,,winntrun,,ALPHA.EXE\r\n"
    "C Blank Folder,MY GAMES,GAME.EXE,,A.TXT,,WIN32,1,yes,page.htm,,,,,winntrun,,GAME.EXE\r\n"
    "D Dos Only,ALPHA,ALPHA.EXE,SETUP.EXE /q,A.TXT,,DOS,1,yes,page.htm,,dosrun,,,,,ALPHA.EXE\r\n"
    "E Text Manual,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes,page.htm,MANUAL.TXT,,,,winntrun,,ALPHA.EXE\r\n"
    "F Missing Manual,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes,page.htm,NOMANUAL.TXT,,,,winntrun,,ALPHA.EXE\r\n"
    "G Manual Program,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes,page.htm,READER.EXE,,,,winntrun,,ALPHA.EXE\r\n"
    "H Write Manual,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes,page.htm,GUIDE.WRI,,,,winntrun,,ALPHA.EXE\r\n";

enum Row { Args, Nowhere, BlankFolder, DosOnly, TextManual, MissingManual, ManualProgram, WriteManual };
const char* const kNames[] = {"A Args",      "B Nowhere",       "C Blank Folder",  "D Dos Only",
                              "E Text Manual", "F Missing Manual", "G Manual Program", "H Write Manual"};

enum Button { RunButton = 1020, InstallButton = 1000, SetupButton = 1025, ManualButton = 1019 };

// Sets the default value of a key below HKEY_CLASSES_ROOT for the test's
// life, and puts the earlier value back.
class ClassesValue {
public:
    ClassesValue(const std::string& key, const std::string& value) : m_key(key)
    {
        char old[1024] = {};
        LONG size = sizeof old;
        m_had = RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), old, &size) == ERROR_SUCCESS;
        m_old = old;
        RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(), static_cast<DWORD>(value.size()));
    }
    ~ClassesValue()
    {
        if (m_had)
            RegSetValueA(HKEY_CLASSES_ROOT, m_key.c_str(), REG_SZ, m_old.c_str(), static_cast<DWORD>(m_old.size()));
        else
            RegDeleteKeyA(HKEY_CLASSES_ROOT, m_key.c_str());
    }
    ClassesValue(const ClassesValue&) = delete;
    ClassesValue& operator=(const ClassesValue&) = delete;

private:
    std::string m_key;
    std::string m_old;
    bool m_had = false;
};

std::string WithoutTrailingBackslash(std::string path)
{
    if (!path.empty() && path.back() == '\\')
        path.pop_back();
    return path;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && lstrcmpiA(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

class Actions : public testing::Test {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        cd.Write("CD1\\DATA\\A.TXT", "The description\r\n");
        cd.Write("CD1\\PROGRAMS\\ALPHA\\MANUAL.TXT", "First line\nSecond line\r\n");
        for (const char* copy : {"CD1\\PROGRAMS\\ALPHA\\ALPHA.EXE", "CD1\\PROGRAMS\\ALPHA\\READER.EXE",
                                 "CD1\\PROGRAMS\\MY GAMES\\GAME.EXE", "CD1\\PROGRAMS\\MY.exe",
                                 "CD1\\INSTALL\\ALPHA\\SETUP.EXE", "CD1\\PROGRAMS\\ALPHA\\SETUP.EXE"})
            PlaceProbe(cd.PathOf(copy));
        for (const char* name : kNames)
            WritePrivateProfileStringA(kTitle, name, nullptr, "VORNE.INI");
    }

    void TearDown() override
    {
        program.reset();
        WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI");
    }

    static void PlaceProbe(const std::string& path)
    {
        WriteFileAt(path, "");
        ASSERT_TRUE(CopyFileA(ProbeProgramPath().c_str(), path.c_str(), FALSE)) << path;
    }

    // Starts the program and opens list position `row`.
    void Open(int row)
    {
        program = std::make_unique<ProgramDriver>(cd.Root());
        s = FindScreens(*program);
        ASSERT_NE(s.list, nullptr);
        ASSERT_TRUE(OpenProgram(*program, s, row));
    }

    void Press(Button button) { PressButton(ChildById(s.programView, button)); }

    // Everything posted to the program so far has been handled.
    void Handled() { ASSERT_TRUE(WaitUntilHandled(s.list)); }

    std::string Root() const { return WithoutTrailingBackslash(cd.Root()); }

    // The browser starts in the current directory: it must be the CD root.
    void ExpectCdRootCurrent()
    {
        size_t before = log->Runs().size();
        Press(SetupButton);
        ASSERT_TRUE(log->WaitForRuns(before + 1));
        EXPECT_EQ(log->Runs().back().cwd, Root()) << "the current directory after the action";
    }

    // The message box that is up now: its caption, text and owner (the
    // main window, or none for the compatibility warning).
    void ExpectBox(HWND box, const std::string& caption, const std::string& text, bool owned = true)
    {
        ExpectMessageBox(box, caption, text, owned ? s.main : nullptr);
    }

    CdFixture cd;
    std::unique_ptr<ProbeLog> log = std::make_unique<ProbeLog>(cd.Root());
    // Setup opens every page in the probe.
    ClassesValue htm{".htm", "VorneTest.Page"};
    ClassesValue open{"VorneTest.Page\\shell\\open\\command", "\"" + ProbeProgramPath() + "\" \"%1\""};
    std::unique_ptr<ProgramDriver> program;
    Screens s;
};

TEST_F(Actions, RunStartsTheProgramInItsCdFolderWithItsArguments)
{
    Open(Args);
    Press(RunButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    ProbeRun run = log->Runs()[0];
    EXPECT_EQ(run.exe, cd.PathOf("CD1\\PROGRAMS\\ALPHA\\ALPHA.EXE"));
    EXPECT_EQ(run.cwd, cd.PathOf("CD1\\PROGRAMS\\ALPHA"));
    EXPECT_EQ(run.args, (std::vector<std::string>{"-x", "two", "words"}));
    ExpectCdRootCurrent();
}

TEST_F(Actions, RunOfAMissingCdFolderStartsAndShowsNothing)
{
    Open(Nowhere);
    Press(RunButton);
    Handled();
    EXPECT_EQ(program->TopLevelWindows().size(), 1u);
    EXPECT_EQ(ProcessesNamed("ALPHA.EXE"), 0);
    EXPECT_TRUE(log->Runs().empty());
    ExpectCdRootCurrent();
}

TEST_F(Actions, RunInAFolderWithABlankStartsThatProgramAndNoOther)
{
    Open(BlankFolder);
    Press(RunButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    Handled();
    EXPECT_EQ(ProcessesNamed("MY.exe"), 0) << "the decoy started";
    std::vector<ProbeRun> runs = log->Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].exe, cd.PathOf("CD1\\PROGRAMS\\MY GAMES\\GAME.EXE"));
    EXPECT_EQ(runs[0].cwd, cd.PathOf("CD1\\PROGRAMS\\MY GAMES"));
}

TEST_F(Actions, ProgramNotMarkedForTheSystemRunsOnlyAfterItsWarning)
{
    Open(DosOnly);
    // Cancel: nothing starts.
    Press(RunButton);
    HWND box = program->WaitForDialog();
    ExpectBox(box, "Ejecutable bajo DOS", "Este programa puede tener problemas bajo Windows continuar?", false);
    ASSERT_NE(FindButton(box, "Cancel"), nullptr);
    PressButton(FindButton(box, "Cancel"));
    ASSERT_TRUE(program->WaitForNoDialog());
    Handled();
    EXPECT_TRUE(log->Runs().empty());
    EXPECT_EQ(ProcessesNamed("ALPHA.EXE"), 0);

    // OK: it starts.
    Press(RunButton);
    box = program->WaitForDialog();
    ASSERT_NE(box, nullptr);
    PressButton(FindButton(box, "OK"));
    ASSERT_TRUE(log->WaitForRuns(1));
    EXPECT_EQ(log->Runs()[0].exe, cd.PathOf("CD1\\PROGRAMS\\ALPHA\\ALPHA.EXE"));
    ExpectCdRootCurrent();
}

TEST_F(Actions, TheWarningComesBeforeTheHardDiskCopyIsLookedFor)
{
    TempFolder empty;
    WritePrivateProfileStringA(kTitle, "D Dos Only", WithoutTrailingBackslash(empty.Path()).c_str(), "VORNE.INI");
    Open(DosOnly);
    Press(RunButton);
    HWND box = program->WaitForDialog();
    ExpectBox(box, "Ejecutable bajo DOS", "Este programa puede tener problemas bajo Windows continuar?", false);
    PressButton(FindButton(box, "OK"));
    box = program->WaitForDialogTitled("No se pudo encontrar el archivo ");
    ExpectBox(box, "No se pudo encontrar el archivo ", "Error: No se pudo ejecutar el programa a partir del disco");
    PressButton(FindButton(box, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
    EXPECT_TRUE(log->Runs().empty());
}

TEST_F(Actions, RunStartsTheHardDiskCopyInItsFolderWithItsArguments)
{
    TempFolder copy;
    PlaceProbe(copy.PathOf("ALPHA.EXE"));
    std::string folder = WithoutTrailingBackslash(copy.Path());
    WritePrivateProfileStringA(kTitle, "A Args", folder.c_str(), "VORNE.INI");
    Open(Args);
    Press(RunButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    ProbeRun run = log->Runs()[0];
    EXPECT_EQ(run.exe, copy.PathOf("ALPHA.EXE"));
    EXPECT_EQ(run.cwd, folder);
    EXPECT_EQ(run.args, (std::vector<std::string>{"-x", "two", "words"}));
    ExpectCdRootCurrent();
}

TEST_F(Actions, MissingHardDiskCopyIsReportedAndStartsNothing)
{
    TempFolder empty;
    WritePrivateProfileStringA(kTitle, "A Args", WithoutTrailingBackslash(empty.Path()).c_str(), "VORNE.INI");
    Open(Args);
    Press(RunButton);
    HWND box = program->WaitForDialog();
    ExpectBox(box, "No se pudo encontrar el archivo ", "Error: No se pudo ejecutar el programa a partir del disco");
    PressButton(FindButton(box, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
    Handled();
    EXPECT_TRUE(log->Runs().empty());
    ExpectCdRootCurrent();
}

TEST_F(Actions, SetupOpensThePageInTheRegisteredBrowser)
{
    Open(Args);
    Press(SetupButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    ProbeRun run = log->Runs()[0];
    EXPECT_TRUE(EndsWith(run.exe, "\\probe.exe")) << run.exe;
    EXPECT_EQ(run.args, std::vector<std::string>{"page.htm"});
    EXPECT_EQ(run.cwd, Root());
}

TEST_F(Actions, SetupKeepsAPageWithQuotesOneArgument)
{
    const std::string page = "a\" \"b.htm";
    cd.Write("INSTALL.DAT", "Actions CD,CD1,1\r\nA Args,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes," + page +
                                ",,,,,winntrun,,ALPHA.EXE\r\n");
    Open(0);
    Press(SetupButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    EXPECT_EQ(log->Runs()[0].args, std::vector<std::string>{page});
}

TEST_F(Actions, SetupWithoutABrowserSaysSo)
{
    ClassesValue noCommand{".htm", "VorneTest.NoSuchClass"};
    Open(Args);
    Press(SetupButton);
    HWND box = program->WaitForDialog();
    ExpectBox(box, "Browser Launch", "You need to have a browser installed on your system to view this web page.");
    PressButton(FindButton(box, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
    EXPECT_TRUE(log->Runs().empty());
}

// While the program waits for the browser it answers messages sent to it,
// but handles none that were posted: the list box's horizontal extent
// (nothing shows of it) tells whether a posted one has been handled.
class PostedMark {
public:
    explicit PostedMark(HWND list) : m_list(list)
    {
        m_mark = static_cast<WPARAM>(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0)) + 77;
        PostMessageA(list, LB_SETHORIZONTALEXTENT, m_mark, 0);
    }
    bool Handled() const { return static_cast<WPARAM>(SendMessageA(m_list, LB_GETHORIZONTALEXTENT, 0, 0)) == m_mark; }

private:
    HWND m_list;
    WPARAM m_mark;
};

TEST_F(Actions, SetupWaitsUntilTheBrowserIsIdle)
{
    log->CloseGate();  // before the start: the program passes its environment on
    Open(Args);
    Press(SetupButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    // The browser has started and is busy: the program waits for it.
    PostedMark mark(s.list);
    EXPECT_FALSE(mark.Handled());
    EXPECT_FALSE(mark.Handled());
    log->OpenGate();
    EXPECT_TRUE(WaitUntil([&] { return mark.Handled(); }, 20000));
}

TEST_F(Actions, BrowserThatNeverGetsIdleReleasesTheProgramInTime)
{
    log->CloseGate();
    Open(Args);
    Press(SetupButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    PostedMark mark(s.list);
    EXPECT_FALSE(mark.Handled());
    // The gate stays closed: the program goes on after its bounded wait.
    EXPECT_TRUE(WaitUntil([&] { return mark.Handled(); }, 60000));
    EXPECT_EQ(ProcessesNamed("probe.exe"), 1) << "the browser keeps running";
    // It would end when its gate opens with the test's end; under load that
    // can take long enough to hold the test's output open.
    EndProcessesNamed("probe.exe");
}

TEST_F(Actions, InstallRunsFromTheInstallFolderWithoutQuestionOrRegisterEntry)
{
    Open(DosOnly);
    Press(InstallButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    Handled();
    EXPECT_EQ(program->TopLevelWindows().size(), 1u) << "Install asked a question";
    ProbeRun run = log->Runs()[0];
    EXPECT_EQ(run.exe, cd.PathOf("CD1\\INSTALL\\ALPHA\\SETUP.EXE"));
    EXPECT_EQ(run.cwd, cd.PathOf("CD1\\INSTALL\\ALPHA"));
    EXPECT_EQ(run.args, std::vector<std::string>{"/q"});
    char value[64] = "unchanged";
    GetPrivateProfileStringA(kTitle, "D Dos Only", "", value, sizeof value, "VORNE.INI");
    EXPECT_STREQ(value, "");
    ExpectCdRootCurrent();
}

// The manual dialog that is up now, and its text.
std::string ManualText(HWND dialog) { return WindowText(GetDlgItem(dialog, 1023)); }

TEST_F(Actions, TextManualShowsItsLinesInADialogCentredOnTheWindow)
{
    Open(TextManual);
    Press(ManualButton);
    HWND dialog = program->WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), "Program Manual");
    EXPECT_EQ(ManualText(dialog), "First line\r\nSecond line\r\n");
    RECT main{}, box{};
    GetWindowRect(s.main, &main);
    GetWindowRect(dialog, &box);
    EXPECT_LE(std::abs((main.left + main.right) - (box.left + box.right)), 1);
    EXPECT_LE(std::abs((main.top + main.bottom) - (box.top + box.bottom)), 1);
    PressButton(FindButton(dialog, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
    EXPECT_EQ(WindowText(s.description), "The description\r\n");
    ExpectCdRootCurrent();
}

TEST_F(Actions, MissingTextManualIsReportedThenShownEmpty)
{
    Open(MissingManual);
    Press(ManualButton);
    HWND box = program->WaitForDialog();
    ExpectBox(box, "Error Loading Manual", cd.PathOf("CD1\\PROGRAMS\\ALPHA\\NOMANUAL.TXT"));
    PressButton(FindButton(box, "OK"));
    HWND dialog = program->WaitForDialogTitled("Program Manual");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ManualText(dialog), "");
    PressButton(FindButton(dialog, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
    EXPECT_EQ(WindowText(s.description), "The description\r\n");
}

TEST_F(Actions, ManualProgramRunsInTheCdRoot)
{
    Open(ManualProgram);
    Press(ManualButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    ProbeRun run = log->Runs()[0];
    EXPECT_EQ(run.exe, cd.PathOf("CD1\\PROGRAMS\\ALPHA\\READER.EXE"));
    EXPECT_EQ(run.cwd, Root());
    ExpectCdRootCurrent();
}

TEST_F(Actions, DocumentManualOpensInWrite)
{
    cd.Write("CD1\\PROGRAMS\\ALPHA\\GUIDE.WRI", "{\\rtf1 The guide}");
    Open(WriteManual);
    Press(ManualButton);
    // Write hands the document on to WordPad.
    EXPECT_TRUE(WaitUntil([] { return ProcessesNamed("wordpad.exe") > 0; }));
    // Nothing of Write may outlive the test, or it would hold the test's output.
    EndProcessesNamed("write.exe");
    EndProcessesNamed("wordpad.exe");
    EXPECT_TRUE(log->Runs().empty());
    ExpectCdRootCurrent();
}

}  // namespace
