#include <gtest/gtest.h>

#include <iterator>

#include "common/BmpFile.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

// One row per case of the button table; names sort in this order.
const char kCatalog[] =
    "Program Screen CD,CD1,6\r\n"
    "A Everything,AAA,AAA.EXE,SETUP.EXE,AAA.TXT,AAA.BMP,WIN32,1,yes,HOME.HTM,AAA.TXT,,,,winntrun,,AAA.EXE\r\n"
    "B Nothing,BBB,B,S,BBB.TXT,BBB.BMP,WIN32,1,no,,M,,,,,,\r\n"
    "C Short Fields,CCC,CC,SS,CCC.TXT,CCC.BMP,WIN32,1,YES,w,MM,,,,,,\r\n"
    "D Lines,DDD,DDD.EXE,,DDD.TXT,WIDE.BMP,WIN32,1,yes,,,,,,,,\r\n"
    "E No Description,EEE,EEE.EXE,,MISSING.TXT,AAA.BMP,WIN32,1,yes,,,,,,,,\r\n"
    "F Copy Not Allowed,FFF,FFF.EXE,,FFF.TXT,AAA.BMP,WIN32,1,no,,,,,,,,\r\n";

enum Row { Everything, Nothing, ShortFields, Lines, NoDescription, CopyNotAllowed };

const char kTitle[] = "Program Screen CD";

uint32_t ScreenshotPixel(int x, int y)
{
    return (static_cast<uint32_t>((x * 3) & 0xFF) << 16) | 0x2000u | static_cast<uint32_t>((y * 5) & 0xFF);
}

class ProgramScreen : public testing::Test {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        for (const char* name : {"AAA", "BBB", "CCC", "FFF"})
            cd.Write(std::string("CD1\\DATA\\") + name + ".TXT", std::string("About ") + name + "\r\n");
        cd.Write("CD1\\DATA\\DDD.TXT", "x\r\ny\r\nz");  // no line end after the last line
        cd.Write("CD1\\DATA\\AAA.BMP", Bmp24(340, 215, ScreenshotPixel));
        // Another size: left half red, right half blue, stretched to 340 x 215.
        cd.Write("CD1\\DATA\\WIDE.BMP", Bmp24(100, 50, [](int x, int) { return x < 50 ? 0xFF0000u : 0x0000FFu; }));
        for (const char* program : {"A Everything", "B Nothing", "C Short Fields", "D Lines"})
            WritePrivateProfileStringA(kTitle, program, nullptr, "VORNE.INI");
    }

    void TearDown() override { WritePrivateProfileStringA(kTitle, nullptr, nullptr, "VORNE.INI"); }

    // Starts the program and opens list position `row`.
    bool StartAndOpen(int row)
    {
        program = std::make_unique<ProgramDriver>(cd.Root());
        s = FindScreens(*program);
        return s.list && OpenProgram(*program, s, row);
    }

    // Starts the program and double-clicks list position `row`, waiting for
    // nothing after: a box may come up first.
    void StartAndDoubleClick(int row)
    {
        program = std::make_unique<ProgramDriver>(cd.Root());
        s = FindScreens(*program);
        ASSERT_NE(s.list, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return SendMessageW(s.list, LB_GETCOUNT, 0, 0) > row; }));
        DoubleClickListItem(s.list, row);
    }

    HWND Button(int id) const { return ChildById(s.programView, id); }

    // The colour a button shows now.
    uint32_t ShownFace(int id) { return CapturedAt(CaptureClient(s.programView), Button(id), 5, 5); }

    CdFixture cd;
    std::unique_ptr<ProgramDriver> program;
    Screens s;
};

struct EnableCase {
    Row row;
    bool run, copy, install, setup, manual;
};

