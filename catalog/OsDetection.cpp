#include "catalog/OsDetection.h"

#include "catalog/ProgramRecord.h"
#include "framework/SystemVersion.h"
#include "resources/resource.h"

OsProbe SystemOsProbe()
{
    OsProbe probe;
    probe.kernelFound = ::GetModuleHandleA("KERNEL32.DLL") != nullptr;
    if (GetVersionExFunction getVersionEx = LookUpGetVersionEx())
        probe.getVersionEx = [getVersionEx](OSVERSIONINFOA& info) { return getVersionEx(&info) != FALSE; };
    probe.readProductType = &ReadProductType;
    return probe;
}

bool DetectOs(const OsProbe& probe, OsDescription& os)
{
    if (!probe.kernelFound)
        return false;

    int productClass = 0;
    if (!probe.getVersionEx) {
        os.Emulated = os.Underlying = PlatformNtWorkstation;
        if (!probe.readProductType || !probe.readProductType(productClass))
            return false;
        os.Emulated = os.Underlying = productClass;
        return true;
    }

    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;  // 148 bytes
    if (!probe.getVersionEx(info))
        return false;
    switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32s: os.Emulated = PlatformWin32s; break;
    case VER_PLATFORM_WIN32_WINDOWS: os.Emulated = PlatformWin95; break;
    case VER_PLATFORM_WIN32_NT: os.Emulated = PlatformNtWorkstation; break;
    default: return false;
    }
    if (os.Emulated == PlatformWin32s) {
        os.Underlying = PlatformWin3x;
        return true;
    }
    os.Underlying = os.Emulated;
    if (probe.readProductType && probe.readProductType(productClass))
        os.Emulated = os.Underlying = productClass;
    return true;
}

bool ProductTypeClass(const std::string& value, int& platformClass)
{
    if (lstrcmpiA(value.c_str(), "WINNT") == 0) {
        platformClass = PlatformNtWorkstation;
        return true;
    }
    if (lstrcmpiA(value.c_str(), "SERVERNT") == 0 || lstrcmpiA(value.c_str(), "LANMANNT") == 0) {
        platformClass = PlatformNtServer;
        return true;
    }
    return false;
}

bool ReadProductType(int& platformClass)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0, KEY_READ,
                        &key) != ERROR_SUCCESS)
        return false;
    char value[101] = {};  // one more than the 100 read, so that the text always ends
    DWORD size = 100;
    LONG status = ::RegQueryValueExA(key, "ProductType", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return false;
    return ProductTypeClass(value, platformClass);
}

uint32_t CurrentOsFlags(bool detected, const OsDescription& os)
{
    if (!detected)
        return OsWin3x;
    uint32_t flags = 0;
    if (os.Emulated == PlatformWin32s || os.Emulated == PlatformWin3x || os.Emulated == PlatformWfw)
        flags |= OsWin3x;
    switch (os.Underlying) {
    case PlatformWin32s:
    case PlatformWin3x:
    case PlatformWfw: flags |= OsWin3x; break;
    case PlatformWin95: flags |= OsWin95; break;
    case PlatformNtWorkstation:
    case PlatformNtServer:
        flags &= ~OsWin3x;
        flags |= OsWinNt;
        break;
    }
    return flags;
}

CompatibilityWarning ChooseWarning(const std::string& targetSystem)
{
    if (lstrcmpiA(targetSystem.c_str(), "DOS") == 0)
        return {IDS_DOS_WARNING, IDS_DOS_WARNING_CAPTION};
    if (lstrcmpiA(targetSystem.c_str(), "WIN95") == 0)
        return {IDS_WIN95_WARNING, IDS_WIN95_WARNING_CAPTION};
    return {IDS_WIN32_WARNING, IDS_WIN32_WARNING_CAPTION};
}
