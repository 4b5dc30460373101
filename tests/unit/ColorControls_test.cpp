// CColorEdit and CColorListBox: yellow on black, asked through their parent.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/ColorEdit.h"
#include "controls/ColorListBox.h"
#include "unit/PictureTesting.h"

using namespace picture_testing;

namespace {

// As a pixel this yellow is 0xB9B900, since 185 is 0xB9; the paint test at the end looks for that
// number, so the two must change together.
constexpr COLORREF kText = RGB(185, 185, 0);
constexpr COLORREF kBackground = RGB(0, 0, 0);
// The unset pair differs from the colours the controls set, so a device context left alone can be
// told from one that was coloured.
constexpr COLORREF kUnsetText = RGB(1, 2, 3);
constexpr COLORREF kUnsetBackground = RGB(4, 5, 6);

// GetObjectA returns the number of bytes it wrote, so only a full LOGBRUSH counts. A null or
// deleted handle fails at the type check, before its fields are read.
bool IsBlackSolidBrush(HBRUSH brush)
{
    LOGBRUSH logical{};
    return ::GetObjectType(brush) == OBJ_BRUSH && ::GetObjectA(brush, sizeof logical, &logical) == sizeof logical &&
           logical.lbStyle == BS_SOLID && logical.lbColor == kBackground;
}

// A device context as a control would hand it over, with its own colours.
struct ControlDc {
    ControlDc()
    {
        ::SetTextColor(canvas.Dc(), kUnsetText);
        ::SetBkColor(canvas.Dc(), kUnsetBackground);
    }
    Canvas canvas{1, 1};
};

// The parent's answer to a colour request from `control`, which it reflects.
HBRUSH AskParent(CWnd& parent, UINT message, const CWnd& control, HDC dc)
{
    // SendMessageA returns only when the request has been handled, so the text and background
    // colours can be read from the device context straight afterwards.
    return reinterpret_cast<HBRUSH>(::SendMessageA(parent.GetSafeHwnd(), message, reinterpret_cast<WPARAM>(dc),
                                                   reinterpret_cast<LPARAM>(control.GetSafeHwnd())));
}

TEST(ColorListBox, MakesOneBlackBrushAndSetsTheColors)
{
    ParentWindow parent;
    // Held by pointer so that the list box can be destroyed before the test ends, while its parent
    // still exists.
    auto list = std::make_unique<CColorListBox>();
    ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, RECT{0, 0, 100, 80}, &parent, 201));

    ControlDc first;
    HBRUSH brush = AskParent(parent, WM_CTLCOLORLISTBOX, *list, first.canvas.Dc());
    EXPECT_TRUE(IsBlackSolidBrush(brush));
    EXPECT_EQ(::GetTextColor(first.canvas.Dc()), kText);
    EXPECT_EQ(::GetBkColor(first.canvas.Dc()), kBackground);

    // A new device context starts with the unset colours again: the brush is made once, but the
    // colours have to be set at every request.
    ControlDc second;
    EXPECT_EQ(AskParent(parent, WM_CTLCOLORLISTBOX, *list, second.canvas.Dc()), brush);
    EXPECT_EQ(::GetTextColor(second.canvas.Dc()), kText);

    list.reset();
    // GetObjectType gives 0 for a handle that is no longer a GDI object, which is how the deletion
    // shows.
    EXPECT_EQ(::GetObjectType(brush), 0u) << "the brush outlived its list box";
}

TEST(ColorEdit, UsesTheBrushItWasGiven)
{
    ParentWindow parent;
    auto given = std::make_unique<CBrush>();
    ASSERT_TRUE(given->CreateSolidBrush(RGB(0, 0, 0)));
    // The handle is noted now because the move below leaves `given` null.
    HBRUSH givenHandle = given->GetHandle();
    auto edit = std::make_unique<CColorEdit>();
    edit->SetBrush(std::move(given));
    ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | ES_READONLY | ES_MULTILINE, RECT{0, 0, 100, 80}, &parent, 202));

    for (int request = 0; request < 2; ++request) {
        ControlDc dc;
        // A read-only edit asks for its colours with WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT, so
        // this is the message that the class has to answer.
        EXPECT_EQ(AskParent(parent, WM_CTLCOLORSTATIC, *edit, dc.canvas.Dc()), givenHandle);
        EXPECT_EQ(::GetTextColor(dc.canvas.Dc()), kText);
        EXPECT_EQ(::GetBkColor(dc.canvas.Dc()), kBackground);
    }
    edit.reset();
    EXPECT_EQ(::GetObjectType(givenHandle), 0u) << "the edit did not delete the brush it owns";
}

