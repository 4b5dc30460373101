#include "framework/Wnd.h"

#include <vector>

#include "framework/MessageBox.h"
#include "framework/WinApp.h"

namespace {

// The property that binds a window to its CWnd object.
const char kObjectProperty[] = "Vorne.CWnd";

struct CreateParams {
    CWnd* self;
    CCreateContext* context;
};

bool IsReflected(UINT message)
{
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_DRAWITEM;
}

HWND ReflectionTarget(UINT message, LPARAM lParam)
{
    if (message == WM_DRAWITEM)
        return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    return reinterpret_cast<HWND>(lParam);
}

}  // namespace

CWnd::~CWnd()
{
    // A child control may be gone with its parent already, and its handle
    // then names no window of ours: destroy only a window still bound here.
    HWND window = m_hWnd;
    bool bound = window && ::IsWindow(window) && FromHandle(window) == this;
    // Detach first, so that the messages of the destruction no longer reach
    // this half-destroyed object.
    Detach();
    if (bound)
        ::DestroyWindow(window);
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    return static_cast<CWnd*>(::GetPropA(window, kObjectProperty));
}

bool CWnd::Attach(HWND window)
{
    if (!window || m_hWnd)
        return false;
    m_hWnd = window;
    ::SetPropA(window, kObjectProperty, this);
    return true;
}

HWND CWnd::Detach()
{
    HWND window = m_hWnd;
    if (window && ::IsWindow(window) && FromHandle(window) == this)
        ::RemovePropA(window, kObjectProperty);
    m_hWnd = nullptr;
    return window;
}

const char* CWnd::RegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon)
{
    static std::vector<std::string> names;  // registered class names live as long as the process
    char name[96];
    // wsprintfA, not snprintf: the C run-time's formatting would bring its
    // floating-point printer into both programs for this one line.
    ::wsprintfA(name, "Vorne:%x:%lx:%lx:%lx", style, reinterpret_cast<ULONG_PTR>(cursor),
                reinterpret_cast<ULONG_PTR>(background), reinterpret_cast<ULONG_PTR>(icon));
    for (const std::string& known : names)
        if (known == name)
            return known.c_str();

    WNDCLASSA wc{};
    wc.style = style;
    wc.lpfnWndProc = &CWnd::StaticWindowProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    if (!::RegisterClassA(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    // A string made here, not from the array: the vector then grows through
    // the one insert that every vector of strings shares, not one for char[96].
    names.push_back(std::string(name));
    return names.back().c_str();
}

bool CWnd::CreateWindowObject(DWORD exStyle, const char* className, const char* windowName,
                              DWORD style, int x, int y, int width, int height, HWND parent,
                              HMENU menu, CCreateContext* context)
{
    CreateParams params{this, context};
    HWND window = ::CreateWindowExA(exStyle, className, windowName ? windowName : "", style, x, y,
                                    width, height, parent, menu, ::GetModuleHandleA(nullptr), &params);
    if (!window)
        return false;
    if (!m_hWnd)
        Attach(window);  // a standard control: it never saw our window procedure
    return true;
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, CCreateContext* context)
{
    HMENU childId = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    return CreateWindowObject(exStyle, className, windowName, style, rect.left, rect.top,
                              rect.right - rect.left, rect.bottom - rect.top,
                              parent ? parent->m_hWnd : nullptr, childId, context);
}

bool CWnd::CreateTopLevel(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                          CWnd* owner, HMENU menu, CCreateContext* context)
{
    return CreateWindowObject(exStyle, className, windowName, style, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, owner ? owner->m_hWnd : nullptr, menu, context);
}

bool CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, CCreateContext* context)
{
    return CreateEx(0, className, windowName, style, rect, parent, id, context);
}

bool CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd) != FALSE;
}

std::string CWnd::GetWindowText() const
{
    int length = ::GetWindowTextLengthA(m_hWnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = ::GetWindowTextA(m_hWnd, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

void CWnd::MoveWindow(const RECT& rect, bool repaint)
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT type)
{
    return ShowMessageBox(m_hWnd, text, caption, type);
}

bool CWnd::OfferKey(const MSG& key)
{
    const MessageEntry* entry = FindEntry(EntryKind::Key, key.message);
    return entry && entry->call(this, 0, reinterpret_cast<LPARAM>(&key)) != 0;
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

CCreateContext* CWnd::ContextFrom(const CREATESTRUCTA* cs)
{
    auto* params = static_cast<const CreateParams*>(cs ? cs->lpCreateParams : nullptr);
    return params ? params->context : nullptr;
}

bool CWnd::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    CWnd* child = FromHandle(ReflectionTarget(message, lParam));
    return child && child != this && child->OnChildNotify(message, wParam, lParam, result);
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    if (lParam == 0)
        code = 0;  // menu items and accelerators are both plain commands
    return OnCmdMsg(id, code, true);
}

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    if (message == WM_COMMAND && OnCommand(wParam, lParam))
        return true;
    if (IsReflected(message) && ReflectToChild(message, wParam, lParam, result))
        return true;
    const MessageEntry* entry = FindMessageEntry(message);
    if (!entry)
        return false;
    *result = entry->call(this, wParam, lParam);
    return true;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    if (!m_currentMsg)
        return 0;
    return DefWindowProc(m_currentMsg->message, m_currentMsg->wParam, m_currentMsg->lParam);
}

CWnd::CurrentMessage::CurrentMessage(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam)
    : m_window(window), m_message{window.m_hWnd, message, wParam, lParam, 0, {0, 0}},
      m_outer(window.m_currentMsg)
{
    window.m_currentMsg = &m_message;
}

LRESULT CALLBACK CWnd::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        if (auto* params = static_cast<CreateParams*>(cs->lpCreateParams))
            params->self->Attach(window);
    }
    CWnd* self = FromHandle(window);
    if (!self)
        return ::DefWindowProcA(window, message, wParam, lParam);

    LRESULT result = 0;
    try {
        CurrentMessage current(*self, message, wParam, lParam);
        result = self->WindowProc(message, wParam, lParam);
    } catch (...) {
        // Nothing may unwind through the system's code.
        result = ::DefWindowProcA(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        self->Detach();
        self->PostNcDestroy();
    }
    return result;
}
