// Help Contents on the catalog screen, by the help files of the CD's root
// and the Windows version that Wine reports to install.exe: WinHelp where
// it shows .HLP files (before Vista), else the help page in the registered
// browser, the help text in the manual dialog, or a box.
#include <gtest/gtest.h>

#include "common/RegistryValue.h"
#include "driver/Probe.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

// The leading count of 1 matches the single record, so the list is complete once it holds Alpha
// alone.
const char kCatalog[] =
    "Help CD,CD1,1\r\n"
    "Alpha,ALPHA,ALPHA.EXE,,A.TXT,,WIN32,1,no,,,,,win95run,winntrun,,ALPHA.EXE\r\n";
// The manual dialog's text is compared with this whole string, line ends included.
const char kHelpText[] = "Help for this CD\r\nDouble-click a name to see its program.\r\n";

// What the .htm type opens with.
enum class Browser { Probe, None, Missing };
// What the command shows.
enum class Shown { WebPage, Text, HelpViewer, NoHelp, NoBrowser, BrowserFailed };

// One CD and system setup with the outcome expected from it. The three flags are independent, so a
// row can offer several kinds of help at once and show which one wins.
struct HelpCase {
    const char* name;
    const char* version;  // what Wine reports to install.exe
    bool helpFile, webPage, text;  // VORNE.HLP, VORNE.HTM and VORNE.TXT in the CD root
    Browser browser;
    Shown shown;
};

// On winxp a help file wins over the page and the text. On vista and win10 the order is page,
// text, help file: with all three files, win10 expects WebPage where winxp expects HelpViewer. A
// page without a registered browser gives way to the text, and ends in the NoBrowser box when
// there is no text either.
const HelpCase kCases[] = {
    {"Win10PageBeforeHelpFile", "win10", true, true, true, Browser::Probe, Shown::WebPage},
    {"VistaPageBeforeHelpFile", "vista", true, true, false, Browser::Probe, Shown::WebPage},
    {"XpPageWithoutHelpFile", "winxp", false, true, true, Browser::Probe, Shown::WebPage},
    {"XpHelpFileBeforePage", "winxp", true, true, true, Browser::Probe, Shown::HelpViewer},
    {"Win10TextBeforeHelpFile", "win10", true, false, true, Browser::Probe, Shown::Text},
    {"XpText", "winxp", false, false, true, Browser::Probe, Shown::Text},
    {"Win10HelpFileAlone", "win10", true, false, false, Browser::Probe, Shown::HelpViewer},
    {"Win10TextWithoutBrowser", "win10", false, true, true, Browser::None, Shown::Text},
    {"Win10NeitherBrowserNorText", "win10", false, true, false, Browser::None, Shown::NoBrowser},
    {"Win10BrowserThatCannotStart", "win10", false, true, false, Browser::Missing, Shown::BrowserFailed},
    {"Win10NoHelp", "win10", false, false, false, Browser::Probe, Shown::NoHelp},
    {"XpNoHelp", "winxp", false, false, false, Browser::Probe, Shown::NoHelp},
};

// The help viewer that WinHelp starts runs on its own: it must not outlive
// the test, or it would hold the test's output.
class HelpViewerEnded {
public:
    HelpViewerEnded() = default;
    // Ends the viewers by process name, since the test holds no handle to the one that WinHelp
    // started. One left running would also make a later case fail its check that no winhlp32.exe
    // exists.
    ~HelpViewerEnded() { EndProcessesNamed("winhlp32.exe"); }
    HelpViewerEnded(const HelpViewerEnded&) = delete;
    HelpViewerEnded& operator=(const HelpViewerEnded&) = delete;
};

class Help : public testing::TestWithParam<HelpCase> {};