TEST(ColorEdit, MakesABrushWhenGivenNone)
{
    ParentWindow parent;
    CColorEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, RECT{0, 0, 100, 20}, &parent, 203));
    ControlDc first, second;
    HBRUSH brush = AskParent(parent, WM_CTLCOLORSTATIC, edit, first.canvas.Dc());
    EXPECT_TRUE(IsBlackSolidBrush(brush));
    EXPECT_EQ(AskParent(parent, WM_CTLCOLORSTATIC, edit, second.canvas.Dc()), brush);
}

struct RequestCase {
    // "list" picks the list box in the loop below; any other text picks the edit.
    const char* control;
    UINT message;
    bool answered;
};

// Each control answers its one message; others go on to the base class,
// which leaves them and the device context's colours alone.
TEST(ColorControls, AnswerOnlyTheirOwnMessage)
{
    const RequestCase cases[] = {
        {"list", WM_CTLCOLORLISTBOX, true}, {"list", WM_CTLCOLORSTATIC, false}, {"list", WM_CTLCOLOREDIT, false},
        {"list", WM_CTLCOLORBTN, false},    {"edit", WM_CTLCOLORSTATIC, true},  {"edit", WM_CTLCOLOREDIT, false},
        {"edit", WM_CTLCOLORLISTBOX, false},
    };
    ParentWindow parent;
    CColorListBox list;
    CColorEdit edit;
    ASSERT_TRUE(list.Create(WS_CHILD, RECT{0, 0, 50, 50}, &parent, 204));
    ASSERT_TRUE(edit.Create(WS_CHILD, RECT{0, 60, 50, 80}, &parent, 205));
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " message " + std::to_string(c.message));
        // The cast gives both arms of the conditional the common type CWnd&, without which it
        // would not compile.
        CWnd& control = std::string(c.control) == "list" ? static_cast<CWnd&>(list) : edit;
        ControlDc dc;
        // A marker no control would answer with: if it is still there after the call, the result
        // was not written.
        LRESULT result = 0x5A5A;
        // Called on the control itself, not through the parent, because the return value, which
        // says whether the control took the message, would not be visible from SendMessage.
        EXPECT_EQ(control.OnChildNotify(c.message, reinterpret_cast<WPARAM>(dc.canvas.Dc()),
                                        reinterpret_cast<LPARAM>(control.GetSafeHwnd()), &result),
                  c.answered);
        if (c.answered) {
            EXPECT_TRUE(IsBlackSolidBrush(reinterpret_cast<HBRUSH>(result)));
            EXPECT_EQ(::GetTextColor(dc.canvas.Dc()), kText);
        } else {
            EXPECT_EQ(result, 0x5A5A);
            EXPECT_EQ(::GetTextColor(dc.canvas.Dc()), kUnsetText);
            EXPECT_EQ(::GetBkColor(dc.canvas.Dc()), kUnsetBackground);
        }
    }
}

// The edits paint themselves: a read-only one on black, an editable one
// in the system's colours.
TEST(ColorEdit, ReadOnlyEditPaintsYellowOnBlack)
{
    ParentWindow parent;
    CColorEdit readOnly;
    CColorEdit editable;
    ASSERT_TRUE(readOnly.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, RECT{0, 0, 120, 24}, &parent, 206));
    ASSERT_TRUE(editable.Create(WS_CHILD | WS_VISIBLE, RECT{0, 30, 120, 54}, &parent, 207));
    for (CColorEdit* edit : {&readOnly, &editable}) {
        edit->SetWindowText("WWWW");
        Canvas canvas(120, 24);
        // PRF_ERASEBKGND asks for the background as well as the text; the corner check below
        // depends on it.
        edit->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT | PRF_ERASEBKGND);
        // One pixel of exactly the text colour is enough, as font smoothing may blend the others
        // with the background.
        bool yellow = false;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                yellow = yellow || canvas.At(x, y) == 0xB9B900;
        // The pixel at (118, 22) lies at the far end from the text, which starts at the left, so
        // it shows the background.
        const Rgb corner = canvas.At(canvas.Width() - 2, canvas.Height() - 2);
        if (edit == &readOnly) {
            EXPECT_EQ(corner, 0x000000u);
            EXPECT_TRUE(yellow);
        } else {
            COLORREF window = ::GetSysColor(COLOR_WINDOW);
            // A COLORREF holds red in its lowest byte and a canvas pixel holds it in the highest
            // of three, so the system colour is put together again in the other order.
            EXPECT_EQ(corner, (Rgb{GetRValue(window)} << 16) | (Rgb{GetGValue(window)} << 8) | GetBValue(window));
            EXPECT_FALSE(yellow);
        }
    }
}

}  // namespace
