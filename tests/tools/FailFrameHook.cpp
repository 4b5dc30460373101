// A hook DLL for the tests: while a test has it installed, no top-level
// window of our window classes can be created in install.exe, as when the
// system has no room left for one.
#include <windows.h>

#include <cstring>

namespace {

bool IsInstallProgram()
{
    char path[MAX_PATH] = {};
    DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const char name[] = "\\install.exe";
    size_t nameLength = sizeof name - 1;
    return length >= nameLength && lstrcmpiA(path + length - nameLength, name) == 0;
}

bool IsOurTopLevelWindow(const CREATESTRUCTA* cs)
{
    if (cs->style & WS_CHILD)
        return false;
    if (IS_INTRESOURCE(cs->lpszClass))
        return false;
    return std::strncmp(cs->lpszClass, "Vorne:", 6) == 0;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseFrameWindows(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && IsInstallProgram() &&
        IsOurTopLevelWindow(reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs))
        return 1;  // refuses the window
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
