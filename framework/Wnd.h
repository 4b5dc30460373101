#pragma once
#include <string>

#include "framework/CmdTarget.h"
#include "framework/Gdi.h"

struct CCreateContext;

// A C++ object bound to one window. Windows of our own classes dispatch
// every message through their message maps (the framework's classes keep
// their own handlers there too, as entries a derived map overrides);
// standard controls are only attached, and hear from their parent through
// OnChildNotify (reflection).
class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND window);

    // Creates a window of a standard or registered class; `id` is the child
    // id for child windows.
    bool CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                  const RECT& rect, CWnd* parent, UINT id, CCreateContext* context = nullptr);
    virtual bool Create(const char* className, const char* windowName, DWORD style,
                        const RECT& rect, CWnd* parent, UINT id, CCreateContext* context = nullptr);
    // A top-level window with its menu.
    bool CreateTopLevel(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                        CWnd* owner, HMENU menu, CCreateContext* context = nullptr);
    bool DestroyWindow();

    bool Attach(HWND window);
    HWND Detach();

    void SetWindowText(const std::string& text) { ::SetWindowTextA(m_hWnd, text.c_str()); }
    std::string GetWindowText() const;
    bool ShowWindow(int cmd) { return ::ShowWindow(m_hWnd, cmd) != FALSE; }
    bool EnableWindow(bool enable) { return ::EnableWindow(m_hWnd, enable) != FALSE; }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd) != FALSE; }
    HWND SetFocus() { return ::SetFocus(m_hWnd); }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd) != FALSE; }
    void MoveWindow(const RECT& rect, bool repaint = true);
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    void Invalidate(bool erase = true) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void SetTimer(UINT_PTR id, UINT elapseMs) { ::SetTimer(m_hWnd, id, elapseMs, nullptr); }
    void KillTimer(UINT_PTR id) { ::KillTimer(m_hWnd, id); }
    void SetRedraw(bool redraw) { SendMessage(WM_SETREDRAW, redraw); }
    void InvalidateRect(const RECT& rect, bool erase = true) { ::InvalidateRect(m_hWnd, &rect, erase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetDlgCtrlID(int id) { ::SetWindowLongPtrA(m_hWnd, GWLP_ID, id); }
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::PostMessageA(m_hWnd, message, wParam, lParam) != FALSE;
    }
    int MessageBox(const std::string& text, const std::string& caption, UINT type);

    // Gives a key for this window or one inside it to this window's key
    // entry (ON_KEYDOWN_WITHIN, ON_CHAR_WITHIN); true when that took it.
    bool OfferKey(const MSG& key);

    // A control's answer to a message that its parent reflects to it
    // (WM_CTLCOLOR*, WM_DRAWITEM); true when it answered in *result.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

protected:
    // The one dispatch: commands through the command route, reflected
    // messages to the control they name, the rest to the message map; true
    // when one of them handled the message, with its answer in *result.
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Routes WM_COMMAND; true when a handler took it.
    bool OnCommand(WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT Default();
    // Called after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy() {}

    // Sends a message reflected from this window to the child it names.
    bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }

    // The creation context passed to CreateEx, from the create parameters.
    static CCreateContext* ContextFrom(const CREATESTRUCTA* cs);

    // Registers (once) a window class that dispatches to CWnd objects.
    static const char* RegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon);

    HWND m_hWnd = nullptr;

    // Makes a message the one Default() processes for its scope, and the
    // outer one again afterwards, also when an exception leaves the scope.
    class CurrentMessage {
    public:
        CurrentMessage(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam);
        ~CurrentMessage() { m_window.m_currentMsg = m_outer; }
        CurrentMessage(const CurrentMessage&) = delete;
        CurrentMessage& operator=(const CurrentMessage&) = delete;

    private:
        CWnd& m_window;
        MSG m_message;
        const MSG* m_outer;
    };

private:
    bool CreateWindowObject(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            CCreateContext* context);
    static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    const MSG* m_currentMsg = nullptr;
};
