#include <gtest/gtest.h>

#include "driver/CdFixture.h"
#include "driver/ProgramDriver.h"
#include "driver/ScreenCd.h"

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
        PostMessageA(screens.main, WM_COMMAND, 57664, 0);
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