TEST_F(ProgramScreen, EnablesTheActionsTheRecordSupports)
{
    const EnableCase cases[] = {
        {Everything, true, true, true, true, true},
        {Nothing, false, false, false, false, false},
        {ShortFields, true, true, true, true, true},  // two characters, or one for the web page
        {CopyNotAllowed, true, false, false, false, false},
    };
    ASSERT_TRUE(StartAndOpen(Everything));
    for (const EnableCase& c : cases) {
        SCOPED_TRACE(c.row);
        if (c.row != Everything) {
            ASSERT_TRUE(GoBack(s));
            ASSERT_TRUE(OpenProgram(*program, s, c.row));
        }
        EXPECT_EQ(IsWindowEnabled(Button(1020)) != FALSE, c.run);
        EXPECT_EQ(IsWindowEnabled(Button(1001)) != FALSE, c.copy);
        EXPECT_EQ(IsWindowEnabled(Button(1000)) != FALSE, c.install);
        EXPECT_EQ(IsWindowEnabled(Button(1025)) != FALSE, c.setup);
        EXPECT_EQ(IsWindowEnabled(Button(1019)) != FALSE, c.manual);
        EXPECT_TRUE(IsWindowEnabled(Button(6001)));
    }
    // A disabled Copy button of a program without copy shows the X face of "cop".
    ExpectEventually([&] { EXPECT_EQ(ShownFace(1001), FaceColor("cop", 'X')); });
}

TEST_F(ProgramScreen, LayoutFollowsThePicture)
{
    ASSERT_TRUE(StartAndOpen(Everything));
    ExpectPlaced(s.programView, {
        {IDC_BACK, 60, 333, 80, 80},   {IDC_RUN, 393, 33, 200, 43},  {IDC_COPY, 393, 76, 200, 43},
        {IDC_INSTALL, 393, 119, 200, 43}, {IDC_SETUP, 393, 162, 200, 43}, {IDC_MANUAL, 393, 205, 200, 43},
        {IDC_DESCRIPTION, 165, 275, 421, 122},
    });

    // The screenshot of 340 x 215 is copied unscaled at its place.
    ExpectEventually([&] {
        POINT origin = PictureOriginIn(s.programView);
        Capture shot = CaptureClient(s.programView);
        EXPECT_EQ(shot.At(origin.x + 44, origin.y + 35), ScreenshotPixel(0, 0));
        EXPECT_EQ(shot.At(origin.x + 44 + 339, origin.y + 35 + 214), ScreenshotPixel(339, 214));
        EXPECT_EQ(shot.At(origin.x + 44 + 100, origin.y + 35 + 100), ScreenshotPixel(100, 100));
        EXPECT_EQ(shot.At(origin.x + 10, origin.y + 10), ProgramPicturePixel(10, 10));
        EXPECT_EQ(shot.At(0, 0), 0u);
    });

    // Smaller than the picture: placed from 0 on that axis.
    ShowWindow(s.main, SW_RESTORE);
    SetWindowPos(s.main, nullptr, 0, 0, 700, 500, SWP_NOZORDER);
    ExpectEventually([&] {
        RECT client{};
        GetClientRect(s.programView, &client);
        EXPECT_LT(client.bottom, kPictureHeight);
    });
    ExpectPlaced(s.programView, {{IDC_BACK, 60, 333, 80, 80}});
}

TEST_F(ProgramScreen, OtherScreenshotSizesAreStretchedToTheArea)
{
    ASSERT_TRUE(StartAndOpen(Lines));
    ExpectEventually([&] {
        POINT origin = PictureOriginIn(s.programView);
        POINT area = {origin.x + 44, origin.y + 35};
        Capture shot = CaptureClient(s.programView);
        EXPECT_EQ(shot.At(area.x, area.y), 0xFF0000u);
        EXPECT_EQ(shot.At(area.x + 160, area.y + 214), 0xFF0000u);
        EXPECT_EQ(shot.At(area.x + 180, area.y), 0x0000FFu);
        EXPECT_EQ(shot.At(area.x + 339, area.y + 214), 0x0000FFu);
        EXPECT_NE(shot.At(area.x + 340, area.y + 100), 0x0000FFu);
        EXPECT_NE(shot.At(area.x + 100, area.y + 215), 0xFF0000u);
    });
}

TEST_F(ProgramScreen, DescriptionLinesEndInCarriageReturnAndLineFeed)
{
    ASSERT_TRUE(StartAndOpen(Lines));
    EXPECT_EQ(WindowText(s.description), "x\r\ny\r\nz\r\n");
    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(OpenProgram(*program, s, Everything));
    EXPECT_EQ(WindowText(s.description), "About AAA\r\n");
}

