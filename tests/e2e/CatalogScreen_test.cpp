#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "driver/ScreenCd.h"
#include "framework/FrameworkIds.h"
#include "resources/Version.h"
#include "resources/resource.h"

namespace {

// Records in the file's order; the list shows them sorted. The first two
// are in the list's order, the third sorts in between them.
const char kCatalog[] =
    "Screens CD,CD1,4\r\n"
    "apple Chess,APPLE,APPLE.EXE,,APPLE.TXT,APPLE.BMP,WIN32,1,yes,,,,,win95run,winntrun,,APPLE.EXE\r\n"
    "Zebra Paint,ZEBRA,ZEBRA.EXE,,ZEBRA.TXT,ZEBRA.BMP,WIN32,1,yes,,,,,win95run,winntrun,,ZEBRA.EXE\r\n"
    "Mango Mail,MANGO,MANGO.EXE,,MANGO.TXT,MANGO.BMP,WIN32,1,yes,,,,,win95run,winntrun,,MANGO.EXE\r\n"
    "Banana Calc,BANANA,BANANA.EXE,,BANANA.TXT,BANANA.BMP,WIN32,1,yes,,,,,win95run,winntrun,,BANANA.EXE\r\n";

const char* const kSorted[] = {"apple Chess", "Banana Calc", "Mango Mail", "Zebra Paint"};

class CatalogScreen : public testing::Test {
protected:
    void SetUp() override
    {
        WriteScreenPictures(cd);
        cd.Write("INSTALL.DAT", kCatalog);
        for (const char* name : {"ZEBRA", "APPLE", "MANGO", "BANANA"})
            cd.Write(std::string("CD1\\DATA\\") + name + ".TXT", std::string("About ") + name + "\r\n");
    }

