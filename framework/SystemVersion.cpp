#include "framework/SystemVersion.h"

GetVersionExFunction LookUpGetVersionEx()
{
    HMODULE kernel = ::GetModuleHandleA("KERNEL32.DLL");
    return kernel ? reinterpret_cast<GetVersionExFunction>(
                        reinterpret_cast<void*>(::GetProcAddress(kernel, "GetVersionExA")))
                  : nullptr;
}

bool WinHelpShowsHlpFiles(DWORD platformId, DWORD majorVersion)
{
    return platformId != VER_PLATFORM_WIN32_NT || majorVersion < 6;
}

bool SystemWinHelpShowsHlpFiles()
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExFunction getVersionEx = LookUpGetVersionEx();
    if (!getVersionEx || !getVersionEx(&version))
        return true;
    return WinHelpShowsHlpFiles(version.dwPlatformId, version.dwMajorVersion);
}
