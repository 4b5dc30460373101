#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "common/TempFolder.h"
#include "driver/Probe.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

const char kTitle[] = "Actions CD";

// Rows in list order. Wine reports Windows NT: winntrun marks a program
// for the running system, dosrun alone does not.
const char kCatalog[] =
    "Actions CD,CD1,11\r\n"
    "A Args,ALPHA,ALPHA.EXE -x two words,,A.TXT,,WIN32,1,yes,page.htm,,,,,winntrun,,ALPHA.EXE\r\n"
    "B Nowhere,NOWHERE,ALPHA.EXE,SETUP.EXE,A.TXT,,WIN32,1,yes,page.htm,READER.EXE,,,,winntrun,,ALPHA.EXE\r\n"
    "C Blank Folder,MY GAMES,GAME.EXE,,A.TXT,,WIN32,1,yes,page.htm,,,,,winntrun,,GAME.EXE\r\n"
    "D Dos Only,ALPHA,ALPHA.EXE,SETUP.EXE /q,A.TXT,,DOS,1,yes,page.htm,,dosrun,,,,,ALPHA.EXE\r\n"
    "E Text Manual,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes,page.htm,MANUAL.TXT,,,,winntrun,,ALPHA.EXE\r\n"
    "F Missing Manual,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes,page.htm,NOMANUAL.TXT,,,,winntrun,,ALPHA.EXE\r\n"
    "G Manual Program,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes,page.htm,READER.EXE,,,,winntrun,,ALPHA.EXE\r\n"
    "H Write Manual,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes,page.htm,GUIDE.WRI,,,,winntrun,,ALPHA.EXE\r\n"
    "I Blank Files,MY GAMES,MY GAME.EXE -x,MY SETUP.EXE /q,A.TXT,,WIN32,1,yes,page.htm,MY READER.EXE,,,,winntrun,,"
    "MY GAME.EXE\r\n"
    "J Missing Files,ALPHA,GONE.EXE,NOSETUP.EXE /q,A.TXT,,WIN32,1,yes,page.htm,NOREADER.EXE,,,,winntrun,,GONE.EXE\r\n"
    "K Leaving,ALPHA,..\\QNOTES\\QNOTES.EXE -x,,A.TXT,,WIN32,1,yes,page.htm,,,,,winntrun,,QNOTES.EXE\r\n";

enum Row {
    Args, Nowhere, BlankFolder, DosOnly, TextManual, MissingManual, ManualProgram, WriteManual, BlankFiles, MissingFiles,
    Leaving
};
const char* const kNames[] = {"A Args",           "B Nowhere",       "C Blank Folder", "D Dos Only",
                              "E Text Manual",    "F Missing Manual", "G Manual Program", "H Write Manual",
                              "I Blank Files",    "J Missing Files",  "K Leaving"};

enum Button { RunButton = IDC_RUN, InstallButton = IDC_INSTALL, SetupButton = IDC_SETUP, ManualButton = IDC_MANUAL };

// Sets the default value of a key below HKEY_CLASSES_ROOT for the test's
// life, as a REG_SZ or a REG_EXPAND_SZ, and puts the earlier value back.
class ClassesValue {
public:
    ClassesValue(const std::string& key, const std::string& value, DWORD type = REG_SZ) : m_key(key)
    {
        char old[1024] = {};
        LONG size = sizeof old;
        m_had = RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), old, &size) == ERROR_SUCCESS;
        m_old = old;
        HKEY handle = nullptr;
        if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                            nullptr) == ERROR_SUCCESS) {
            RegSetValueExA(handle, nullptr, 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>(value.size() + 1));
            RegCloseKey(handle);
        }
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

