// CPictureButton: which face it draws for which state, on a real button.
#include "imaging/PictureButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/PictureTesting.h"

using namespace picture_testing;

namespace {

constexpr int kFaceWidth = 16;
constexpr int kFaceHeight = 12;
constexpr UINT kButtonId = 1234;

constexpr Rgb kNormal = 0xFF0000;
constexpr Rgb kPressed = 0x00FF00;
constexpr Rgb kDisabled = 0x0000FF;
constexpr Rgb kOtherNormal = 0xFFFF00;
constexpr Rgb kOtherPressed = 0x00FFFF;
constexpr Rgb kOtherDisabled = 0xFF00FF;

// A CD folder with IMAGES\ holding the faces of three buttons: "test",
// "del" and "nox", which has no disabled face. The button lives in a real
// window; the faces are named from the CD root, whatever folder is current.
class PictureButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<std::pair<std::string, Rgb>> faces = {
            {"spatestU.BMP", kNormal},        {"spatestD.BMP", kPressed},     {"spatestX.BMP", kDisabled},
            {"spadelU.BMP", kOtherNormal},    {"spadelD.BMP", kOtherPressed}, {"spadelX.BMP", kOtherDisabled},
            {"spanoxU.BMP", kOtherNormal},    {"spanoxD.BMP", kOtherPressed},
        };
        for (const auto& face : faces) {
            Bytes bytes = SolidPicture(kFaceWidth, kFaceHeight, face.second);
            m_cd.Write("IMAGES\\" + face.first, std::string(bytes.begin(), bytes.end()));
        }

        ASSERT_NE(m_parent.GetSafeHwnd(), nullptr);
        RECT rect{10, 10, 10 + kFaceWidth, 10 + kFaceHeight};
        ASSERT_TRUE(m_button.Create(nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, rect, &m_parent,
                                    kButtonId));
        m_button.LoadImages(CdRoot(), "test");
    }

    // As the program holds a CD root: without a trailing backslash.
    std::string CdRoot() const { return m_cd.Path().substr(0, m_cd.Path().size() - 1); }

    // What the button draws on a canvas bigger than its faces, asked the
    // way a button asks: WM_DRAWITEM to its parent.
    std::vector<Rgb> Draw(UINT state, UINT action, Canvas& canvas)
    {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = kButtonId;
        item.itemAction = action;
        item.itemState = state;
        item.hwndItem = m_button.GetSafeHwnd();
        item.hDC = canvas.Dc();
        item.rcItem = RECT{0, 0, kFaceWidth, kFaceHeight};
        EXPECT_EQ(::SendMessageA(m_parent.GetSafeHwnd(), WM_DRAWITEM, kButtonId, reinterpret_cast<LPARAM>(&item)),
                  TRUE);
        return canvas.Pixels(canvas.Width(), canvas.Height());
    }

    // The colour at the middle of the button window, as it paints itself.
    Rgb ShownCentre()
    {
        m_button.UpdateWindow();
        Canvas canvas(kFaceWidth, kFaceHeight);
        HDC window = ::GetDC(m_button.GetSafeHwnd());
        ::BitBlt(canvas.Dc(), 0, 0, kFaceWidth, kFaceHeight, window, 0, 0, SRCCOPY);
        ::ReleaseDC(m_button.GetSafeHwnd(), window);
        return canvas.At(kFaceWidth / 2, kFaceHeight / 2);
    }

    // The canvas's pixels with the face's area in one colour.
    static std::vector<Rgb> Expected(const Canvas& canvas, Rgb face)
    {
        std::vector<Rgb> pixels;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                pixels.push_back(x < kFaceWidth && y < kFaceHeight ? face : Canvas::kUntouched);
        return pixels;
    }

    TempFolder m_cd;
    ParentWindow m_parent;
    CPictureButton m_button;
};

struct StateCase {
    UINT state;
    Rgb face;
};

