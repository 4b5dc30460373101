#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "driver/Probe.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

const char kTitle[] = "Missing CD";

// Rows in list order.
const char kCatalog[] =
    "Missing CD,CD1,6,EN\r\n"
    "A Program,ALPHA,ALPHA.EXE,SETUP.EXE,A.TXT,A.BMP,WIN32,1,yes,PAGE.HTM,READER.EXE,,,,winntrun,,ALPHA.EXE\r\n"
    "B Text Manual,ALPHA,ALPHA.EXE,,A.TXT,A.BMP,WIN32,1,yes,,MANUAL.TXT,,,,winntrun,,ALPHA.EXE\r\n"
    "C Copied,ALPHA,ALPHA.EXE,,A.TXT,A.BMP,WIN32,1,yes,,,,,,winntrun,,ALPHA.EXE\r\n"
    "D Web Address,ALPHA,ALPHA.EXE,,A.TXT,A.BMP,WIN32,1,yes,http://www.vorne.example/,,,,,winntrun,,ALPHA.EXE\r\n"
    "E Other,ALPHA,ALPHA.EXE,,E.TXT,A.BMP,WIN32,1,yes,,,,,,winntrun,,ALPHA.EXE\r\n"
    "F Big,BIG,BIG.EXE,,A.TXT,A.BMP,WIN32,1,yes,,,,,,winntrun,,BIG.EXE\r\n";

enum Row { Program, TextManual, Copied, WebAddress, Other, Big };
enum ButtonId {
    RunButton = IDC_RUN,
    CopyButton = IDC_COPY,
    InstallButton = IDC_INSTALL,
    SetupButton = IDC_SETUP,
    ManualButton = IDC_MANUAL
};

const char kCaption[] = "CD not in the drive";

// A fresh CD on a drive of its own, which a test takes out by unmapping the
// drive, and the program started from it.
class MissingCd : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(cd.Root().empty());
        ASSERT_EQ(cd.Root().size(), 3u) << "not on a drive of its own: " << cd.Root();
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        cd.Write("CD1\\DATA\\A.TXT", "The description\r\n");
        cd.Write("CD1\\DATA\\E.TXT", "Another description\r\n");
        cd.Write("CD1\\DATA\\A.BMP", "");
        cd.Write("CD1\\PROGRAMS\\ALPHA\\MANUAL.TXT", "The manual\r\n");
        cd.Write("CD1\\PROGRAMS\\ALPHA\\PAGE.HTM", "<p>page</p>\r\n");
        for (const char* probe : {"CD1\\PROGRAMS\\ALPHA\\ALPHA.EXE", "CD1\\PROGRAMS\\ALPHA\\READER.EXE",
                                  "CD1\\INSTALL\\ALPHA\\SETUP.EXE"}) {
            cd.Write(probe, "");
            ASSERT_TRUE(CopyFileA(ProbeProgramPath().c_str(), cd.PathOf(probe).c_str(), FALSE)) << probe;
        }
        WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI");
    }

    void TearDown() override
    {
        cd.PutBack();
        program.reset();
        WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI");
        log.reset();
        RemoveTree(logFolder);
        RemoveTree(copyFolder);
    }

    void Start()
    {
        program = std::make_unique<ProgramDriver>(cd.Root());
        s = FindScreens(*program);
        ASSERT_NE(s.list, nullptr);
    }

    void Open(int row)
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(OpenProgram(*program, s, row));
    }

    HWND Button(int id) const { return ChildById(s.programView, id); }

    // The box that asks for the CD: its caption, the reason and the request.
    HWND WaitForCdBox() const
    {
        HWND box = program->WaitForDialogTitled(kCaption);
        if (box) {
            std::string text = StaticTexts(box).empty() ? std::string() : StaticTexts(box).back();
            EXPECT_NE(text.find("cannot be read: its root, " + WithoutTrailingBackslash(cd.Root()) + ", is gone"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("put the CD back"), std::string::npos) << text;
            EXPECT_NE(FindButton(box, "&Retry"), nullptr);
            EXPECT_NE(FindButton(box, "Cancel"), nullptr);
        }
        return box;
    }

    void Answer(HWND box, const char* button)
    {
        ASSERT_NE(box, nullptr);
        HWND pressed = FindButton(box, button);
        ASSERT_NE(pressed, nullptr) << button;
        PressButton(pressed);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    }

    // Only the main window is up, and the program has handled what came before.
    void ExpectNoBox()
    {
        ASSERT_TRUE(WaitUntilHandled(s.list));
        EXPECT_TRUE(program->WaitForNoDialog());
    }

    CdFixture cd = CdFixture::OnItsOwnDrive();
    std::string logFolder = MakeTempFolder("probe");
    std::unique_ptr<ProbeLog> log = std::make_unique<ProbeLog>(logFolder + "\\");
    std::string copyFolder = MakeTempFolder("copy");
    std::unique_ptr<ProgramDriver> program;
    Screens s;
};

