#include "driver/ProgramDriver.h"

#include <cstdlib>

#include "common/HostPath.h"

namespace {

bool IsDialogClass(HWND window) { return WindowClass(window) == "#32770"; }

struct EnumContext {
    DWORD processId;
    std::vector<HWND>* windows;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM lParam)
{
    auto* context = reinterpret_cast<EnumContext*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == context->processId && ::IsWindowVisible(window))
        context->windows->push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
    return TRUE;
}

template <class Condition>
bool WaitUntil(DWORD timeoutMs, Condition condition)
{
    DWORD start = ::GetTickCount();
    for (;;) {
        if (condition())
            return true;
        if (::GetTickCount() - start > timeoutMs)
            return false;
        ::Sleep(50);
    }
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty())
        return {};
    int length = ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
    std::string result(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), &result[0], length, nullptr,
                          nullptr);
    return result;
}

}  // namespace

ProgramDriver::ProgramDriver(const std::string& workingDirectory, int showWindow, const std::string& program)
{
    std::string exe = program.empty() ? PathFromEnvironment("INSTALL_EXE") : program;
    std::string commandLine = "\"" + exe + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showWindow);
    if (!::CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                          workingDirectory.c_str(), &startup, &m_process))
        m_process = PROCESS_INFORMATION{};
}