TEST_P(Help, ContentsShowTheHelpThatTheSystemCanShow)
{
    const HelpCase& c = GetParam();
    // For install.exe alone, so nothing else in the prefix sees another system.
    RegistryValue version(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\install.exe", "Version");
    // Must be set before install.exe starts below, so that the program sees this version from its
    // first call.
    ASSERT_TRUE(version.Set(c.version));
    CdFixture cd;
    WriteScreenPictures(cd);
    cd.Write("INSTALL.DAT", kCatalog);
    cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
    // The content need not be valid help: the test looks only for the viewer's process, not at
    // what it displays.
    if (c.helpFile)
        cd.Write("VORNE.HLP", "?_ no help file inside");
    if (c.webPage)
        cd.Write("VORNE.HTM", "<HTML><BODY>Help</BODY></HTML>\r\n");
    if (c.text)
        cd.Write("VORNE.TXT", kHelpText);
    // The expected paths and texts below add their own backslash or comma after the root, so it is
    // kept without one.
    const std::string root = WithoutTrailingBackslash(cd.Root());
    ProbeLog log(cd.Root());
    RegistryValue htm(HKEY_CLASSES_ROOT, ".htm", "");
    RegistryValue open(HKEY_CLASSES_ROOT, "VorneTest.Help\\shell\\open\\command", "");
    // For None the extension points to a class that this test gives no open command, so the
    // command set below is not reached through .htm.
    ASSERT_TRUE(htm.Set(c.browser == Browser::None ? "VorneTest.NoSuchClass" : "VorneTest.Help"));
    // For Missing the command names a file in the CD root that is never written, so the class is
    // registered but its start fails with ERROR_FILE_NOT_FOUND.
    const std::string browser = c.browser == Browser::Missing ? cd.PathOf("NOBROWSER.EXE") : ProbeProgramPath();
    ASSERT_TRUE(open.Set("\"" + browser + "\" \"%1\""));
    // Declared before the program, so it is destroyed after it, and it also runs when an ASSERT
    // leaves the test early.
    HelpViewerEnded viewerEnded;

    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    // The catalog has to be read before the command is given, so wait for the list to fill.
    ExpectEventually([&] { EXPECT_EQ(ListBoxItems(s.list), std::vector<std::string>{"Alpha"}); });
    // Posted, not sent: a sent command would not return while a modal box is up, and the test
    // could never answer that box.
    PostMessageA(s.main, WM_COMMAND, ID_HELP_CONTENTS, 0);

    // An ASSERT that fails in here returns from the lambda only, so the checks after the switch
    // still run.
    auto answer = [&](HWND box) {
        PressButton(FindButton(box, "OK"));
        ASSERT_TRUE(program.WaitForNoDialog());
        ASSERT_TRUE(WaitUntilHandled(s.list));
    };
    switch (c.shown) {
    case Shown::WebPage: {
        ASSERT_TRUE(log.WaitForRuns(1)) << "the browser did not start";
        ProbeRun run = log.Runs()[0];
        // Windows paths ignore case, so the program's path is compared without it.
        EXPECT_EQ(lstrcmpiA(run.exe.c_str(), ProbeProgramPath().c_str()), 0) << run.exe;
        EXPECT_EQ(run.args, std::vector<std::string>{root + "\\VORNE.HTM"});
        EXPECT_EQ(run.cwd, root);
        // Lets the program finish the command before its windows are counted, or a box still on
        // its way would be missed.
        ASSERT_TRUE(WaitUntilHandled(s.list));
        EXPECT_EQ(program.TopLevelWindows().size(), 1u) << "a box came up";
        break;
    }
    case Shown::Text: {
        HWND dialog = program.WaitForDialogTitled("Program Manual");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_MANUAL_TEXT)), kHelpText);
        answer(dialog);
        break;
    }
    case Shown::HelpViewer:
        EXPECT_TRUE(WaitUntil([] { return ProcessesNamed("winhlp32.exe") > 0; })) << "WinHelp did not start";
        break;
    case Shown::NoHelp: {
        HWND box = program.WaitForDialogTitled("Help");
        ASSERT_NE(box, nullptr);
        ExpectMessageBox(box, "Help",
                         "This CD has no help. Its root, " + root + ", holds no VORNE.HLP, VORNE.HTM or VORNE.TXT.",
                         s.main);
        answer(box);
        break;
    }
    case Shown::NoBrowser: {
        HWND box = program.WaitForDialogTitled("Browser Launch");
        ASSERT_NE(box, nullptr);
        ExpectMessageBox(box, "Browser Launch",
                         "You need to have a browser installed on your system to view this web page.", s.main);
        answer(box);
        break;
    }
    case Shown::BrowserFailed: {
        HWND box = program.WaitForDialogTitled("Help");
        ASSERT_NE(box, nullptr);
        // The system's own wording depends on its language, so it is looked up, and a full stop is
        // added only where it lacks one.
        std::string reason = SystemReason(ERROR_FILE_NOT_FOUND);
        ASSERT_FALSE(reason.empty());
        ExpectMessageBox(box, "Help", browser + " could not be started: " + reason + (reason.back() == '.' ? "" : "."),
                         s.main);
        answer(box);
        break;
    }
    }
    // This covers BrowserFailed too: the probe must not be started in place of the missing
    // browser.
    if (c.shown != Shown::WebPage) {
        EXPECT_TRUE(log.Runs().empty()) << "the browser started";
    }
    if (c.shown != Shown::HelpViewer) {
        EXPECT_EQ(ProcessesNamed("winhlp32.exe"), 0) << "WinHelp started";
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cds, Help, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

}  // namespace
