#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// How long a check waits for what it checks before it fails.
constexpr DWORD kPatienceMs = 10000;

// Polls `condition` until it holds or `timeoutMs` have passed; whether it held.
template <class Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs = kPatienceMs)
{
    DWORD start = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - start > timeoutMs)
            return false;
        ::Sleep(20);
    }
    return true;
}

// Runs `checks` (EXPECTs on windows or captures) until they all pass, up to
// kPatienceMs, then once more for the record: a failure shows the last values.
void ExpectEventually(const std::function<void()>& checks);

// Starts the real install.exe in a given working directory and drives its
// windows from outside, as a user would: finds them, reads their texts,
// presses their buttons, and collects the exit code.
class ProgramDriver {
public:
    // Starts the program (INSTALL_EXE, or `program`) with `workingDirectory`
    // current; `showWindow` is what the starting shortcut asks for.
    explicit ProgramDriver(const std::string& workingDirectory, int showWindow = SW_SHOWNORMAL,
                           const std::string& program = std::string());
    ~ProgramDriver();
    ProgramDriver(const ProgramDriver&) = delete;
    ProgramDriver& operator=(const ProgramDriver&) = delete;

    bool Started() const { return m_process.hProcess != nullptr; }
    DWORD ProcessId() const { return m_process.dwProcessId; }

    // The process's visible top-level windows, dialogs and message boxes included.
    std::vector<HWND> TopLevelWindows() const;
    // The main window (a visible top-level window that is no dialog), or null.
    HWND WaitForMainWindow(DWORD timeoutMs = 30000) const;
    // A dialog or message box (class #32770) of the process, or null.
    HWND WaitForDialog(DWORD timeoutMs = 30000) const;
    // The dialog or message box of the process with that caption, or null.
    HWND WaitForDialogTitled(const std::string& caption, DWORD timeoutMs = 30000) const;
    // Waits until no dialog of the process is left; false on time-out.
    bool WaitForNoDialog(DWORD timeoutMs = 10000) const;

    // Waits for the end of the process: its exit code, or -1 on time-out.
    int WaitForExit(DWORD timeoutMs = 30000);
    bool HasExited() const;

    // Waits until the program first waits for input after its start. Says
    // nothing about messages sent or posted later: see WaitUntilHandled.
    void Settle() const;

private:
    HWND WaitForDialogWhere(const std::function<bool(HWND)>& wanted, DWORD timeoutMs) const;

    PROCESS_INFORMATION m_process{};
};

// Window helpers that work across processes.
// A process's visible top-level windows, dialogs and message boxes included.
std::vector<HWND> VisibleTopLevelWindows(DWORD processId);
// Whether a window is a dialog or message box (class #32770).
bool IsDialogClass(HWND window);
std::string WindowText(HWND window);
std::string WindowClass(HWND window);
std::vector<HWND> ChildWindows(HWND parent);
HWND ChildById(HWND parent, int id);
HWND FindButton(HWND dialog, const std::string& text);
// The texts of a dialog's static controls, in order, empty ones left out.
std::vector<std::string> StaticTexts(HWND dialog);
// The visible icon control (an SS_ICON static) of a dialog, or null.
HWND IconStatic(HWND dialog);
// Presses a button as a click would.
bool PressButton(HWND button);
std::vector<std::string> ListBoxItems(HWND list);
void DoubleClickListItem(HWND list, int index);
// Posts a key press to a window, as the keyboard sends it to the focus.
void PostKey(HWND window, UINT virtualKey);
// The window that has the keyboard focus in `window`'s thread.
HWND FocusOf(HWND window);
// A folder's path without the backslash a drive's root or a CD root ends in.
std::string WithoutTrailingBackslash(std::string path);
// The system's own text for an error, as a box gives it after the file:
// without the line end FormatMessage puts after it.
std::string SystemReason(DWORD error);
// Chooses a folder in the shell's folder browser that is up, as a user
// would (expanding the tree to it), and presses OK. False when the folder
// was not found in the tree.
bool ChooseFolderInBrowser(HWND browser, const std::string& drive, const std::string& folder);
// Brings the window to the front and types a key on the keyboard, with
// Ctrl held when `control`. Typed input is not ordered with posted messages:
// WaitUntilHandled says nothing about it.
void TypeKey(HWND window, UINT virtualKey, bool control = false);
// Returns once the thread of `listBox` has handled every message posted to
// its windows before the call: a thread handles its posted messages in
// order, so it posts a new horizontal extent to the list box (which has no
// horizontal scroll bar, so nothing shows) and waits until the list box
// reads it back. False when that did not happen in time.
bool WaitUntilHandled(HWND listBox);


// Pixels of a window's client area, as shown on the screen (0x00RRGGBB).
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
    DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// Has the window and its children paint what they have to paint first.
Capture CaptureClient(HWND window);
// How many pixels differ; all of them when the sizes differ.
size_t DifferingPixels(const Capture& a, const Capture& b);
// The icon control of a message box that this process shows with
// `iconStyle` (MB_ICONERROR, ...), as that control paints itself; the box
// is closed again. Icons of another process cannot be read under Wine, but
// a capture of its icon control can be compared with this.
Capture MessageBoxIcon(UINT iconStyle);