// Until a key is used, as a mouse user sees it.
TEST_F(PictureButtonTest, DrawsTheFaceOfItsStateAndNothingElse)
{
    m_button.HideFocusUntilKey();
    const StateCase cases[] = {
        {0, kNormal},
        {ODS_FOCUS, kNormal},
        {ODS_SELECTED, kPressed},
        {ODS_SELECTED | ODS_FOCUS, kPressed},
        {ODS_DISABLED, kDisabled},
        {ODS_DISABLED | ODS_FOCUS, kDisabled},
        {ODS_SELECTED | ODS_DISABLED, kPressed},
    };
    for (const StateCase& c : cases) {
        for (UINT action : {ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS}) {
            SCOPED_TRACE("state " + std::to_string(c.state) + " action " + std::to_string(action));
            Canvas canvas(kFaceWidth + 4, kFaceHeight + 3);
            EXPECT_EQ(Draw(c.state, action, canvas), Expected(canvas, c.face));
        }
    }
}

// After a key moved the focus, and on systems that hide no focus (Windows
// 98 and NT 4): the focused button shows a focus rectangle inside its face,
// unless the system's UI state says no focus rectangle.
TEST_F(PictureButtonTest, FocusedButtonShowsAFocusRectangleOnceShown)
{
    m_button.HideFocusUntilKey();
    m_button.ShowFocus();
    const struct {
        UINT state;
        Rgb face;
        bool focusRectangle;
    } cases[] = {
        {0, kNormal, false},
        {ODS_FOCUS, kNormal, true},
        {ODS_SELECTED | ODS_FOCUS, kPressed, true},
        {ODS_DISABLED, kDisabled, false},
        {ODS_FOCUS | ODS_NOFOCUSRECT, kNormal, false},
    };
    constexpr int kInset = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        Canvas canvas(kFaceWidth + 4, kFaceHeight + 3);
        std::vector<Rgb> drawn = Draw(c.state, ODA_DRAWENTIRE, canvas);
        std::vector<Rgb> face = Expected(canvas, c.face);
        size_t onRectangle = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                size_t i = static_cast<size_t>(y * canvas.Width() + x);
                bool border = x >= kInset && x < kFaceWidth - kInset && y >= kInset && y < kFaceHeight - kInset &&
                              (x == kInset || x == kFaceWidth - kInset - 1 || y == kInset ||
                               y == kFaceHeight - kInset - 1);
                if (drawn[i] != face[i]) {
                    EXPECT_TRUE(border) << "drawn at " << x << "," << y;
                    ++onRectangle;
                }
            }
        EXPECT_EQ(onRectangle > 0, c.focusRectangle);
    }
}

TEST_F(PictureButtonTest, MissingFaceDrawsNothing)
{
    m_button.LoadImages(CdRoot(), "nox");
    Canvas canvas(kFaceWidth + 4, kFaceHeight + 3);
    EXPECT_EQ(Draw(ODS_DISABLED, ODA_DRAWENTIRE, canvas), Expected(canvas, Canvas::kUntouched))
        << "the earlier disabled face is still drawn";
    EXPECT_EQ(Draw(0, ODA_DRAWENTIRE, canvas), Expected(canvas, kOtherNormal));
}

TEST_F(PictureButtonTest, LoadImagesSwapsAllThreeFaces)
{
    m_button.LoadImages(CdRoot(), "del");
    EXPECT_EQ(m_button.GetDlgCtrlID(), static_cast<int>(kButtonId));
    for (const StateCase& c : {StateCase{0, kOtherNormal}, StateCase{ODS_SELECTED, kOtherPressed},
                               StateCase{ODS_DISABLED, kOtherDisabled}}) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        Canvas canvas(kFaceWidth + 4, kFaceHeight + 3);
        EXPECT_EQ(Draw(c.state, ODA_DRAWENTIRE, canvas), Expected(canvas, c.face));
    }
}

