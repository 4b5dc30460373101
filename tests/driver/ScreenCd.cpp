#include "driver/ScreenCd.h"

#include <gtest/gtest.h>

#include "common/BmpFile.h"
#include "resources/resource.h"

namespace {

struct FaceSize {
    const char* prefix;
    int width;
    int height;
};

const FaceSize kFaces[] = {
    {"ins", 168, 54}, {"exi", 80, 80},  {"rcd", 200, 43}, {"rhd", 200, 43}, {"cop", 200, 43},
    {"del", 200, 43}, {"int", 200, 43}, {"set", 200, 43}, {"man", 200, 43},
};

}  // namespace

uint32_t CatalogPicturePixel(int x, int y)
{
    return (static_cast<uint32_t>(40 + x % 200) << 16) | (static_cast<uint32_t>(30 + y % 200) << 8) | 0x60;
}

uint32_t ProgramPicturePixel(int x, int y)
{
    return (0x50u << 16) | (static_cast<uint32_t>(20 + (x + y) % 220) << 8) | static_cast<uint32_t>(30 + y % 220);
}

uint32_t FaceColor(const std::string& prefix, char letter)
{
    uint32_t hash = 0;
    for (char c : prefix + letter)
        hash = hash * 131 + static_cast<unsigned char>(c);
    // Keep clear of black and of the list's text colour.
    return 0x404040u | (hash & 0xBFBFBF);
}

void WriteScreenPictures(const CdFixture& cd, bool backgrounds)
{
    if (backgrounds) {
        cd.Write("images\\screen1.bmp", Bmp24(kPictureWidth, kPictureHeight, CatalogPicturePixel));
        cd.Write("images\\screen2.bmp", Bmp24(kPictureWidth, kPictureHeight, ProgramPicturePixel));
    }
    for (const FaceSize& face : kFaces)
        for (char letter : {'U', 'D', 'X'})
            cd.Write(std::string("IMAGES\\spa") + face.prefix + letter + ".BMP",
                     SolidBmp24(face.width, face.height, FaceColor(face.prefix, letter)));
}

Screens FindScreens(const ProgramDriver& program)
{
    Screens screens;
    screens.main = program.WaitForMainWindow();
    if (!screens.main)
        return screens;
    screens.list = ChildById(screens.main, IDC_PROGRAM_LIST);
    screens.catalogView = screens.list ? GetParent(screens.list) : nullptr;
    screens.description = ChildById(screens.main, IDC_DESCRIPTION);
    screens.programView = screens.description ? GetParent(screens.description) : nullptr;
    return screens;
}

RECT ChildRect(HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT PictureOriginIn(HWND view, int pictureWidth, int pictureHeight)
{
    RECT client{};
    GetClientRect(view, &client);
    POINT origin;
    origin.x = pictureWidth < client.right ? (client.right - pictureWidth) / 2 : 0;
    origin.y = pictureHeight < client.bottom ? (client.bottom - pictureHeight) / 2 : 0;
    return origin;
}

void ExpectPlaced(HWND view, const std::vector<Place>& places, int pictureWidth, int pictureHeight)
{
    // The views move their controls when they paint.
    ExpectEventually([&] {
        POINT origin = PictureOriginIn(view, pictureWidth, pictureHeight);
        for (const Place& place : places) {
            SCOPED_TRACE(place.id);
            RECT rect = ChildRect(ChildById(view, place.id));
            EXPECT_EQ(rect.left, origin.x + place.left);
            EXPECT_EQ(rect.top, origin.y + place.top);
            EXPECT_EQ(rect.right - rect.left, place.width);
            EXPECT_EQ(rect.bottom - rect.top, place.height);
        }
    });
}

void ExpectMessageBox(HWND box, const std::string& caption, const std::string& text, HWND owner)
{
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), caption);
    EXPECT_EQ(StaticTexts(box), std::vector<std::string>{text});
    EXPECT_EQ(GetWindow(box, GW_OWNER), owner);
}

uint32_t CapturedAt(const Capture& capture, HWND child, int x, int y)
{
    RECT rect = ChildRect(child);
    return capture.At(rect.left + x, rect.top + y);
}

bool OpenProgram(const ProgramDriver& program, Screens& screens, int index)
{
    if (!WaitUntil([&] { return SendMessageW(screens.list, LB_GETCOUNT, 0, 0) > index; }))
        return false;
    DoubleClickListItem(screens.list, index);
    bool shown = WaitUntil([&] {
        screens = FindScreens(program);
        return screens.programView && IsWindowVisible(screens.programView);
    });
    return shown && WaitUntilHandled(screens.list);
}

bool GoBack(Screens& screens)
{
    PressButton(ChildById(screens.programView, IDC_BACK));
    bool shown = WaitUntil([&] { return IsWindowVisible(screens.catalogView) != FALSE; });
    return shown && WaitUntilHandled(screens.list);
}

void ProgramScreenRun::Open(const std::string& cdRoot, int row)
{
    program = std::make_unique<ProgramDriver>(cdRoot);
    s = FindScreens(*program);
    ASSERT_NE(s.list, nullptr) << (program->HasExited()
                                       ? "install.exe ended with " + std::to_string(program->WaitForExit())
                                       : std::string("the main window has no list"));
    ASSERT_TRUE(OpenProgram(*program, s, row));
}

uint32_t ProgramScreenRun::ShownFace(int id) const
{
    return CapturedAt(CaptureClient(s.programView), Button(id), 5, 5);
}

void ProgramScreenRun::ExpectFaces(const char* run, const char* copy) const
{
    ExpectEventually([&] {
        EXPECT_EQ(ShownFace(IDC_RUN), FaceColor(run, IsWindowEnabled(Button(IDC_RUN)) ? 'U' : 'X'));
        EXPECT_EQ(ShownFace(IDC_COPY), FaceColor(copy, 'U'));
    });
}

void ProgramScreenRun::Answer(HWND box, const char* button) const
{
    ASSERT_NE(box, nullptr);
    HWND pressed = FindButton(box, button);
    if (!pressed)
        pressed = FindButton(box, std::string("&") + button);  // Yes and No of a box
    ASSERT_NE(pressed, nullptr) << button;
    PressButton(pressed);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    ASSERT_TRUE(WaitUntilHandled(s.list));
}