TEST_F(ProgramScreen, MissingDescriptionIsReportedWithItsPath)
{
    ASSERT_NO_FATAL_FAILURE(StartAndDoubleClick(NoDescription));
    HWND box = program->WaitForDialog();
    ExpectMessageBox(box, "Error Loading Diz", "CD1\\DATA\\MISSING.TXT\n\n" + SystemReason(ERROR_FILE_NOT_FOUND), s.main);
    PressButton(FindButton(box, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
    // The box returns into the handling of the clicks, which then empties the description.
    ASSERT_TRUE(WaitUntilHandled(s.list));
    s = FindScreens(*program);
    EXPECT_EQ(WindowText(s.description), "");
}

// A box disables the main window and runs inside a handler of the program
// screen: a close that arrives then (from the task list, or a script)
// waits until the box is answered, instead of destroying the screen the
// box returns into.
TEST_F(ProgramScreen, CloseWhileABoxIsUpWaitsForTheAnswer)
{
    ASSERT_NO_FATAL_FAILURE(StartAndDoubleClick(NoDescription));
    HWND box = program->WaitForDialogTitled("Error Loading Diz");
    ASSERT_NE(box, nullptr);

    PostMessageA(s.main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntilHandled(s.list));
    EXPECT_FALSE(program->HasExited());
    EXPECT_TRUE(IsWindow(box));

    PressButton(FindButton(box, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
    ASSERT_TRUE(WaitUntilHandled(s.list));
    EXPECT_FALSE(program->HasExited());
    PostMessageA(s.main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program->WaitForExit(), 0);
}

struct RegisterCase {
    const char* value;
    bool copied;
};

TEST_F(ProgramScreen, RegisterValueChoosesTheRunAndCopyPictures)
{
    const RegisterCase cases[] = {{"", false}, {"D:", false}, {"C:\\", true}, {"C:\\GAMES\\A", true}};
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.value);
        WritePrivateProfileStringA(kTitle, "A Everything", c.value, "VORNE.INI");
        ASSERT_TRUE(StartAndOpen(Everything));
        ExpectEventually([&] {
            EXPECT_EQ(ShownFace(1020), FaceColor(c.copied ? "rhd" : "rcd", 'U'));
            EXPECT_EQ(ShownFace(1001), FaceColor(c.copied ? "del" : "cop", 'U'));
        });
        program.reset();
    }
}

TEST_F(ProgramScreen, RegisterIsReadAgainOnlyForAnotherProgram)
{
    ASSERT_TRUE(StartAndOpen(Everything));
    ExpectEventually([&] { EXPECT_EQ(ShownFace(1020), FaceColor("rcd", 'U')); });

    // A, back, A: not read again. The catalog screen was shown in between,
    // so the faces seen are the ones painted anew.
    WritePrivateProfileStringA(kTitle, "A Everything", "C:\\COPY", "VORNE.INI");
    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(OpenProgram(*program, s, Everything));
    ExpectEventually([&] { EXPECT_EQ(ShownFace(1020), FaceColor("rcd", 'U')); });

    // A, B, A: read again.
    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(OpenProgram(*program, s, ShortFields));
    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(OpenProgram(*program, s, Everything));
    ExpectEventually([&] {
        EXPECT_EQ(ShownFace(1020), FaceColor("rhd", 'U'));
        EXPECT_EQ(ShownFace(1001), FaceColor("del", 'U'));
    });
}

// Each button shows the face of its state as the programs change: a
// disabled button that is enabled shows its normal face, and the other way.
TEST_F(ProgramScreen, ButtonsShowTheFaceOfTheirStateFromProgramToProgram)
{
    const struct {
        Row row;
        const char* faces;  // Run, Copy, Install, Setup, Manual
    } visits[] = {
        {Nothing, "XXXXX"},
        {Everything, "UUUUU"},
        {CopyNotAllowed, "UXXXX"},
        {Nothing, "XXXXX"},
        {ShortFields, "UUUUU"},
    };
    const struct {
        int id;
        const char* prefix;
    } buttons[] = {{IDC_RUN, "rcd"}, {IDC_COPY, "cop"}, {IDC_INSTALL, "int"}, {IDC_SETUP, "set"}, {IDC_MANUAL, "man"}};
    ASSERT_TRUE(StartAndOpen(visits[0].row));
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.faces);
        if (&visit != &visits[0]) {
            ASSERT_TRUE(GoBack(s));
            ASSERT_TRUE(OpenProgram(*program, s, visit.row));
        }
        ExpectEventually([&] {
            for (size_t i = 0; i < std::size(buttons); ++i)
                EXPECT_EQ(ShownFace(buttons[i].id), FaceColor(buttons[i].prefix, visit.faces[i])) << buttons[i].prefix;
        });
    }
}

