#include <gtest/gtest.h>

#include "common/HostPath.h"
#include "driver/CdFixture.h"
#include "driver/ProgramDriver.h"
#include "driver/ScreenCd.h"
#include "framework/FrameworkIds.h"
#include "resources/resource.h"

namespace {

const char kTwoPrograms[] =
    "Shareware 98,CD1,2\r\n"
    "Alpha,ALPHA,ALPHA.EXE,,ALPHA.TXT,ALPHA.BMP,WIN95,1000,yes,,,,,win95run,winntrun,,ALPHA.EXE\r\n"
    "Beta,BETA,BETA.EXE,,BETA.TXT,BETA.BMP,DOS,2000,no,,,dosrun,win3xrun,win95run,,otherrun,BETA.EXE\r\n";

// Checks that the program shows one maximised main window titled `caption`.
void ExpectMaximisedMainWindow(ProgramDriver& program, const char* caption)
{
    HWND main = program.WaitForMainWindow();
    ASSERT_NE(main, nullptr) << "no main window";
    ExpectEventually([&] {
        EXPECT_EQ(WindowText(main), caption);
        EXPECT_TRUE(IsZoomed(main));
        RECT window{};
        GetWindowRect(main, &window);
        EXPECT_LE(window.left, 0);
        EXPECT_LE(window.top, 0);
        EXPECT_GE(window.right, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_GE(window.bottom, GetSystemMetrics(SM_CYSCREEN));
        EXPECT_EQ(program.TopLevelWindows().size(), 1u);
    });
}

// Puts a copy of install.exe into the CD root, as on a real CD; its path.
std::string CopyProgramInto(const CdFixture& cd)
{
    std::string copy = cd.PathOf("install.exe");
    if (!CopyFileA(PathFromEnvironment("INSTALL_EXE").c_str(), copy.c_str(), FALSE))
        return {};
    return copy;
}

// A catalog whose records take the program a while to read, so that a
// second start finds the first one still without its window.
std::string LargeCatalog(const char* title, int count)
{
    std::string catalog = std::string(title) + ",CD1," + std::to_string(count) + "\r\n";
    for (int i = 0; i < count; ++i)
        catalog += "Program " + std::to_string(i) + ",P,P.EXE,,,,WIN95,1,no,,,,,win95run,winntrun,,P.EXE\r\n";
    return catalog;
}

// Waits for the end of a process that should show nothing: its exit code,
// and whether a window of it was seen on the way.
int ExitCodeOfSilentStart(ProgramDriver& program, bool& showedAWindow)
{
    showedAWindow = false;
    WaitUntil([&] {
        if (!program.TopLevelWindows().empty())
            showedAWindow = true;
        return program.HasExited();
    }, 60000);
    return program.WaitForExit(0);
}

}  // namespace

TEST(StartUp, ValidCatalogOpensOneMaximisedWindowWithTheCatalogTitle)
{
    CdFixture cd;
    cd.Write("INSTALL.DAT", kTwoPrograms);
    // The shortcut asks for a normal window; the program shows itself maximised.
    ProgramDriver program(cd.Root(), SW_SHOWNORMAL);
    ASSERT_TRUE(program.Started());
    ExpectMaximisedMainWindow(program, "Shareware 98");

    // A question would hold the program up, and WaitForExit gives -1.
    PostMessageA(program.WaitForMainWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0) << "closing asked a question or failed";
}

TEST(StartUp, MinimisedShortcutStillGivesAMaximisedWindow)
{
    CdFixture cd;
    cd.Write("INSTALL.DAT", kTwoPrograms);
    ProgramDriver program(cd.Root(), SW_SHOWMINNOACTIVE);
    ExpectMaximisedMainWindow(program, "Shareware 98");
}

TEST(StartUp, RunsFromTheRootOfADrive)
{
    CdFixture cd = CdFixture::OnItsOwnDrive();
    ASSERT_EQ(cd.Root().size(), 3u) << "no drive letter could be mapped for the CD";
    cd.Write("INSTALL.DAT", kTwoPrograms);
    cd.Write("CD1\\DATA\\ALPHA.TXT", "Alpha from drive D\r\n");
    ProgramDriver program(cd.Root());
    ExpectMaximisedMainWindow(program, "Shareware 98");

    // The program screen finds its files from the CD root (D:) again. That
    // root keeps no trailing backslash, which shows nowhere outside: see the
    // in-process StartUpCdRoot test.
    Screens screens = FindScreens(program);
    ASSERT_TRUE(OpenProgram(program, screens, 0));
    EXPECT_EQ(WindowText(screens.description), "Alpha from drive D\r\n");
}

TEST(StartUp, AboutBoxOnEitherScreen)
{
    CdFixture cd;
    cd.Write("INSTALL.DAT", kTwoPrograms);
    cd.Write("CD1\\DATA\\ALPHA.TXT", "Alpha\r\n");
    ProgramDriver program(cd.Root());
    Screens screens = FindScreens(program);
    ASSERT_NE(screens.list, nullptr);

    for (bool programScreen : {false, true}) {
        SCOPED_TRACE(programScreen);
        if (programScreen) {
            ASSERT_TRUE(OpenProgram(program, screens, 0));
        }
        PostMessageA(screens.main, WM_COMMAND, ID_APP_ABOUT, 0);
        HWND about = program.WaitForDialog();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(WindowText(about), "About Install");
        std::vector<std::string> texts = StaticTexts(about);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts.front(), "Install Application Version 3.0 32bit");
        EXPECT_EQ(GetWindow(about, GW_OWNER), screens.main);
        if (programScreen)
            PostMessageA(about, WM_CLOSE, 0, 0);  // the close box
        else
            PressButton(FindButton(about, "OK"));
        ASSERT_TRUE(program.WaitForNoDialog());
    }
    EXPECT_TRUE(WaitUntilHandled(screens.list));
    EXPECT_FALSE(program.HasExited());
}