// The button window itself paints its faces as it is pressed and disabled.
TEST_F(PictureButtonTest, RealButtonShowsItsState)
{
    ::SetWindowPos(m_parent.GetSafeHwnd(), HWND_TOP, 0, 0, 200, 150, SWP_SHOWWINDOW);
    m_parent.UpdateWindow();
    auto shown = [&] { return ShownCentre(); };
    EXPECT_EQ(shown(), kNormal);
    m_button.SendMessage(BM_SETSTATE, TRUE);
    EXPECT_EQ(shown(), kPressed);
    m_button.SendMessage(BM_SETSTATE, FALSE);
    EXPECT_EQ(shown(), kNormal);
    m_button.EnableWindow(false);
    EXPECT_EQ(shown(), kDisabled);
}

// Enabled later, a button that started disabled shows its normal face,
// and its pressed face when pressed.
TEST_F(PictureButtonTest, DisabledButtonThatIsEnabledShowsItsNormalFace)
{
    m_button.EnableWindow(false);
    ::SetWindowPos(m_parent.GetSafeHwnd(), HWND_TOP, 0, 0, 200, 150, SWP_SHOWWINDOW);
    m_parent.UpdateWindow();
    auto shown = [&] { return ShownCentre(); };
    EXPECT_EQ(shown(), kDisabled);
    m_button.EnableWindow(true);
    EXPECT_EQ(shown(), kNormal);
    m_button.SendMessage(BM_SETSTATE, TRUE);
    EXPECT_EQ(shown(), kPressed);
}

// Faces read once, ahead or by a draw, are kept when their files go; a
// face read is not read ahead again.
TEST_F(PictureButtonTest, FacesReadOnceAreKeptWhenTheirFilesGo)
{
    ReadFacesAhead(CdRoot(), "del", "UDX");
    ReadFacesAhead(CdRoot(), "del", "D");
    int readAhead = 0;
    while (ReadNextFaceAhead())
        ++readAhead;
    EXPECT_EQ(readAhead, 3);
    Canvas canvas(kFaceWidth + 4, kFaceHeight + 3);
    EXPECT_EQ(Draw(0, ODA_DRAWENTIRE, canvas), Expected(canvas, kNormal));  // read by the draw

    for (const char* name : {"spadelU.BMP", "spadelD.BMP", "spadelX.BMP", "spatestU.BMP"})
        ASSERT_TRUE(::DeleteFileA(m_cd.PathOf(std::string("IMAGES\\") + name).c_str())) << name;
    ReadFacesAhead(CdRoot(), "test", "U");
    EXPECT_FALSE(ReadNextFaceAhead());

    const struct {
        const char* prefix;
        UINT state;
        Rgb face;
    } cases[] = {
        {"del", 0, kOtherNormal},
        {"del", ODS_SELECTED, kOtherPressed},
        {"del", ODS_DISABLED, kOtherDisabled},
        {"test", 0, kNormal},
        {"test", ODS_SELECTED, kPressed},  // never read before: its file is still there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " state " + std::to_string(c.state));
        m_button.LoadImages(CdRoot(), c.prefix);
        EXPECT_EQ(Draw(c.state, ODA_DRAWENTIRE, canvas), Expected(canvas, c.face));
    }
}

// A face's file is named from the CD root with one backslash, for a CD at
// a drive's root and for one in a folder.
TEST(ButtonFacePath, JoinsTheFaceFileToTheCdRoot)
{
    const struct {
        const char* cdRoot;
        const char* prefix;
        char face;
        const char* path;
    } cases[] = {
        {"D:", "exi", 'U', "D:\\IMAGES\\spaexiU.BMP"},
        {"D:\\CDROM", "del", 'X', "D:\\CDROM\\IMAGES\\spadelX.BMP"},
        {"\\\\server\\share\\CD", "rcd", 'D', "\\\\server\\share\\CD\\IMAGES\\sparcdD.BMP"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ButtonFacePath(c.cdRoot, c.prefix, c.face), c.path) << c.cdRoot;
}

}  // namespace