ProgramDriver::~ProgramDriver()
{
    if (!Started())
        return;
    if (!HasExited()) {
        ::TerminateProcess(m_process.hProcess, 99);
        ::WaitForSingleObject(m_process.hProcess, 10000);
    }
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

std::vector<HWND> ProgramDriver::TopLevelWindows() const
{
    std::vector<HWND> windows;
    EnumContext context{m_process.dwProcessId, &windows};
    ::EnumWindows(&CollectTopLevel, reinterpret_cast<LPARAM>(&context));
    return windows;
}

HWND ProgramDriver::WaitForMainWindow(DWORD timeoutMs) const
{
    HWND found = nullptr;
    WaitUntil(timeoutMs, [&] {
        for (HWND window : TopLevelWindows())
            if (!IsDialogClass(window) && !::GetWindow(window, GW_OWNER)) {
                found = window;
                return true;
            }
        return HasExited();
    });
    return found;
}

HWND ProgramDriver::WaitForDialog(DWORD timeoutMs) const
{
    HWND found = nullptr;
    WaitUntil(timeoutMs, [&] {
        for (HWND window : TopLevelWindows())
            if (IsDialogClass(window)) {
                found = window;
                return true;
            }
        return HasExited();
    });
    if (found)
        Settle();  // let the dialog finish its initialisation
    return found;
}

bool ProgramDriver::WaitForNoDialog(DWORD timeoutMs) const
{
    return WaitUntil(timeoutMs, [&] {
        for (HWND window : TopLevelWindows())
            if (IsDialogClass(window))
                return false;
        return true;
    });
}

int ProgramDriver::WaitForExit(DWORD timeoutMs)
{
    if (!Started() || ::WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    ::GetExitCodeProcess(m_process.hProcess, &code);
    return static_cast<int>(code);
}

bool ProgramDriver::HasExited() const
{
    return !Started() || ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0;
}

void ProgramDriver::Settle() const
{
    if (Started())
        ::WaitForInputIdle(m_process.hProcess, 5000);
    ::Sleep(200);
}

bool WaitFor(DWORD timeoutMs, const std::function<bool()>& condition) { return WaitUntil(timeoutMs, condition); }

bool WaitUntilHandled(HWND listBox)
{
    static WPARAM token = 1000;
    WPARAM mine = ++token;
    ::PostMessageA(listBox, LB_SETHORIZONTALEXTENT, mine, 0);
    return WaitUntil(10000, [&] { return static_cast<WPARAM>(::SendMessageA(listBox, LB_GETHORIZONTALEXTENT, 0, 0)) == mine; });
}

void PostKey(HWND window, UINT virtualKey)
{
    ::PostMessageA(window, WM_KEYDOWN, virtualKey, 1);
    ::PostMessageA(window, WM_KEYUP, virtualKey, 0xC0000001);
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

bool ChooseFileInDialog(HWND dialog, const std::string& path)
{
    HWND name = nullptr;
    for (HWND child : ChildWindows(dialog))
        if (lstrcmpiA(WindowClass(child).c_str(), "Edit") == 0)
            name = child;
    if (!name)
        return false;
    std::wstring file(path.begin(), path.end());
    ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
    return PressButton(::GetDlgItem(dialog, IDOK));
}

std::string WindowText(HWND window)
{
    // The wide message: across processes the ANSI one comes back cut short.
    wchar_t buffer[4096] = {};
    ::SendMessageW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer));
    return Narrow(buffer);
}

std::string WindowClass(HWND window)
{
    char name[256] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> ChildWindows(HWND parent)
{
    std::vector<HWND> children;
    ::EnumChildWindows(parent, &CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

HWND ChildById(HWND parent, int id)
{
    for (HWND child : ChildWindows(parent))
        if (::GetDlgCtrlID(child) == id)
            return child;
    return nullptr;
}

HWND FindButton(HWND dialog, const std::string& text)
{
    for (HWND child : ChildWindows(dialog))
        if (lstrcmpiA(WindowClass(child).c_str(), "Button") == 0 && WindowText(child) == text)
            return child;
    return nullptr;
}

std::vector<std::string> StaticTexts(HWND dialog)
{
    std::vector<std::string> texts;
    for (HWND child : ChildWindows(dialog))
        if (lstrcmpiA(WindowClass(child).c_str(), "Static") == 0) {
            LONG style = GetWindowLongA(child, GWL_STYLE);
            if ((style & SS_TYPEMASK) == SS_ICON || (style & SS_TYPEMASK) == SS_BITMAP)
                continue;  // their "text" names a resource
            std::string text = WindowText(child);
            if (!text.empty())
                texts.push_back(text);
        }
    return texts;
}

bool PressButton(HWND button) { return button && ::PostMessageA(button, BM_CLICK, 0, 0); }

std::vector<std::string> ListBoxItems(HWND list)
{
    std::vector<std::string> items;
    int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t buffer[1024] = {};
        if (::SendMessageW(list, LB_GETTEXTLEN, i, 0) < 1024)
            ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer));
        items.push_back(Narrow(buffer));
    }
    return items;
}

void DoubleClickListItem(HWND list, int index)
{
    ::SendMessageW(list, LB_SETTOPINDEX, index, 0);
    RECT item{};
    ::SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    ::PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageA(list, WM_LBUTTONUP, 0, at);
    ::PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::PostMessageA(list, WM_LBUTTONUP, 0, at);
}

void TypeKey(HWND window, UINT virtualKey, bool control)
{
    ::SetForegroundWindow(window);
    ::Sleep(100);
    if (control)
        ::keybd_event(VK_CONTROL, 0, 0, 0);
    ::keybd_event(static_cast<BYTE>(virtualKey), 0, 0, 0);
    ::keybd_event(static_cast<BYTE>(virtualKey), 0, KEYEVENTF_KEYUP, 0);
    if (control)
        ::keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
}

Capture CaptureClient(HWND window)
{
    Capture capture;
    RECT client{};
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    capture.width = client.right;
    capture.height = client.bottom;
    if (capture.width <= 0 || capture.height <= 0)
        return capture;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = capture.width;
    info.bmiHeader.biHeight = -capture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, capture.width, capture.height, screen, origin.x, origin.y, SRCCOPY);
    ::GdiFlush();
    const DWORD* pixels = static_cast<const DWORD*>(bits);
    capture.pixels.assign(pixels, pixels + static_cast<size_t>(capture.width) * capture.height);
    for (DWORD& pixel : capture.pixels)
        pixel &= 0x00FFFFFF;
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::DeleteObject(bitmap);
    ::ReleaseDC(nullptr, screen);
    return capture;
}

Capture CaptureSettled(HWND window, DWORD timeoutMs)
{
    Capture last = CaptureClient(window);
    DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < timeoutMs) {
        ::Sleep(150);
        Capture next = CaptureClient(window);
        if (next.width == last.width && next.height == last.height && next.pixels == last.pixels)
            return next;
        last = std::move(next);
    }
    return last;
}
