#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

const char kTwoPrograms[] =
    "Mends CD,CD1,2\r\n"
    "Alpha,ALPHA,ALPHA.EXE,,ALPHA.TXT,ALPHA.BMP,WIN32,1,yes,,,,,win95run,winntrun,,ALPHA.EXE\r\n"
    "Beta,BETA,BETA.EXE,,BETA.TXT,BETA.BMP,WIN32,1,yes,,,,,win95run,winntrun,,BETA.EXE\r\n";

}  // namespace

TEST(Mends, OpenAndSaveOfferNoFileAndWriteNothing)
{
    CdFixture cd;
    cd.Write("INSTALL.DAT", kTwoPrograms);
    const std::string kept = "a file of the user's\r\n";
    cd.Write("NOTES.TXT", kept);
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    program.Settle();

    std::string path = cd.PathOf("NOTES.TXT");

    // Open and Save, then a key whose effect shows: typed keys are handled
    // in turn, so once the list has moved, both have been handled.
    TypeKey(s.main, 'O', true);
    TypeKey(s.main, 'S', true);
    TypeKey(s.main, VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(s.list, LB_GETCARETINDEX, 0, 0) == 1; }));
    EXPECT_EQ(program.TopLevelWindows().size(), 1u) << "Open or Save showed a dialog";
    EXPECT_EQ(ReadFileAt(path), kept);
}

TEST(Mends, LongCatalogLineIsOneRecordWithAllItsFields)
{
    CdFixture cd;
    const std::string page = "http://example.invalid/" + std::string(360, 'p') + ".htm";
    const std::string longRecord =
        "Long Page,LONG,LONG.EXE,SETUP.EXE,LONG.TXT,LONG.BMP,WIN32,1,yes," + page + ",LONG.HLP,,,,winntrun,,LONG.EXE";
    ASSERT_GE(longRecord.size(), 400u);
    cd.Write("INSTALL.DAT", "Long Lines,CD1,2\r\n" + longRecord + "\r\nZulu Last,ZULU,ZULU.EXE,,ZULU.TXT,,WIN32,1,no,,,,,,,,\r\n");
    cd.Write("CD1\\DATA\\LONG.TXT", "About the long one\r\n");
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    program.Settle();
    EXPECT_EQ(ListBoxItems(s.list), (std::vector<std::string>{"Long Page", "Zulu Last"}));

    ASSERT_TRUE(OpenProgram(program, s, 0));
    EXPECT_EQ(WindowText(s.description), "About the long one\r\n");
    // The web page and the manual after it are the record's own.
    EXPECT_TRUE(IsWindowEnabled(ChildById(s.programView, IDC_SETUP)));
    EXPECT_TRUE(IsWindowEnabled(ChildById(s.programView, IDC_MANUAL)));
}

TEST(Mends, NulByteInADescriptionKeepsTheLinesAfterIt)
{
    CdFixture cd;
    cd.Write("INSTALL.DAT", kTwoPrograms);
    cd.Write("CD1\\DATA\\ALPHA.TXT", std::string("line1\r\nab\0cd\r\nline3\r\n", 21));
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    program.Settle();
    ASSERT_TRUE(OpenProgram(program, s, 0));
    EXPECT_EQ(WindowText(s.description), "line1\r\nabcd\r\nline3\r\n");
}

TEST(Mends, NoMainWindowEndsTheProgramWithAFailure)
{
    // The hook lies beside this test program.
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string hookPath = self;
    hookPath = hookPath.substr(0, hookPath.find_last_of('\\') + 1) + "fail_frame_hook.dll";
    HMODULE hookModule = LoadLibraryA(hookPath.c_str());
    ASSERT_NE(hookModule, nullptr) << hookPath;
    auto refuse = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(hookModule, "RefuseFrameWindows")));
    ASSERT_NE(refuse, nullptr);
    HHOOK hook = SetWindowsHookExA(WH_CBT, refuse, hookModule, 0);
    ASSERT_NE(hook, nullptr);

    CdFixture cd;
    cd.Write("INSTALL.DAT", kTwoPrograms);
    ProgramDriver program(cd.Root());
    int exitCode = program.WaitForExit();
    UnhookWindowsHookEx(hook);
    FreeLibrary(hookModule);
    EXPECT_NE(exitCode, -1) << "the program did not end";
    EXPECT_NE(exitCode, 0);
}

TEST(Keyboard, ListHasTheFocusAtStartAndAfterBack)
{
    CdFixture cd;
    WriteScreenPictures(cd);
    cd.Write("INSTALL.DAT", kTwoPrograms);
    cd.Write("CD1\\DATA\\BETA.TXT", "About Beta\r\n");
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(s.main) == s.list; }));

    ASSERT_TRUE(OpenProgram(program, s, 1));
    ASSERT_TRUE(GoBack(s));
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(s.main) == s.list; }));
    EXPECT_EQ(SendMessageW(s.list, LB_GETCARETINDEX, 0, 0), 1);
    EXPECT_EQ(SendMessageW(s.list, LB_GETCURSEL, 0, 0), 1);
}

TEST(Keyboard, EnterOpensTheSelectedProgramAndEscapeOrBackspaceGoBack)
{
    CdFixture cd;
    WriteScreenPictures(cd);
    // In file order Zebra comes first; the list shows it last.
    cd.Write("INSTALL.DAT",
             "Keys CD,CD1,3\r\n"
             "Zebra,ZEBRA,Z.EXE,,ZEBRA.TXT,,WIN32,1,yes,,,,,,,,\r\n"
             "apple,APPLE,A.EXE,,APPLE.TXT,,WIN32,1,yes,,,,,,,,\r\n"
             "Mango,MANGO,M.EXE,,MANGO.TXT,,WIN32,1,yes,,,,,,,,\r\n");
    for (const char* name : {"ZEBRA", "APPLE", "MANGO"})
        cd.Write(std::string("CD1\\DATA\\") + name + ".TXT", std::string("About ") + name + "\r\n");
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(s.main) == s.list; }));

    struct {
        UINT down;       // Down presses from the top
        UINT back;       // the key that goes back
        const char* description;
    } const cases[] = {{2, VK_ESCAPE, "About ZEBRA\r\n"}, {1, VK_BACK, "About MANGO\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        PostKey(s.list, VK_HOME);
        for (UINT i = 0; i < c.down; ++i)
            PostKey(s.list, VK_DOWN);
        PostKey(s.list, VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] {
            s = FindScreens(program);
            return s.programView && IsWindowVisible(s.programView) && WindowText(s.description) == c.description;
        })) << WindowText(s.description);

        HWND focus = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            focus = FocusOf(s.main);
            return focus && (focus == s.programView || IsChild(s.programView, focus));
        }));
        PostKey(focus, c.back);
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(s.catalogView) && !IsWindowVisible(s.programView); }));
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(s.main) == s.list; }));
    }
}