// Each action of the program screen with the CD taken out: the box asks for
// it, Cancel does nothing more, and Retry with the CD back does the action.
TEST_F(MissingCd, EachActionAsksForTheCdAndRetryDoesItOnceItIsBack)
{
    const struct {
        const char* name;
        Row row;
        ButtonId button;
        const char* started;  // the probe that the action starts, below the CD root
        const char* dialog;   // else the dialog it opens
    } cases[] = {
        {"Run", Program, RunButton, "CD1\\PROGRAMS\\ALPHA\\ALPHA.EXE", nullptr},
        {"Install", Program, InstallButton, "CD1\\INSTALL\\ALPHA\\SETUP.EXE", nullptr},
        {"ManualProgram", Program, ManualButton, "CD1\\PROGRAMS\\ALPHA\\READER.EXE", nullptr},
        {"TextManual", TextManual, ManualButton, nullptr, "Program Manual"},
        {"Copy", Program, CopyButton, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Open(c.row));
        for (const char* answer : {"Cancel", "&Retry"}) {
            SCOPED_TRACE(answer);
            size_t runs = log->Runs().size();
            ASSERT_TRUE(cd.TakeOut());
            if (c.button == CopyButton) {
                // The copy dialog reads nothing of the CD: its OK does.
                PressButton(Button(c.button));
                HWND dialog = program->WaitForDialogTitled("Copy program to hard disk");
                ASSERT_NE(dialog, nullptr);
                SetDlgItemTextA(dialog, 1014, (copyFolder + "\\ALPHA").c_str());
                PressButton(FindButton(dialog, "OK"));
            } else {
                PressButton(Button(c.button));
            }
            HWND box = WaitForCdBox();
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(cd.PutBack());
            ASSERT_NO_FATAL_FAILURE(Answer(box, answer));
            bool retried = answer[0] == '&';
            if (retried && c.started) {
                ASSERT_TRUE(log->WaitForRuns(runs + 1));
                EXPECT_EQ(log->Runs().back().exe, cd.PathOf(c.started));
            } else if (retried && c.dialog) {
                HWND dialog = program->WaitForDialogTitled(c.dialog);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_MANUAL_TEXT)), "The manual\r\n");
                PressButton(FindButton(dialog, "OK"));
            } else if (retried) {
                // The copy goes on: its report, and the files.
                HWND report = program->WaitForDialogTitled(" Copy to hard disk ");
                ASSERT_NE(report, nullptr);
                PressButton(FindButton(report, "OK"));
                EXPECT_NE(GetFileAttributesA((copyFolder + "\\ALPHA\\ALPHA.EXE").c_str()), INVALID_FILE_ATTRIBUTES);
            }
            ASSERT_NO_FATAL_FAILURE(ExpectNoBox());
            if (!retried) {
                EXPECT_EQ(log->Runs().size(), runs) << "nothing started after Cancel";
            }
        }
        program.reset();
        WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI");
    }
}

// Web page on a page of the CD asks for it, and after Cancel starts nothing.
TEST_F(MissingCd, WebPageOfTheCdAsksForIt)
{
    ASSERT_NO_FATAL_FAILURE(Open(Program));
    ASSERT_TRUE(cd.TakeOut());
    PressButton(Button(SetupButton));
    HWND box = WaitForCdBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NO_FATAL_FAILURE(Answer(box, "Cancel"));
    ASSERT_NO_FATAL_FAILURE(ExpectNoBox());
    EXPECT_TRUE(log->Runs().empty());
    EXPECT_TRUE(IsWindowEnabled(Button(SetupButton)));
}

// Delete looks at the CD before it asks: without it there is no question,
// and the copy stays.
TEST_F(MissingCd, DeleteAsksForTheCdBeforeTheQuestion)
{
    std::string folder = copyFolder + "\\ALPHA";
    WriteFileAt(folder + "\\ALPHA.EXE", "copy");
    WritePrivateProfileStringA(kTitle, "C Copied", folder.c_str(), "VORNE.INI");
    ASSERT_NO_FATAL_FAILURE(Open(Copied));
    ASSERT_TRUE(cd.TakeOut());
    PressButton(Button(CopyButton));
    HWND box = WaitForCdBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NO_FATAL_FAILURE(Answer(box, "Cancel"));
    ASSERT_NO_FATAL_FAILURE(ExpectNoBox());
    EXPECT_NE(GetFileAttributesA((folder + "\\ALPHA.EXE").c_str()), INVALID_FILE_ATTRIBUTES);
    char recorded[MAX_PATH] = {};
    GetPrivateProfileStringA(kTitle, "C Copied", "", recorded, MAX_PATH, "VORNE.INI");
    EXPECT_EQ(std::string(recorded), folder);

    // With the CD back, Retry leads to the question.
    PressButton(Button(CopyButton));
    box = WaitForCdBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(cd.PutBack());
    ASSERT_NO_FATAL_FAILURE(Answer(box, "&Retry"));
    HWND question = program->WaitForDialogTitled("Delete Game");
    ASSERT_NE(question, nullptr);
    PressButton(FindButton(question, "Cancel"));
    ASSERT_NO_FATAL_FAILURE(ExpectNoBox());
}

