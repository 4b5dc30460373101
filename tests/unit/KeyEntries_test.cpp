#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/Edit.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

namespace {

struct SeenKey {
    std::string by;  // the window whose entry saw it
    UINT message;
    UINT key;
    HWND focus;
    bool operator==(const SeenKey& other) const
    {
        return by == other.by && message == other.message && key == other.key && focus == other.focus;
    }
};

void PrintTo(const SeenKey& seen, std::ostream* out)
{
    *out << seen.by << (seen.message == WM_CHAR ? " char " : " keydown ") << seen.key;
}

// A window of our own class whose key entries note every key they see and
// take the one key given.
class KeyWindow : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    KeyWindow(std::string name, UINT takes, std::vector<SeenKey>& seen)
        : m_name(std::move(name)), m_takes(takes), m_seen(seen)
    {
    }

    bool CreateTopLevel()
    {
        return CWnd::CreateTopLevel(0, Class(), "key entries", WS_OVERLAPPEDWINDOW, nullptr, nullptr);
    }
    bool CreateChild(CWnd& parent)
    {
        return Create(Class(), nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 100}, &parent, 1);
    }

protected:
    bool OnKeyDownWithin(UINT key, LPARAM, HWND focus) { return Note(WM_KEYDOWN, key, focus); }
    bool OnCharWithin(UINT character, LPARAM, HWND focus) { return Note(WM_CHAR, character, focus); }

private:
    static const char* Class() { return RegisterWndClass(0, ::LoadCursorA(nullptr, IDC_ARROW), nullptr, nullptr); }
    bool Note(UINT message, UINT key, HWND focus)
    {
        m_seen.push_back({m_name, message, key, focus});
        return key == m_takes;
    }

    std::string m_name;
    UINT m_takes;
    std::vector<SeenKey>& m_seen;
};

BEGIN_MESSAGE_MAP(KeyWindow, CWnd)
    ON_KEYDOWN_WITHIN(OnKeyDownWithin)
    ON_CHAR_WITHIN(OnCharWithin)
END_MESSAGE_MAP()

// A standard edit control, whose window procedure is the system's, inside
// a panel inside the main window, as a screen's controls are: the keys
// typed into it reach the panel's and the main window's key entries,
// innermost first, before the edit has them, through the application's
// message loop. A key an entry takes goes no further.
TEST(KeyEntries, AKeyForAControlReachesTheEntriesOfItsParentsFirst)
{
    std::vector<SeenKey> seen;
    CWinApp app;
    KeyWindow top("main", 'm', seen);
    ASSERT_TRUE(top.CreateTopLevel());
    KeyWindow panel("panel", 'p', seen);
    ASSERT_TRUE(panel.CreateChild(top));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 20}, &panel, 2));
    app.m_pMainWnd = &top;
    HWND text = edit.GetSafeHwnd();

    for (char typed : {'p', 'm', 'x'})
        ASSERT_TRUE(::PostMessageA(text, WM_CHAR, static_cast<WPARAM>(typed), 1));
    ASSERT_TRUE(::PostMessageA(text, WM_KEYDOWN, VK_F5, 1));
    ASSERT_TRUE(::PostMessageA(panel.GetSafeHwnd(), WM_KEYDOWN, 'p', 1));
    ::PostQuitMessage(0);
    app.Run();
    app.m_pMainWnd = nullptr;

    std::vector<SeenKey> expected = {
        {"panel", WM_CHAR, 'p', text},
        {"panel", WM_CHAR, 'm', text},
        {"main", WM_CHAR, 'm', text},
        {"panel", WM_CHAR, 'x', text},
        {"main", WM_CHAR, 'x', text},
        {"panel", WM_KEYDOWN, VK_F5, text},
        {"main", WM_KEYDOWN, VK_F5, text},
        {"panel", WM_KEYDOWN, 'p', panel.GetSafeHwnd()},
    };
    EXPECT_EQ(seen, expected);
    // Of the typed keys the edit had only the one that no entry took.
    EXPECT_EQ(edit.GetWindowText(), "x");
}

}  // namespace