// Write is gone for the test's life, as on Windows 11: write.exe is moved
// aside from the system and the Windows folder, where it is, and back.
class WriteMissing {
public:
    WriteMissing()
    {
        char system[MAX_PATH] = {};
        char windows[MAX_PATH] = {};
        GetSystemDirectoryA(system, MAX_PATH);
        GetWindowsDirectoryA(windows, MAX_PATH);
        for (const char* folder : {system, windows}) {
            std::string path = std::string(folder) + "\\write.exe";
            if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
                MoveFileExA(path.c_str(), Aside(path).c_str(), MOVEFILE_REPLACE_EXISTING))
                m_moved.push_back(path);
        }
    }
    ~WriteMissing()
    {
        for (const std::string& path : m_moved)
            MoveFileExA(Aside(path).c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    WriteMissing(const WriteMissing&) = delete;
    WriteMissing& operator=(const WriteMissing&) = delete;

    // Whether a program that starts "WRITE" finds none.
    static bool Gone()
    {
        char found[MAX_PATH] = {};
        return SearchPathA(nullptr, "write", ".exe", MAX_PATH, found, nullptr) == 0;
    }

private:
    static std::string Aside(const std::string& path) { return path + ".vorne-test"; }

    std::vector<std::string> m_moved;
};

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && lstrcmpiA(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

// A program of the actions starts with a shown window.
void ExpectShownWindow(const ProbeRun& run)
{
    EXPECT_TRUE(run.startFlags & STARTF_USESHOWWINDOW) << "flags " << run.startFlags;
    EXPECT_EQ(run.showWindow, SW_SHOW);
}

class Actions : public testing::Test {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        cd.Write("CD1\\DATA\\A.TXT", "The description\r\n");
        cd.Write("CD1\\PROGRAMS\\ALPHA\\MANUAL.TXT", "First line\nSecond line\r\n");
        for (const char* copy :
             {"CD1\\PROGRAMS\\ALPHA\\ALPHA.EXE", "CD1\\PROGRAMS\\ALPHA\\READER.EXE", "CD1\\PROGRAMS\\MY GAMES\\GAME.EXE",
              "CD1\\PROGRAMS\\MY.exe", "CD1\\INSTALL\\ALPHA\\SETUP.EXE", "CD1\\PROGRAMS\\ALPHA\\SETUP.EXE",
              "CD1\\PROGRAMS\\MY GAMES\\MY GAME.EXE", "CD1\\PROGRAMS\\MY GAMES\\MY READER.EXE",
              "CD1\\INSTALL\\MY GAMES\\MY SETUP.EXE", "CD1\\INSTALL\\MY.exe"})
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

    // The browser starts in the CD root, also after another action.
    void ExpectBrowserInCdRoot()
    {
        size_t before = log->Runs().size();
        Press(SetupButton);
        ASSERT_TRUE(log->WaitForRuns(before + 1));
        EXPECT_EQ(log->Runs().back().cwd, Root()) << "the browser's folder after the action";
    }

    // The message box that is up now: its caption, its text, and the main
    // window as its owner.
    void ExpectBox(HWND box, const std::string& caption, const std::string& text)
    {
        ExpectMessageBox(box, caption, text, s.main);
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
    ExpectShownWindow(run);
    ExpectBrowserInCdRoot();
}

// A program, setup or manual program that cannot be started says so, in a
// box of the program screen that names the file and gives the system's
// reason; nothing starts, and the CD root is current again.
TEST_F(Actions, AStartThatFailsNamesTheFileAndTheSystemsReason)
{
    const struct {
        const char* name;
        Row row;
        Button button;
        const char* caption;
        const char* file;
        std::vector<DWORD> errors;  // the system's reasons that fit
        const char* browser = nullptr;  // the registered browser, below the CD root
        // Without Write, as on Windows 11, and with this program, below the
        // CD root, registered for .wri documents; none when null.
        bool withoutWrite = false;
        const char* documentProgram = nullptr;
    } cases[] = {
        {"MissingProgram", MissingFiles, RunButton, "Run", "CD1\\PROGRAMS\\ALPHA\\GONE.EXE", {ERROR_FILE_NOT_FOUND}},
        {"MissingSetup", MissingFiles, InstallButton, "Install", "CD1\\INSTALL\\ALPHA\\NOSETUP.EXE",
         {ERROR_FILE_NOT_FOUND}},
        {"MissingManualProgram", MissingFiles, ManualButton, "Manual", "CD1\\PROGRAMS\\ALPHA\\NOREADER.EXE",
         {ERROR_FILE_NOT_FOUND}},
        {"MissingProgramFolder", Nowhere, RunButton, "Run", "CD1\\PROGRAMS\\NOWHERE\\ALPHA.EXE",
         {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND}},
        {"MissingSetupFolder", Nowhere, InstallButton, "Install", "CD1\\INSTALL\\NOWHERE\\SETUP.EXE",
         {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND}},
        {"MissingBrowser", Args, SetupButton, "Setup", "NOBROWSER.EXE", {ERROR_FILE_NOT_FOUND}, "NOBROWSER.EXE"},
        {"DocumentWithoutWriteOrItsProgram", WriteManual, ManualButton, "Manual", "CD1\\PROGRAMS\\ALPHA\\GUIDE.WRI",
         {ERROR_NO_ASSOCIATION}, nullptr, true},
        {"DocumentWithoutWriteAndAMissingProgram", WriteManual, ManualButton, "Manual", "NOPAD.EXE",
         {ERROR_FILE_NOT_FOUND}, nullptr, true, "NOPAD.EXE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ClassesValue> browser;
        if (c.browser)
            browser.emplace("VorneTest.Page\\shell\\open\\command", "\"" + cd.PathOf(c.browser) + "\" \"%1\"");
        std::optional<WriteMissing> writeMissing;
        std::optional<ClassesValue> wri, wriOpen;
        if (c.withoutWrite) {
            writeMissing.emplace();
            ASSERT_TRUE(WriteMissing::Gone());
            wri.emplace(".wri", c.documentProgram ? "VorneTest.Document" : "VorneTest.NoSuchClass");
            if (c.documentProgram)
                wriOpen.emplace("VorneTest.Document\\shell\\open\\command",
                                "\"" + cd.PathOf(c.documentProgram) + "\" \"%1\"");
        }
        Open(c.row);
        size_t before = log->Runs().size();
        Press(c.button);
        HWND box = program->WaitForDialogTitled(c.caption);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(GetWindow(box, GW_OWNER), s.main);
        std::vector<std::string> texts = StaticTexts(box);
        ASSERT_EQ(texts.size(), 1u);
        std::vector<std::string> fitting;
        for (DWORD error : c.errors) {
            std::string reason = SystemReason(error);
            ASSERT_FALSE(reason.empty());
            fitting.push_back(cd.PathOf(c.file) + " could not be started: " + reason +
                              (reason.back() == '.' ? "" : "."));
        }
        EXPECT_NE(std::find(fitting.begin(), fitting.end(), texts[0]), fitting.end()) << texts[0];
        EXPECT_EQ(texts[0].find(".."), std::string::npos) << texts[0];
        PressButton(FindButton(box, "OK"));
        ASSERT_TRUE(program->WaitForNoDialog());
        Handled();
        EXPECT_EQ(log->Runs().size(), before) << "something started";
        browser.reset();
        wriOpen.reset();
        wri.reset();
        writeMissing.reset();
        ExpectBrowserInCdRoot();
        program.reset();
    }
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

// A program, setup or manual program whose name has a blank is found as the
// system finds an unquoted path, "MY.EXE" before "MY GAME.EXE", but only in
// its own folder: the decoy MY.EXE beside that folder is never started.
TEST_F(Actions, AFileNameWithABlankStartsThatFileInItsFolderAndNoOther)
{
    const struct {
        const char* name;
        Button button;
        const char* exe;
        const char* cwd;  // empty: the CD root
        std::vector<std::string> args;
    } cases[] = {
        {"Run", RunButton, "CD1\\PROGRAMS\\MY GAMES\\MY GAME.EXE", "CD1\\PROGRAMS\\MY GAMES", {"-x"}},
        {"Install", InstallButton, "CD1\\INSTALL\\MY GAMES\\MY SETUP.EXE", "CD1\\INSTALL\\MY GAMES", {"/q"}},
        {"Manual", ManualButton, "CD1\\PROGRAMS\\MY GAMES\\MY READER.EXE", "", {}},
    };
    Open(BlankFiles);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = log->Runs().size();
        Press(c.button);
        ASSERT_TRUE(log->WaitForRuns(before + 1));
        Handled();
        EXPECT_EQ(program->TopLevelWindows().size(), 1u) << "a box came up";
        std::vector<ProbeRun> runs = log->Runs();
        ASSERT_EQ(runs.size(), before + 1) << "another program started too";
        EXPECT_EQ(runs.back().exe, cd.PathOf(c.exe));
        EXPECT_EQ(runs.back().cwd, *c.cwd ? cd.PathOf(c.cwd) : Root());
        EXPECT_EQ(runs.back().args, c.args);
        ExpectShownWindow(runs.back());
        EXPECT_EQ(ProcessesNamed("MY.exe"), 0) << "the decoy started";
    }
    for (const ProbeRun& run : log->Runs())
        EXPECT_FALSE(EndsWith(run.exe, "\\MY.exe")) << run.exe;
    ExpectBrowserInCdRoot();
}

TEST_F(Actions, ProgramNotMarkedForTheSystemRunsOnlyAfterItsWarning)
{
    Open(DosOnly);
    // Cancel: nothing starts.
    Press(RunButton);
    HWND box = program->WaitForDialog();
    ExpectBox(box, "Ejecutable bajo DOS", "Este programa puede tener problemas bajo Windows continuar?");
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
    ExpectBrowserInCdRoot();
}

// While the warning is up the main window takes no input, as under every
// other box: a close that arrives then waits for the answer, and the
// program ends cleanly after it.
TEST_F(Actions, CloseDuringTheCompatibilityWarningWaitsForTheAnswer)
{
    Open(DosOnly);
    Press(RunButton);
    HWND box = program->WaitForDialog();
    ExpectBox(box, "Ejecutable bajo DOS", "Este programa puede tener problemas bajo Windows continuar?");
    EXPECT_FALSE(IsWindowEnabled(s.main)) << "the main window takes input under the warning";

    PostMessageA(s.main, WM_CLOSE, 0, 0);
    Handled();
    EXPECT_FALSE(program->HasExited());
    EXPECT_TRUE(IsWindow(box));
    EXPECT_TRUE(IsWindowVisible(s.programView));

    PressButton(FindButton(box, "Cancel"));
    ASSERT_TRUE(program->WaitForNoDialog());
    Handled();
    EXPECT_TRUE(IsWindowEnabled(s.main));
    EXPECT_TRUE(log->Runs().empty());
    EXPECT_FALSE(program->HasExited());
    PostMessageA(s.main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program->WaitForExit(), 0);
}

TEST_F(Actions, TheWarningComesBeforeTheHardDiskCopyIsLookedFor)
{
    TempFolder empty;
    WritePrivateProfileStringA(kTitle, "D Dos Only", WithoutTrailingBackslash(empty.Path()).c_str(), "VORNE.INI");
    Open(DosOnly);
    Press(RunButton);
    HWND box = program->WaitForDialog();
    ExpectBox(box, "Ejecutable bajo DOS", "Este programa puede tener problemas bajo Windows continuar?");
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
    ExpectShownWindow(run);
    ExpectBrowserInCdRoot();
}

// The copy holds only the program's folder: a program field that leads
// out of it would start whatever the user's disk has there.
TEST_F(Actions, RunFromACopyRefusesAProgramFieldOutsideTheFolder)
{
    TempFolder disk;
    PlaceProbe(disk.PathOf("COPY\\QNOTES.EXE"));
    PlaceProbe(disk.PathOf("QNOTES\\QNOTES.EXE"));
    std::string folder = disk.PathOf("COPY");
    WritePrivateProfileStringA(kTitle, "K Leaving", folder.c_str(), "VORNE.INI");
    Open(Leaving);
    Press(RunButton);
    HWND box = program->WaitForDialogTitled("Run");
    ASSERT_NE(box, nullptr);
    ExpectBox(box, "Run",
              "The catalog names the program file \"..\\QNOTES\\QNOTES.EXE\", which lies outside the program's "
              "folder. The copy in " + folder + " holds only that folder, so nothing was started.");
    PressButton(FindButton(box, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
    Handled();
    EXPECT_TRUE(log->Runs().empty());
    ExpectBrowserInCdRoot();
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
    ExpectBrowserInCdRoot();
}

TEST_F(Actions, SetupOpensThePageInTheRegisteredBrowser)
{
    Open(Args);
    Press(SetupButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    ProbeRun run = log->Runs()[0];
    EXPECT_TRUE(EndsWith(run.exe, "\\probe.exe")) << run.exe;
    EXPECT_EQ(run.args, std::vector<std::string>{Root() + "\\page.htm"});
    EXPECT_EQ(run.cwd, Root());
    EXPECT_FALSE(run.startFlags & STARTF_USESHOWWINDOW) << "the browser shows itself as it likes";
}

// A page on the CD goes to the browser as the full path of its file, or the
// browser would take it for an address; an address goes as it is.
TEST_F(Actions, SetupGivesAPageOnTheCdAsItsFullPath)
{
    const struct {
        const char* page;
        std::string argument;
    } cases[] = {
        {"CD1\\PROGRAMS\\ALPHA\\HOMEPAGE.HTM", Root() + "\\CD1\\PROGRAMS\\ALPHA\\HOMEPAGE.HTM"},
        {"http://example.invalid/alpha.htm", "http://example.invalid/alpha.htm"},
        {"www.example.invalid", "www.example.invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        cd.Write("INSTALL.DAT", std::string("Actions CD,CD1,1\r\nA Args,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes,") + c.page +
                                    ",,,,,winntrun,,ALPHA.EXE\r\n");
        Open(0);
        size_t before = log->Runs().size();
        Press(SetupButton);
        ASSERT_TRUE(log->WaitForRuns(before + 1));
        EXPECT_EQ(log->Runs().back().args, std::vector<std::string>{c.argument});
        program.reset();
    }
}

// The browser's open command as systems store it: its ".exe" in capitals,
// with options after it, or as a REG_EXPAND_SZ, with variables or without.
TEST_F(Actions, SetupStartsTheBrowserOfEveryFormOfOpenCommand)
{
    std::string probe = ProbeProgramPath();
    std::string folder = probe.substr(0, probe.find_last_of('\\'));
    std::string upper = probe.substr(0, probe.size() - 4) + ".EXE";
    SetEnvironmentVariableA("VORNE_TEST_BROWSER_FOLDER", folder.c_str());
    const struct {
        const char* name;
        std::string command;
        DWORD type;
    } cases[] = {
        {"UpperCaseExeWithOptions", "\"" + upper + "\" -h \"%1\"", REG_SZ},
        {"UnquotedUpperCaseExe", upper + " -new %1", REG_SZ},
        {"ExpandSzWithoutVariables", "\"" + probe + "\" \"%1\"", REG_EXPAND_SZ},
        {"ExpandSzWithAVariable", "\"%VORNE_TEST_BROWSER_FOLDER%\\probe.exe\" \"%1\"", REG_EXPAND_SZ},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClassesValue command{"VorneTest.Page\\shell\\open\\command", c.command, c.type};
        Open(Args);
        size_t before = log->Runs().size();
        Press(SetupButton);
        ASSERT_TRUE(log->WaitForRuns(before + 1)) << "the browser did not start";
        ProbeRun run = log->Runs().back();
        EXPECT_TRUE(EndsWith(run.exe, "\\probe.exe")) << run.exe;
        EXPECT_EQ(run.args, std::vector<std::string>{Root() + "\\page.htm"});
        program.reset();
    }
    SetEnvironmentVariableA("VORNE_TEST_BROWSER_FOLDER", nullptr);
}

TEST_F(Actions, SetupKeepsAPageWithQuotesOneArgument)
{
    const std::string page = "a\" \"b.htm";
    cd.Write("INSTALL.DAT", "Actions CD,CD1,1\r\nA Args,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,yes," + page +
                                ",,,,,winntrun,,ALPHA.EXE\r\n");
    Open(0);
    Press(SetupButton);
    ASSERT_TRUE(log->WaitForRuns(1));
    EXPECT_EQ(log->Runs()[0].args, std::vector<std::string>{Root() + "\\" + page});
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
    ExpectShownWindow(run);
    char value[64] = "unchanged";
    GetPrivateProfileStringA(kTitle, "D Dos Only", "", value, sizeof value, "VORNE.INI");
    EXPECT_STREQ(value, "");
    ExpectBrowserInCdRoot();
}

// On a CD at a drive's root the CD root is D:, which alone would name the
// drive's current folder: every program an action starts still gets its
// own folder, the program and install folders read from a Folder field as
// Copy reads it (forward slashes as backslashes, no trailing backslash).
TEST(ActionsOnADrive, EachStartedProgramGetsItsFolder)
{
    CdFixture cd = CdFixture::OnItsOwnDrive();
    ASSERT_EQ(cd.Root().size(), 3u) << "no drive letter could be mapped for the CD";
    WriteScreenPictures(cd);
    cd.Write("INSTALL.DAT", "Drive CD,CD1,1\r\n"
                            "A Spelt,GAMES/ALPHA\\,ALPHA.EXE -x,SETUP.EXE /q,A.TXT,,WIN32,1,yes,page.htm,READER.EXE,,,,"
                            "winntrun,,ALPHA.EXE\r\n");
    cd.Write("CD1\\DATA\\A.TXT", "The description\r\n");
    for (const char* probe : {"CD1\\PROGRAMS\\GAMES\\ALPHA\\ALPHA.EXE", "CD1\\PROGRAMS\\GAMES\\ALPHA\\READER.EXE",
                              "CD1\\INSTALL\\GAMES\\ALPHA\\SETUP.EXE"}) {
        cd.Write(probe, "");
        ASSERT_TRUE(CopyFileA(ProbeProgramPath().c_str(), cd.PathOf(probe).c_str(), FALSE)) << probe;
    }
    const std::string logFolder = MakeTempFolder("probe");
    std::optional<ProbeLog> log(std::in_place, logFolder + "\\");
    ClassesValue htm{".htm", "VorneTest.Page"};
    ClassesValue open{"VorneTest.Page\\shell\\open\\command", "\"" + ProbeProgramPath() + "\" \"%1\""};
    WritePrivateProfileStringA("Drive CD", nullptr, nullptr, "VORNE.INI");

    const struct {
        const char* name;
        Button button;
        std::string exe;  // empty: the browser
        std::string cwd;
    } cases[] = {
        {"Run", RunButton, cd.PathOf("CD1\\PROGRAMS\\GAMES\\ALPHA\\ALPHA.EXE"), cd.PathOf("CD1\\PROGRAMS\\GAMES\\ALPHA")},
        {"Install", InstallButton, cd.PathOf("CD1\\INSTALL\\GAMES\\ALPHA\\SETUP.EXE"),
         cd.PathOf("CD1\\INSTALL\\GAMES\\ALPHA")},
        {"ManualProgram", ManualButton, cd.PathOf("CD1\\PROGRAMS\\GAMES\\ALPHA\\READER.EXE"), cd.Root()},
        {"Browser", SetupButton, "", cd.Root()},
    };
    {
        ProgramDriver program(cd.Root());
        Screens s = FindScreens(program);
        ASSERT_NE(s.list, nullptr);
        ASSERT_TRUE(OpenProgram(program, s, 0));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            size_t before = log->Runs().size();
            PressButton(ChildById(s.programView, c.button));
            ASSERT_TRUE(log->WaitForRuns(before + 1));
            ASSERT_TRUE(WaitUntilHandled(s.list));
            EXPECT_EQ(program.TopLevelWindows().size(), 1u) << "a box came up";
            ProbeRun run = log->Runs().back();
            if (c.exe.empty())
                EXPECT_TRUE(EndsWith(run.exe, "\\probe.exe")) << run.exe;
            else
                EXPECT_EQ(run.exe, c.exe);
            EXPECT_EQ(run.cwd, c.cwd);
        }
    }
    WritePrivateProfileStringA("Drive CD", nullptr, nullptr, "VORNE.INI");
    log.reset();
    RemoveTree(logFolder);
}

// The manual dialog that is up now, and its text.
std::string ManualText(HWND dialog) { return WindowText(GetDlgItem(dialog, IDC_MANUAL_TEXT)); }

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
    ExpectBrowserInCdRoot();
}

// Texts of that time were laid out for 80 columns of a fixed-pitch font: a
// rule of 80 characters stays one line, in the system's fixed-pitch font,
// in a box with a horizontal scroll bar.
TEST_F(Actions, TextManualKeepsEachLineWholeInAFixedPitchFont)
{
    const std::string rule(80, '=');
    const std::string lines[] = {
        rule,
        "                ASTEROID MINER  version 1.4",
        "            (c) 1997-1998 Pixelmoor Games",
        rule,
        "",
        "  Left / Right   turn               Space   fire laser",
        "You fly a small mining ship through the asteroid belt. Shoot the big rocks",
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    cd.Write("CD1\\PROGRAMS\\ALPHA\\MANUAL.TXT", text);
    Open(TextManual);
    Press(ManualButton);
    HWND dialog = program->WaitForDialogTitled("Program Manual");
    ASSERT_NE(dialog, nullptr);
    HWND edit = GetDlgItem(dialog, IDC_MANUAL_TEXT);
    EXPECT_EQ(ManualText(dialog), text);
    // The line end of the last line starts one more, empty, line.
    EXPECT_EQ(static_cast<size_t>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0)), std::size(lines) + 1);
    EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & WS_HSCROLL);
    // The box's font cannot be asked from another process (Wine answers no
    // WM_GETFONT across processes); where its characters stand tells it.
    // In the system's fixed-pitch font every character is as wide as an "="
    // of that font, and every line as high as the font.
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, GetStockObject(ANSI_FIXED_FONT));
    TEXTMETRICA metrics{};
    SIZE character{};
    GetTextMetricsA(screen, &metrics);
    GetTextExtentPoint32A(screen, "=", 1, &character);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    // The bit, despite its name, is set for a variable pitch.
    EXPECT_EQ(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "the system's fixed-pitch font is not";
    ASSERT_GT(character.cx, 0);
    auto position = [edit](size_t index) {
        LRESULT place = SendMessageW(edit, EM_POSFROMCHAR, index, 0);
        return POINT{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
    };
    const size_t keys = 5;  // the line of keys: blanks, letters and a slash
    const size_t start = static_cast<size_t>(SendMessageW(edit, EM_LINEINDEX, keys, 0));
    for (size_t at = 1; at < lines[keys].size(); ++at) {
        if (position(start + at).x - position(start).x != static_cast<LONG>(at) * character.cx) {
            ADD_FAILURE() << "column " << at << " of \"" << lines[keys] << "\" stands at "
                          << position(start + at).x - position(start).x << ", not "
                          << static_cast<LONG>(at) * character.cx;
            break;
        }
    }
    EXPECT_EQ(position(start).y - position(0).y, static_cast<LONG>(keys) * metrics.tmHeight);
    PressButton(FindButton(dialog, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
}

// One failure, one box: a text manual missing from a CD that is in is named
// with the system's reason, and no empty manual dialog follows.
TEST_F(Actions, MissingTextManualGivesOneBoxWithTheReason)
{
    Open(MissingManual);
    Press(ManualButton);
    HWND box = program->WaitForDialog();
    ExpectBox(box, "Error Loading Manual",
              cd.PathOf("CD1\\PROGRAMS\\ALPHA\\NOMANUAL.TXT") + "\n\n" + SystemReason(ERROR_FILE_NOT_FOUND));
    PressButton(FindButton(box, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
    Handled();
    EXPECT_EQ(program->WaitForDialogTitled("Program Manual", 0), nullptr);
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
    ExpectShownWindow(run);
    ExpectBrowserInCdRoot();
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
    ExpectBrowserInCdRoot();
}

// Without Write, as on Windows 11, a document opens in the program that
// Windows has registered for its type, with the document's path where
// the open command puts it, or after it.
TEST_F(Actions, DocumentManualWithoutWriteOpensInTheProgramRegisteredForItsType)
{
    cd.Write("CD1\\PROGRAMS\\ALPHA\\GUIDE.WRI", "{\\rtf1 The guide}");
    const std::string document = cd.PathOf("CD1\\PROGRAMS\\ALPHA\\GUIDE.WRI");
    const std::string probe = "\"" + ProbeProgramPath() + "\"";
    const struct {
        const char* name;
        std::string openCommand;
        std::vector<std::string> args;
    } cases[] = {
        {"QuotedPlace", probe + " \"%1\"", {document}},
        {"UnquotedPlace", probe + " /p %1", {"/p", document}},
        {"NoPlace", probe + " /view", {"/view", document}},
    };
    WriteMissing writeMissing;
    ASSERT_TRUE(WriteMissing::Gone());
    ClassesValue wri{".wri", "VorneTest.Document"};
    Open(WriteManual);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClassesValue command{"VorneTest.Document\\shell\\open\\command", c.openCommand};
        size_t before = log->Runs().size();
        Press(ManualButton);
        ASSERT_TRUE(log->WaitForRuns(before + 1)) << "the registered program did not start";
        Handled();
        EXPECT_EQ(program->TopLevelWindows().size(), 1u) << "a box came up";
        ProbeRun run = log->Runs().back();
        EXPECT_TRUE(EndsWith(run.exe, "\\probe.exe")) << run.exe;
        EXPECT_EQ(run.args, c.args);
        EXPECT_EQ(run.cwd, Root());
        ExpectShownWindow(run);
    }
    ExpectBrowserInCdRoot();
}

}  // namespace