// A program screen opened without the CD: the box; after Cancel, no button
// that would read the CD is enabled, and once the CD is back the screen
// shows the description and offers them again. Retry with the CD back
// shows everything at once.
TEST_F(MissingCd, TheProgramScreenWithoutTheCdShowsItOnceItIsBack)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(s.list, LB_GETCOUNT, 0, 0) > Other; }));
    ASSERT_TRUE(cd.TakeOut());
    DoubleClickListItem(s.list, Program);
    HWND box = WaitForCdBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NO_FATAL_FAILURE(Answer(box, "Cancel"));
    ASSERT_TRUE(WaitUntilHandled(s.list));
    s = FindScreens(*program);
    ASSERT_NE(s.programView, nullptr);
    EXPECT_EQ(WindowText(s.description), "");
    for (ButtonId button : {RunButton, CopyButton, InstallButton, SetupButton, ManualButton})
        EXPECT_FALSE(IsWindowEnabled(Button(button))) << button;
    EXPECT_TRUE(program->WaitForNoDialog());

    ASSERT_TRUE(cd.PutBack());
    ExpectEventually([&] {
        EXPECT_EQ(WindowText(s.description), "The description\r\n");
        for (ButtonId button : {RunButton, CopyButton, InstallButton, SetupButton, ManualButton})
            EXPECT_TRUE(IsWindowEnabled(Button(button))) << button;
    });
    // The faces are read again: Run shows its own colour.
    ExpectEventually([&] {
        EXPECT_EQ(CapturedAt(CaptureClient(s.programView), Button(RunButton), 5, 5), FaceColor("rcd", 'U'));
    });

    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(cd.TakeOut());
    DoubleClickListItem(s.list, Other);
    box = WaitForCdBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(cd.PutBack());
    ASSERT_NO_FATAL_FAILURE(Answer(box, "&Retry"));
    ASSERT_NO_FATAL_FAILURE(ExpectNoBox());
    EXPECT_EQ(WindowText(s.description), "Another description\r\n");
    EXPECT_TRUE(IsWindowEnabled(Button(RunButton)));

    // A web address needs no CD: its Setup stays.
    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(cd.TakeOut());
    DoubleClickListItem(s.list, WebAddress);
    ASSERT_NO_FATAL_FAILURE(Answer(WaitForCdBox(), "Cancel"));
    ASSERT_TRUE(WaitUntilHandled(s.list));
    EXPECT_TRUE(IsWindowEnabled(Button(SetupButton)));
    EXPECT_FALSE(IsWindowEnabled(Button(RunButton)));
}

// A copy that loses the CD on its way is taken back, and asks for the CD;
// Retry with the CD back opens the copy dialog again on the same folder.
TEST_F(MissingCd, ACopyThatLosesTheCdIsTakenBackAndRetryCopiesAgain)
{
    // Enough files that the copy is still on its way when the CD goes.
    for (int i = 0; i < 2000; ++i)
        cd.Write("CD1\\PROGRAMS\\BIG\\F" + std::to_string(i) + ".DAT", "data");
    const std::string destination = copyFolder + "\\BIG";
    ASSERT_NO_FATAL_FAILURE(Open(Big));
    PressButton(Button(CopyButton));
    HWND dialog = program->WaitForDialogTitled("Copy program to hard disk");
    ASSERT_NE(dialog, nullptr);
    SetDlgItemTextA(dialog, 1014, destination.c_str());
    PressButton(FindButton(dialog, "OK"));
    ASSERT_NE(program->WaitForDialogTitled("Copying F Big"), nullptr);
    ASSERT_TRUE(cd.TakeOut());
    HWND box = WaitForCdBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetFileAttributesA(destination.c_str()), INVALID_FILE_ATTRIBUTES) << "the copy was not taken back";
    ASSERT_TRUE(cd.PutBack());
    ASSERT_NO_FATAL_FAILURE(Answer(box, "&Retry"));

    dialog = program->WaitForDialogTitled("Copy program to hard disk");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_DESTINATION)), destination);
    PressButton(FindButton(dialog, "OK"));
    HWND report = program->WaitForDialogTitled(" Copy to hard disk ", 120000);
    ASSERT_NE(report, nullptr);
    PressButton(FindButton(report, "OK"));
    ASSERT_NO_FATAL_FAILURE(ExpectNoBox());
    EXPECT_EQ(ReadFileAt(destination + "\\F1999.DAT"), "data");
}

}  // namespace
