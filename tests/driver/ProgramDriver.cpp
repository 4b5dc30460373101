#include "driver/ProgramDriver.h"

#include <commctrl.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "common/HostPath.h"
#include "framework/WorkerThread.h"

namespace {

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

bool IsDialogClass(HWND window) { return WindowClass(window) == "#32770"; }

std::vector<HWND> VisibleTopLevelWindows(DWORD processId)
{
    std::vector<HWND> windows;
    EnumContext context{processId, &windows};
    ::EnumWindows(&CollectTopLevel, reinterpret_cast<LPARAM>(&context));
    return windows;
}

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

std::vector<HWND> ProgramDriver::TopLevelWindows() const { return VisibleTopLevelWindows(m_process.dwProcessId); }

HWND ProgramDriver::WaitForMainWindow(DWORD timeoutMs) const
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : TopLevelWindows())
            if (!IsDialogClass(window) && !::GetWindow(window, GW_OWNER)) {
                found = window;
                return true;
            }
        return HasExited();
    }, timeoutMs);
    return found;
}

HWND ProgramDriver::WaitForDialogWhere(const std::function<bool(HWND)>& wanted, DWORD timeoutMs) const
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : TopLevelWindows())
            if (IsDialogClass(window) && wanted(window)) {
                found = window;
                return true;
            }
        return HasExited();
    }, timeoutMs);
    if (found)
        Settle();  // let the dialog finish its initialisation
    return found;
}

HWND ProgramDriver::WaitForDialog(DWORD timeoutMs) const
{
    return WaitForDialogWhere([](HWND) { return true; }, timeoutMs);
}

HWND ProgramDriver::WaitForDialogTitled(const std::string& caption, DWORD timeoutMs) const
{
    return WaitForDialogWhere([&](HWND window) { return WindowText(window) == caption; }, timeoutMs);
}

bool ProgramDriver::WaitForNoDialog(DWORD timeoutMs) const
{
    return WaitUntil([&] {
        for (HWND window : TopLevelWindows())
            if (IsDialogClass(window))
                return false;
        return true;
    }, timeoutMs);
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
}

