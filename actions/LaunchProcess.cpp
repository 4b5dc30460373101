#include "actions/LaunchProcess.h"

#include <vector>

namespace {

// The handles of a started process, closed with their owner.
class ProcessHandles {
public:
    ProcessHandles() = default;
    ProcessHandles(const ProcessHandles&) = delete;
    ProcessHandles& operator=(const ProcessHandles&) = delete;
    ~ProcessHandles()
    {
        if (info.hThread)
            ::CloseHandle(info.hThread);
        if (info.hProcess)
            ::CloseHandle(info.hProcess);
    }

    PROCESS_INFORMATION info{};
};

bool Start(const std::string& commandLine, DWORD flags, STARTUPINFOA& startup, ProcessHandles& process)
{
    // CreateProcessA may write into the command line.
    std::vector<char> writable(commandLine.begin(), commandLine.end());
    writable.push_back('\0');
    return ::CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup,
                            &process.info) != FALSE;
}

}  // namespace

DWORD LaunchProcess(const std::string& commandLine)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    ProcessHandles process;
    if (Start(commandLine, CREATE_DEFAULT_ERROR_MODE, startup, process))
        return ERROR_SUCCESS;
    // A failed start always sets an error; the fallback only keeps it a failure.
    DWORD error = ::GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_FILE_NOT_FOUND;
}

DWORD LaunchBrowser(const std::string& commandLine, DWORD idleWaitMs)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    ProcessHandles process;
    if (!Start(commandLine, 0, startup, process)) {
        DWORD error = ::GetLastError();
        return error != ERROR_SUCCESS ? error : ERROR_FILE_NOT_FOUND;
    }
    ::WaitForInputIdle(process.info.hProcess, idleWaitMs);
    return ERROR_SUCCESS;
}