// A face once read is kept for the run: with the CD's faces gone, the
// screen shown again and a press still show them.
TEST_F(ProgramScreen, FacesOnceShownAreKeptWhenTheirFilesGo)
{
    ASSERT_TRUE(StartAndOpen(Everything));
    ExpectEventually([&] { EXPECT_EQ(ShownFace(1020), FaceColor("rcd", 'U')); });
    SendMessageW(Button(1020), BM_SETSTATE, TRUE, 0);
    ExpectEventually([&] { EXPECT_EQ(ShownFace(1020), FaceColor("rcd", 'D')); });
    SendMessageW(Button(1020), BM_SETSTATE, FALSE, 0);
    ExpectEventually([&] { EXPECT_EQ(ShownFace(6001), FaceColor("exi", 'U')); });

    for (const char* prefix : {"rcd", "cop", "int", "set", "man", "exi"})
        for (char letter : {'U', 'D', 'X'})
            DeleteFileA(cd.PathOf(std::string("IMAGES\\spa") + prefix + letter + ".BMP").c_str());
    ASSERT_TRUE(GoBack(s));
    ExpectEventually([&] {
        EXPECT_EQ(CapturedAt(CaptureClient(s.catalogView), ChildById(s.catalogView, IDC_EXIT), 10, 10),
                  FaceColor("exi", 'U'));
    });
    ASSERT_TRUE(OpenProgram(*program, s, Everything));
    ExpectEventually([&] {
        EXPECT_EQ(ShownFace(1020), FaceColor("rcd", 'U'));
        EXPECT_EQ(ShownFace(1001), FaceColor("cop", 'U'));
        EXPECT_EQ(ShownFace(1019), FaceColor("man", 'U'));
        EXPECT_EQ(ShownFace(6001), FaceColor("exi", 'U'));
    });
    SendMessageW(Button(1020), BM_SETSTATE, TRUE, 0);
    ExpectEventually([&] { EXPECT_EQ(ShownFace(1020), FaceColor("rcd", 'D')); });
    SendMessageW(Button(1020), BM_SETSTATE, FALSE, 0);
    ExpectEventually([&] { EXPECT_EQ(ShownFace(1020), FaceColor("rcd", 'U')); });
}

// The description of the program shown last is kept, as its screenshot
// is: opening it again reads nothing, and another program's is read anew.
TEST_F(ProgramScreen, DescriptionShownLastIsKept)
{
    ASSERT_TRUE(StartAndOpen(Everything));
    ASSERT_EQ(WindowText(s.description), "About AAA\r\n");
    ASSERT_TRUE(DeleteFileA(cd.PathOf("CD1\\DATA\\AAA.TXT").c_str()));
    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(OpenProgram(*program, s, Everything));
    EXPECT_EQ(WindowText(s.description), "About AAA\r\n");
    EXPECT_EQ(program->WaitForDialog(0), nullptr);

    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(OpenProgram(*program, s, Nothing));
    EXPECT_EQ(WindowText(s.description), "About BBB\r\n");
    ASSERT_TRUE(GoBack(s));
    DoubleClickListItem(s.list, Everything);
    HWND box = program->WaitForDialog();
    ExpectMessageBox(box, "Error Loading Diz", "CD1\\DATA\\AAA.TXT\n\n" + SystemReason(ERROR_FILE_NOT_FOUND), s.main);
    PressButton(FindButton(box, "OK"));
    ASSERT_TRUE(program->WaitForNoDialog());
}

TEST_F(ProgramScreen, SwitchingToAnotherApplicationAndBackReloadsNothing)
{
    ASSERT_TRUE(StartAndOpen(Everything));
    ASSERT_EQ(WindowText(s.description), "About AAA\r\n");
    cd.Write("CD1\\DATA\\AAA.TXT", "Changed\r\n");

    HWND other = CreateWindowA("STATIC", "another application", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200,
                               nullptr, nullptr, nullptr, nullptr);
    // The program hears of each switch in messages sent to it, which it
    // handles before anything posted to it afterwards.
    SetForegroundWindow(other);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other; }));
    ASSERT_TRUE(WaitUntilHandled(s.list));
    SetForegroundWindow(s.main);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == s.main; }));
    ASSERT_TRUE(WaitUntilHandled(s.list));
    DestroyWindow(other);
    EXPECT_EQ(GetForegroundWindow(), s.main);
    EXPECT_EQ(WindowText(s.description), "About AAA\r\n");
}

}  // namespace
