// A stand-in for the programs the actions start: it appends what it was
// started with to the file named by PROBE_LOG, as lines
//   exe=<its own path>  cwd=<working directory>  cmd=<command line>
//   flags=<dwFlags>  show=<wShowWindow> (of GetStartupInfoA, in decimal)
//   arg=<each argument after the program>  end
// With PROBE_GATE set it then stays busy, never idle for input, until the
// file PROBE_GATE names exists; then it shows a window, gets idle, and ends.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void AppendRecord(const std::string& log)
{
    char exe[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
    char cwd[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, cwd);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoA(&startup);
    std::string record = std::string("exe=") + exe + "\ncwd=" + cwd + "\ncmd=" + ::GetCommandLineA() + "\n";
    record += "flags=" + std::to_string(startup.dwFlags) + "\nshow=" + std::to_string(startup.wShowWindow) + "\n";
    for (int i = 1; i < __argc; ++i)
        record += std::string("arg=") + __argv[i] + "\n";
    record += "end\n";
    HANDLE file = ::CreateFileA(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    ::WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    ::CloseHandle(file);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::string gate = Environment("PROBE_GATE");
    // A program with a window has its message queue from the start: made
    // here, and then not looked at while the gate is closed.
    MSG msg;
    if (!gate.empty())
        ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    std::string log = Environment("PROBE_LOG");
    if (!log.empty())
        AppendRecord(log);
    if (gate.empty())
        return 0;
    // The gate opens with its file, or when its test's folder is gone.
    std::string folder = gate.substr(0, gate.find_last_of('\\'));
    while (::GetFileAttributesA(gate.c_str()) == INVALID_FILE_ATTRIBUTES &&
           ::GetFileAttributesA(folder.c_str()) != INVALID_FILE_ATTRIBUTES)
        ::Sleep(20);
    HWND window = ::CreateWindowA("STATIC", "probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, nullptr, nullptr);
    // Idle in the message loop for a moment, then gone.
    ::SetTimer(window, 1, 1000, nullptr);
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER)
            break;
        ::DispatchMessageA(&msg);
    }
    ::DestroyWindow(window);
    return 0;
}