    CdFixture cd;
};

void ExpectCatalogLayout(const Screens& s, int pictureWidth, int pictureHeight)
{
    ExpectPlaced(s.catalogView,
                 {{IDC_PROGRAM_LIST, 293, 43, 285, 340}, {IDC_INS_PICTURE, 70, 255, 168, 54}, {IDC_EXIT, 60, 333, 80, 80}},
                 pictureWidth, pictureHeight);
}

// A child's client area in its parent's client coordinates.
RECT ClientRectIn(HWND child)
{
    RECT rect{};
    GetClientRect(child, &rect);
    MapWindowPoints(child, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(CatalogScreen, ControlsFollowThePictureAtLargeAndSmallClientSizes)
{
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    ExpectEventually([&] {
        RECT client{};
        GetClientRect(s.catalogView, &client);
        EXPECT_GT(client.right, kPictureWidth);
        EXPECT_GT(client.bottom, kPictureHeight);
    });
    ExpectCatalogLayout(s, kPictureWidth, kPictureHeight);

    // A client area smaller than the picture puts it at 0 on that axis.
    ShowWindow(s.main, SW_RESTORE);
    SetWindowPos(s.main, nullptr, 0, 0, 900, 500, SWP_NOZORDER);
    ExpectEventually([&] {
        RECT client{};
        GetClientRect(s.catalogView, &client);
        EXPECT_LT(client.bottom, kPictureHeight);
        EXPECT_GT(client.right, kPictureWidth);
    });
    ExpectCatalogLayout(s, kPictureWidth, kPictureHeight);
}

TEST_F(CatalogScreen, MissingPicturePlacesFromTheCentre)
{
    CdFixture bare;
    WriteScreenPictures(bare, false);
    bare.Write("INSTALL.DAT", kCatalog);
    ProgramDriver program(bare.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    ExpectCatalogLayout(s, 0, 0);
}

TEST_F(CatalogScreen, ShowsThePictureTheNamesAndBlackAround)
{
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    ExpectEventually([&] {
        Capture shot = CaptureClient(s.catalogView);
        ASSERT_GT(shot.width, kPictureWidth);
        POINT origin = PictureOriginIn(s.catalogView, kPictureWidth, kPictureHeight);

        RECT controls[] = {ChildRect(s.list), ChildRect(ChildById(s.catalogView, IDC_INS_PICTURE)),
                           ChildRect(ChildById(s.catalogView, IDC_EXIT))};
        int mismatches = 0;
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x) {
                POINT at = {origin.x + x, origin.y + y};
                bool covered = false;
                for (const RECT& r : controls)
                    covered = covered || PtInRect(&r, at);
                if (!covered && shot.At(at.x, at.y) != CatalogPicturePixel(x, y))
                    ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);

        // Black around the picture.
        EXPECT_EQ(shot.At(0, 0), 0u);
        EXPECT_EQ(shot.At(origin.x - 1, origin.y + 10), 0u);
        EXPECT_EQ(shot.At(origin.x + kPictureWidth, origin.y + kPictureHeight - 1), 0u);
        EXPECT_EQ(shot.At(shot.width - 1, shot.height - 1), 0u);

        // The names in RGB(185, 185, 0) on black: smoothed edges only blend
        // the two, which keeps red and green equal, at most 185, and no blue.
        // The list has the focus: the dotted frame of its caret item is left out.
        RECT list = ChildRect(s.list);
        RECT caret{};
        SendMessageW(s.list, LB_GETITEMRECT, SendMessageW(s.list, LB_GETCARETINDEX, 0, 0),
                     reinterpret_cast<LPARAM>(&caret));
        MapWindowPoints(s.list, s.catalogView, reinterpret_cast<POINT*>(&caret), 2);
        auto onCaretFrame = [&](int x, int y) {
            bool inside = x >= caret.left && x < caret.right && y >= caret.top && y < caret.bottom;
            return inside && (x == caret.left || x == caret.right - 1 || y == caret.top || y == caret.bottom - 1);
        };
        int text = 0, other = 0;
        for (int y = list.top + 2; y < list.top + 80; ++y)
            for (int x = list.left + 2; x < list.left + 150; ++x) {
                if (onCaretFrame(x, y))
                    continue;
                DWORD pixel = shot.At(x, y);
                DWORD red = pixel >> 16, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
                if (pixel == 0xB9B900)
                    ++text;
                else if (blue != 0 || red != green || red > 185)
                    ++other;
            }
        EXPECT_GT(text, 50);
        EXPECT_EQ(other, 0);

        // The empty area of the list, below the last name, is black throughout.
        RECT empty = ClientRectIn(s.list);
        RECT last{};
        SendMessageW(s.list, LB_GETITEMRECT, std::size(kSorted) - 1, reinterpret_cast<LPARAM>(&last));
        empty.top += last.bottom;
        ASSERT_GT(empty.bottom - empty.top, 100);
        int notBlack = 0;
        for (int y = empty.top; y < empty.bottom; ++y)
            for (int x = empty.left; x < empty.right; ++x)
                notBlack += shot.At(x, y) != 0;
        EXPECT_EQ(notBlack, 0);

        // The disabled ins picture shows its X face.
        EXPECT_EQ(CapturedAt(shot, ChildById(s.catalogView, IDC_INS_PICTURE), 10, 10), FaceColor("ins", 'X'));
        EXPECT_EQ(CapturedAt(shot, ChildById(s.catalogView, IDC_EXIT), 10, 10), FaceColor("exi", 'U'));
    });
}

TEST_F(CatalogScreen, ListIsSortedAndADoubleClickOpensThatProgram)
{
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    ExpectEventually([&] {
        EXPECT_EQ(ListBoxItems(s.list), std::vector<std::string>(std::begin(kSorted), std::end(kSorted)));
    });

    // Each position opens its own program, before the name that sorted in
    // between and after it.
    ASSERT_TRUE(OpenProgram(program, s, 0));
    EXPECT_EQ(WindowText(s.description), "About APPLE\r\n");
    HWND programView = s.programView;

    ASSERT_TRUE(GoBack(s));
    EXPECT_EQ(SendMessageW(s.list, LB_GETCURSEL, 0, 0), 0);
    ASSERT_TRUE(OpenProgram(program, s, 2));
    EXPECT_EQ(WindowText(s.description), "About MANGO\r\n");
    // The program screen is made once.
    EXPECT_EQ(s.programView, programView);
    ASSERT_TRUE(GoBack(s));
    EXPECT_EQ(SendMessageW(s.list, LB_GETCURSEL, 0, 0), 2);
    ASSERT_TRUE(OpenProgram(program, s, 3));
    EXPECT_EQ(WindowText(s.description), "About ZEBRA\r\n");
    EXPECT_EQ(s.programView, programView);
    ASSERT_TRUE(GoBack(s));
    ASSERT_TRUE(OpenProgram(program, s, 1));
    EXPECT_EQ(WindowText(s.description), "About BANANA\r\n");
}

TEST_F(CatalogScreen, DoubleClickInAnEmptyListDoesNothing)
{
    cd.Write("INSTALL.DAT", "Empty CD,CD1,0\r\n");
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    EXPECT_TRUE(ListBoxItems(s.list).empty());
    DoubleClickListItem(s.list, 0);
    // By the time the clicks are handled a program screen would be up.
    ASSERT_TRUE(WaitUntilHandled(s.list));
    s = FindScreens(program);
    EXPECT_EQ(s.programView, nullptr);
    EXPECT_TRUE(IsWindowVisible(s.list));
}

TEST_F(CatalogScreen, SecondNewListsEachProgramOnceAndOpenDoesNothing)
{
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    std::vector<std::string> before;
    ExpectEventually([&] {
        before = ListBoxItems(s.list);
        EXPECT_EQ(before.size(), 4u);
    });
    // New and Open end with the catalog screen setting the title again: a
    // title of the test's own shows when the program has got that far.
    auto retitle = [&] { SendMessageW(s.main, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"(the test's title)")); };
    auto expectListedOnce = [&] {
        ExpectEventually([&] { EXPECT_EQ(WindowText(s.main), "Screens CD"); });
        EXPECT_EQ(ListBoxItems(s.list), before);
    };

    retitle();
    TypeKey(s.main, 'N', true);
    expectListedOnce();

    // Ctrl+O offers no file and keeps the list and its selection; a key
    // whose effect shows comes after it, as typed keys are handled in turn.
    TypeKey(s.main, VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(s.list, LB_GETCARETINDEX, 0, 0) == 1; }));
    retitle();
    TypeKey(s.main, 'O', true);
    TypeKey(s.main, VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(s.list, LB_GETCARETINDEX, 0, 0) == 2; }));
    EXPECT_EQ(program.TopLevelWindows().size(), 1u) << "Ctrl+O showed a dialog";
    EXPECT_EQ(WindowText(s.main), "(the test's title)") << "Ctrl+O updated the screens";
    EXPECT_EQ(ListBoxItems(s.list), before);
    EXPECT_EQ(SendMessageW(s.list, LB_GETSEL, 2, 0), 1) << "the selection moved with the caret";
}

