#include "actions/LaunchProcess.h"

#include <vector>

#include "framework/Handle.h"
#include "paths/Paths.h"

namespace {

// A started process, which its handles' owners close again.
struct StartedProcess {
    CHandle process;
    CHandle thread;
};

// Starts `commandLine` in `folder`; a drive alone (D:) is its root, since
// the system would take it for the drive's current folder. ERROR_SUCCESS,
// or the system's error.
DWORD Start(const std::string& commandLine, const std::string& folder, DWORD flags, STARTUPINFOA& startup,
            StartedProcess& started)
{
    // CreateProcessA may write into the command line.
    std::vector<char> writable(commandLine.begin(), commandLine.end());
    writable.push_back('\0');
    const std::string directory = WithRootBackslash(folder);
    PROCESS_INFORMATION info{};
    if (!::CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, flags, nullptr,
                          directory.empty() ? nullptr : directory.c_str(), &startup, &info)) {
        // A failed start always sets an error; the fallback only keeps it a failure.
        DWORD error = ::GetLastError();
        return error != ERROR_SUCCESS ? error : ERROR_FILE_NOT_FOUND;
    }
    started.process.Reset(info.hProcess);
    started.thread.Reset(info.hThread);
    return ERROR_SUCCESS;
}

}  // namespace

DWORD LaunchProcess(const std::string& commandLine, const std::string& folder)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    StartedProcess started;
    return Start(commandLine, folder, CREATE_DEFAULT_ERROR_MODE, startup, started);
}

DWORD LaunchBrowser(const std::string& commandLine, const std::string& folder, DWORD idleWaitMs)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    StartedProcess started;
    DWORD error = Start(commandLine, folder, 0, startup, started);
    if (error == ERROR_SUCCESS)
        ::WaitForInputIdle(started.process.Get(), idleWaitMs);
    return error;
}
