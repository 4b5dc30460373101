#include "driver/RealInput.h"

#include <cstdlib>

#include "common/TempFolder.h"
#include "driver/ProgramDriver.h"

namespace {

// Wine's own export: the Unix path of a Windows one, on the process heap.
using UnixFileNameFunction = char*(CDECL*)(const wchar_t*);

UnixFileNameFunction UnixFileName()
{
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    return kernel ? reinterpret_cast<UnixFileNameFunction>(
                        reinterpret_cast<void*>(::GetProcAddress(kernel, "wine_get_unix_file_name")))
                  : nullptr;
}

std::string UnixPath(const std::string& windowsPath)
{
    UnixFileNameFunction convert = UnixFileName();
    if (!convert)
        return {};
    std::wstring wide(windowsPath.begin(), windowsPath.end());
    char* unix = convert(wide.c_str());
    if (!unix)
        return {};
    std::string path = unix;
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return path;
}

}  // namespace

bool RealInputAvailable()
{
    const char* tool = std::getenv("XTEST_INPUT");
    return UnixFileName() && tool && *tool;
}

bool SendRealInput(const std::vector<std::string>& steps)
{
    if (!RealInputAvailable())
        return false;
    std::string folder = MakeTempFolder("xin");
    std::string done = folder + "\\sent";
    std::string command = std::string("/usr/bin/env python3 \"") + std::getenv("XTEST_INPUT") + "\" \"" +
                          UnixPath(done) + "\"";
    for (const std::string& step : steps)
        command += " " + step;

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    bool sent = ::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                 &process) != FALSE;
    // A Linux program gives no handle to wait on: the tool writes `done`
    // once everything was sent.
    if (process.hThread)
        ::CloseHandle(process.hThread);
    if (process.hProcess)
        ::CloseHandle(process.hProcess);
    sent = sent && WaitUntil([&] { return FileExists(done); });
    RemoveTree(folder);
    return sent;
}

std::string ScreenPoint(HWND window, POINT client)
{
    ::ClientToScreen(window, &client);
    return std::to_string(client.x) + "," + std::to_string(client.y);
}

std::string ListItemPoint(HWND list, int index)
{
    ::SendMessageW(list, LB_SETTOPINDEX, index, 0);
    RECT item{};
    ::SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    return ScreenPoint(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
}

std::string WindowMiddle(HWND window)
{
    RECT client{};
    ::GetClientRect(window, &client);
    return ScreenPoint(window, {client.right / 2, client.bottom / 2});
}