TEST(StartUp, WorkingDirectoryLongerThanTheOldBufferStillStarts)
{
    std::string deep;
    for (int i = 0; i < 8; ++i)
        deep += "a-long-folder-name-" + std::to_string(i) + "\\";
    CdFixture cd(deep);
    ASSERT_GT(cd.Root().size(), 160u);
    cd.Write("INSTALL.DAT", "Deep Catalog,CD1,0\r\n");
    ProgramDriver program(cd.Root());
    ExpectMaximisedMainWindow(program, "Deep Catalog");
}

struct FatalCase {
    const char* name;
    const char* catalog;  // null: no INSTALL.DAT at all
    const char* message;
};

class FatalCatalog : public testing::TestWithParam<FatalCase> {};

TEST_P(FatalCatalog, ShowsItsMessageAloneAndEndsWithExitCode3)
{
    const FatalCase& c = GetParam();
    CdFixture cd;
    if (c.catalog)
        cd.Write("INSTALL.DAT", c.catalog);
    ProgramDriver program(cd.Root());

    HWND box = program.WaitForDialog();
    ASSERT_NE(box, nullptr) << "no message box";
    ExpectMessageBox(box, "Error", c.message, nullptr);  // the system's default caption, no owner
    EXPECT_EQ(program.TopLevelWindows().size(), 1u) << "a window of the program is visible";
    HWND ok = FindButton(box, "OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(FindButton(box, "Cancel"), nullptr);

    // The system's error icon, as a box of the test's own shows it; another
    // icon looks different.
    Capture error = MessageBoxIcon(MB_ICONERROR);
    ASSERT_GT(error.width, 0);
    EXPECT_NE(error.pixels, MessageBoxIcon(MB_ICONWARNING).pixels) << "the icons cannot be told apart";
    HWND icon = IconStatic(box);
    ASSERT_NE(icon, nullptr) << "the box shows no icon";
    ExpectEventually([&] { EXPECT_EQ(DifferingPixels(CaptureClient(icon), error), 0u); });

    PressButton(ok);
    EXPECT_EQ(program.WaitForExit(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FatalCatalog,
    testing::Values(
        FatalCase{"Missing", nullptr, "FATAL ERROR: Data File not found"},
        FatalCase{"Empty", "", "Unexpected EOF reading data Header"},
        FatalCase{"ShorterThanItsCount", "Shareware 98,CD1,3\r\nAlpha,A,A.EXE,,,,,,,,,,,,,,\r\n",
                  "Unexpected EOF reading data file"},
        FatalCase{"HugeCount", "Shareware 98,CD1,2000000000\r\nAlpha,A,A.EXE,,,,,,,,,,,,,,\r\n",
                  "Unexpected EOF reading data file"}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

struct ElsewhereCase {
    const char* name;
    const char* currentCatalog;  // null: none in the folder the program is started in
    const char* cdCatalog;       // null: none beside install.exe
    const char* caption;         // null: the missing catalog's message, exit code 3
};

class StartedElsewhere : public testing::TestWithParam<ElsewhereCase> {};

// Started from a shortcut, a prompt in another folder or an AutoRun with an
// odd working directory: the CD root is install.exe's folder when only that
// one holds a catalog.
TEST_P(StartedElsewhere, TheCatalogBesideTheProgramServesOnlyWhenTheCurrentFolderHasNone)
{
    const ElsewhereCase& c = GetParam();
    CdFixture cd, current;
    std::string program = CopyProgramInto(cd);
    ASSERT_FALSE(program.empty());
    if (c.cdCatalog) {
        cd.Write("INSTALL.DAT", c.cdCatalog);
        cd.Write("CD1\\DATA\\ALPHA.TXT", "Alpha from the CD\r\n");
    }
    if (c.currentCatalog) {
        current.Write("INSTALL.DAT", c.currentCatalog);
        current.Write("CD1\\DATA\\ALPHA.TXT", "Alpha from the current folder\r\n");
    }
    ProgramDriver started(current.Root(), SW_SHOWNORMAL, program);
    ASSERT_TRUE(started.Started());

    if (!c.caption) {
        HWND box = started.WaitForDialog();
        ASSERT_NE(box, nullptr) << "no message box";
        ExpectMessageBox(box, "Error", "FATAL ERROR: Data File not found", nullptr);
        EXPECT_EQ(started.TopLevelWindows().size(), 1u) << "a window of the program is visible";
        PressButton(FindButton(box, "OK"));
        EXPECT_EQ(started.WaitForExit(), 3);
        return;
    }
    ExpectMaximisedMainWindow(started, c.caption);
    // The screens read their files from the same root as the catalog.
    Screens screens = FindScreens(started);
    ASSERT_TRUE(OpenProgram(started, screens, 0));
    EXPECT_EQ(WindowText(screens.description),
              c.currentCatalog ? "Alpha from the current folder\r\n" : "Alpha from the CD\r\n");
}

const char kCdCatalog[] =
    "On The CD,CD1,1\r\nAlpha,ALPHA,ALPHA.EXE,,ALPHA.TXT,,WIN95,1000,yes,,,,,win95run,winntrun,,ALPHA.EXE\r\n";
const char kCurrentCatalog[] =
    "In The Current Folder,CD1,1\r\nAlpha,ALPHA,ALPHA.EXE,,ALPHA.TXT,,WIN95,1000,yes,,,,,win95run,winntrun,,ALPHA.EXE\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, StartedElsewhere,
    testing::Values(ElsewhereCase{"OnlyBesideTheProgram", nullptr, kCdCatalog, "On The CD"},
                    ElsewhereCase{"InBothFolders", kCurrentCatalog, kCdCatalog, "In The Current Folder"},
                    ElsewhereCase{"InNeither", nullptr, nullptr, nullptr}),
    [](const testing::TestParamInfo<ElsewhereCase>& info) { return std::string(info.param.name); });

// AutoRun and a double click often start the program twice.
TEST(OneWindowPerCd, ALaterStartRestoresTheFirstWindowAndEndsWithNothingShown)
{
    CdFixture cd, elsewhere;
    cd.Write("INSTALL.DAT", kTwoPrograms);
    std::string onTheCd = CopyProgramInto(cd);
    ASSERT_FALSE(onTheCd.empty());
    ProgramDriver first(cd.Root());
    HWND main = first.WaitForMainWindow();
    ASSERT_NE(main, nullptr);

    // Once in the CD root, once from another folder with the CD's install.exe.
    for (bool fromElsewhere : {false, true}) {
        SCOPED_TRACE(fromElsewhere ? "from another folder" : "in the CD root");
        ShowWindow(main, SW_MINIMIZE);
        ASSERT_TRUE(WaitUntil([&] { return IsIconic(main) != FALSE; }));

        ProgramDriver later(fromElsewhere ? elsewhere.Root() : cd.Root(), SW_SHOWNORMAL,
                            fromElsewhere ? onTheCd : std::string());
        ASSERT_TRUE(later.Started());
        bool showedAWindow = false;
        EXPECT_EQ(ExitCodeOfSilentStart(later, showedAWindow), 0);
        EXPECT_FALSE(showedAWindow);

        ExpectEventually([&] {
            EXPECT_FALSE(IsIconic(main));
            EXPECT_TRUE(IsZoomed(main)) << "not restored to the maximised window it was";
            EXPECT_EQ(GetForegroundWindow(), main);
        });
        EXPECT_EQ(first.TopLevelWindows().size(), 1u);
        EXPECT_FALSE(first.HasExited());
    }
}

TEST(OneWindowPerCd, TwoStartsAtOnceGiveOneWindow)
{
    CdFixture cd;
    cd.Write("INSTALL.DAT", LargeCatalog("Shareware 98", 20000));
    ProgramDriver a(cd.Root());
    ProgramDriver b(cd.Root());
    ASSERT_TRUE(a.Started() && b.Started());

    ASSERT_TRUE(WaitUntil([&] { return a.HasExited() || b.HasExited(); }, 60000)) << "both starts are still up";
    ProgramDriver& ended = a.HasExited() ? a : b;
    ProgramDriver& running = a.HasExited() ? b : a;
    EXPECT_EQ(ended.WaitForExit(0), 0);
    HWND main = running.WaitForMainWindow();
    ASSERT_NE(main, nullptr);
    ExpectEventually([&] {
        EXPECT_EQ(WindowText(main), "Shareware 98");
        EXPECT_EQ(running.TopLevelWindows().size(), 1u);
        EXPECT_EQ(GetForegroundWindow(), main);
    });
    EXPECT_FALSE(running.HasExited());
}

TEST(OneWindowPerCd, AStartFromAnotherCdRunsAsUsual)
{
    CdFixture one, other;
    one.Write("INSTALL.DAT", kTwoPrograms);
    other.Write("INSTALL.DAT", "Shareware 99,CD1,0\r\n");
    ProgramDriver first(one.Root());
    ExpectMaximisedMainWindow(first, "Shareware 98");
    ProgramDriver second(other.Root());
    ExpectMaximisedMainWindow(second, "Shareware 99");
    EXPECT_FALSE(first.HasExited());
    EXPECT_EQ(first.TopLevelWindows().size(), 1u);
}

// The first start of a short catalog shows its message and holds the CD
// until it is answered: a second start does not wait for it, and shows
// the message too.
TEST(OneWindowPerCd, AShortCatalogEndsEachStartWithItsMessage)
{
    CdFixture cd;
    cd.Write("INSTALL.DAT", "Shareware 98,CD1,3\r\nAlpha,A,A.EXE,,,,,,,,,,,,,,\r\n");
    ProgramDriver first(cd.Root());
    HWND firstBox = first.WaitForDialog();
    ASSERT_NE(firstBox, nullptr);
    ProgramDriver second(cd.Root());
    HWND secondBox = second.WaitForDialog(kPatienceMs);
    ASSERT_NE(secondBox, nullptr) << "the second start waited for the first";
    for (HWND box : {firstBox, secondBox}) {
        ExpectMessageBox(box, "Error", "Unexpected EOF reading data file", nullptr);
        PressButton(FindButton(box, "OK"));
    }
    EXPECT_EQ(first.WaitForExit(), 3);
    EXPECT_EQ(second.WaitForExit(), 3);
}