TEST_F(CatalogScreen, AboutBoxGivesTheMakersWebAndSupportAddresses)
{
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    PostMessageA(s.main, WM_COMMAND, ID_APP_ABOUT, 0);  // Help > About; the box runs inside the command
    HWND about = program.WaitForDialogTitled("About Install");
    ASSERT_NE(about, nullptr);
    std::vector<std::string> lines;
    for (HWND child : ChildWindows(about))
        lines.push_back(WindowText(child));
    auto shows = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(shows("Web: " VORNE_WEB_ADDRESS));
    EXPECT_TRUE(shows("Support: " VORNE_SUPPORT_ADDRESS));
    EXPECT_TRUE(shows(VORNE_COPYRIGHT));
    PressButton(GetDlgItem(about, IDOK));
    EXPECT_TRUE(program.WaitForNoDialog());
}

TEST_F(CatalogScreen, ExitButtonEndsTheProgram)
{
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    PressButton(ChildById(s.catalogView, IDC_EXIT));
    EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(CatalogScreen, FrameCannotBeMadeSmallerThan640By480)
{
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.main, nullptr);
    ShowWindow(s.main, SW_RESTORE);
    SetWindowPos(s.main, nullptr, 0, 0, 300, 200, SWP_NOZORDER);
    ExpectEventually([&] {
        RECT window{};
        GetWindowRect(s.main, &window);
        EXPECT_EQ(window.right - window.left, 640);
        EXPECT_EQ(window.bottom - window.top, 480);
    });
}

}  // namespace