void ExpectEventually(const std::function<void()>& checks)
{
    WaitUntil([&] {
        testing::TestPartResultArray failures;
        {
            testing::ScopedFakeTestPartResultReporter quiet(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            checks();
        }
        return failures.size() == 0;
    });
    checks();
}

void PostKey(HWND window, UINT virtualKey)
{
    ::PostMessageA(window, WM_KEYDOWN, virtualKey, 1);
    ::PostMessageA(window, WM_KEYUP, virtualKey, 0xC0000001);
}

std::string WithoutTrailingBackslash(std::string path)
{
    if (!path.empty() && path.back() == '\\')
        path.pop_back();
    return path;
}

std::string SystemReason(DWORD error)
{
    char text[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                  sizeof text, nullptr);
    std::string reason(text, length);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

namespace {

// Reads tree-view items of another process: the item structure and its
// text buffer live in that process's memory.
class RemoteTree {
public:
    explicit RemoteTree(HWND tree) : m_tree(tree)
    {
        DWORD processId = 0;
        ::GetWindowThreadProcessId(tree, &processId);
        m_process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
        if (m_process)
            m_memory = ::VirtualAllocEx(m_process, nullptr, kBytes, MEM_COMMIT, PAGE_READWRITE);
    }
    ~RemoteTree()
    {
        if (m_memory)
            ::VirtualFreeEx(m_process, m_memory, 0, MEM_RELEASE);
        if (m_process)
            ::CloseHandle(m_process);
    }
    RemoteTree(const RemoteTree&) = delete;
    RemoteTree& operator=(const RemoteTree&) = delete;

    bool Valid() const { return m_memory != nullptr; }

    std::string Text(HTREEITEM item) const
    {
        auto* remoteText = static_cast<wchar_t*>(m_memory) + 64;
        TVITEMW tv{};
        tv.mask = TVIF_TEXT;
        tv.hItem = item;
        tv.pszText = remoteText;
        tv.cchTextMax = 260;
        ::WriteProcessMemory(m_process, m_memory, &tv, sizeof tv, nullptr);
        ::SendMessageW(m_tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(m_memory));
        wchar_t text[261] = {};
        ::ReadProcessMemory(m_process, remoteText, text, 260 * sizeof(wchar_t), nullptr);
        return Narrow(text);
    }

    HTREEITEM Next(HTREEITEM item, UINT relation) const
    {
        return reinterpret_cast<HTREEITEM>(
            ::SendMessageW(m_tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    }

    // The child of `parent` whose text passes `match`, looked for after
    // expanding the parent; searched down to `depth` levels.
    HTREEITEM Find(HTREEITEM parent, const std::function<bool(const std::string&)>& match, int depth) const
    {
        ::SendMessageW(m_tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
        for (HTREEITEM child = Next(parent, TVGN_CHILD); child; child = Next(child, TVGN_NEXT))
            if (match(Text(child)))
                return child;
        if (depth > 1)
            for (HTREEITEM child = Next(parent, TVGN_CHILD); child; child = Next(child, TVGN_NEXT))
                if (HTREEITEM found = Find(child, match, depth - 1))
                    return found;
        return nullptr;
    }

private:
    static constexpr SIZE_T kBytes = 4096;
    HWND m_tree;
    HANDLE m_process = nullptr;
    void* m_memory = nullptr;
};

}  // namespace

bool ChooseFolderInBrowser(HWND browser, const std::string& drive, const std::string& folder)
{
    HWND tree = nullptr;
    for (HWND child : ChildWindows(browser))
        if (WindowClass(child) == "SysTreeView32")
            tree = child;
    if (!tree)
        return false;
    RemoteTree remote(tree);
    if (!remote.Valid())
        return false;
    HTREEITEM root = remote.Next(nullptr, TVGN_ROOT);
    // The drive's item names it as "D:" somewhere in its text, under the
    // computer's item.
    HTREEITEM driveItem =
        root ? remote.Find(root, [&](const std::string& text) { return text.find(drive) != std::string::npos; }, 3)
             : nullptr;
    if (!driveItem)
        return false;
    HTREEITEM folderItem = remote.Find(
        driveItem, [&](const std::string& text) { return lstrcmpiA(text.c_str(), folder.c_str()) == 0; }, 1);
    if (!folderItem)
        return false;
    ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(folderItem));
    return PressButton(::GetDlgItem(browser, IDOK));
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

HWND IconStatic(HWND dialog)
{
    for (HWND child : ChildWindows(dialog))
        if (lstrcmpiA(WindowClass(child).c_str(), "Static") == 0 &&
            (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && ::IsWindowVisible(child))
            return child;
    return nullptr;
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
    WaitUntil([&] { return ::GetForegroundWindow() == window; });
    if (control)
        ::keybd_event(VK_CONTROL, 0, 0, 0);
    ::keybd_event(static_cast<BYTE>(virtualKey), 0, 0, 0);
    ::keybd_event(static_cast<BYTE>(virtualKey), 0, KEYEVENTF_KEYUP, 0);
    if (control)
        ::keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
}

bool WaitUntilHandled(HWND listBox)
{
    LRESULT extent = ::SendMessageW(listBox, LB_GETHORIZONTALEXTENT, 0, 0) + 1;
    if (!::PostMessageW(listBox, LB_SETHORIZONTALEXTENT, extent, 0))
        return false;
    return WaitUntil([&] { return ::SendMessageW(listBox, LB_GETHORIZONTALEXTENT, 0, 0) == extent; });
}

namespace {

// A 32-bit picture of that size, drawn by `draw` into a memory device context.
template <class Draw>
Capture CaptureDrawn(int width, int height, Draw draw)
{
    Capture capture;
    capture.width = width;
    capture.height = height;
    if (width <= 0 || height <= 0)
        return capture;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    draw(memory, screen);
    ::GdiFlush();
    const DWORD* pixels = static_cast<const DWORD*>(bits);
    capture.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height);
    for (DWORD& pixel : capture.pixels)
        pixel &= 0x00FFFFFF;
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::DeleteObject(bitmap);
    ::ReleaseDC(nullptr, screen);
    return capture;
}

}  // namespace

Capture CaptureClient(HWND window)
{
    // Painting that is due happens now: the window's thread is sent WM_PAINT.
    ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client{};
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    return CaptureDrawn(client.right, client.bottom, [&](HDC memory, HDC screen) {
        ::BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    });
}

size_t DifferingPixels(const Capture& a, const Capture& b)
{
    if (a.width != b.width || a.height != b.height)
        return std::max(a.pixels.size(), b.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        differing += a.pixels[i] != b.pixels[i];
    return differing;
}

Capture MessageBoxIcon(UINT iconStyle)
{
    CWorkerThread shows;
    shows.Start([iconStyle] { ::MessageBoxA(nullptr, "icon", "icon", MB_OK | iconStyle); });
    HWND box = nullptr;
    WaitUntil([&] {
        for (HWND window : VisibleTopLevelWindows(::GetCurrentProcessId()))
            if (IsDialogClass(window))
                box = window;
        return box != nullptr;
    });
    Capture icon;
    if (HWND control = box ? IconStatic(box) : nullptr) {
        // The box is this process's own: its icon control paints into a
        // memory picture, whatever covers it on the screen.
        RECT client{};
        ::GetClientRect(control, &client);
        icon = CaptureDrawn(client.right, client.bottom, [&](HDC memory, HDC) {
            ::SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
        });
    }
    if (box)
        ::PostMessageA(box, WM_CLOSE, 0, 0);
    shows.Join();
    return icon;
}
