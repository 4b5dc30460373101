#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

// Platform classes of the running system.
enum PlatformClass : int {
    PlatformWin32s = 0,
    PlatformWin95 = 1,
    PlatformNtWorkstation = 2,
    PlatformWin3x = 3,
    PlatformWfw = 4,
    PlatformDos = 5,
    PlatformNtServer = 6,
};

// What the version function reports (emulated) and the system beneath it.
struct OsDescription {
    int Emulated = 0;
    int Underlying = 0;
};

// The system calls that detection asks, so that its decisions can be fed
// with given answers.
struct OsProbe {
    bool kernelFound = true;
    // Empty when the kernel has no extended version function.
    std::function<bool(OSVERSIONINFOA& info)> getVersionEx;
    std::function<bool(int& platformClass)> readProductType;
};

// The probe of the running system.
OsProbe SystemOsProbe();

bool DetectOs(const OsProbe& probe, OsDescription& os);

// The class that a "ProductType" value names: WINNT 2, SERVERNT and
// LANMANNT 6; false for any other value.
bool ProductTypeClass(const std::string& value, int& platformClass);

// Reads "ProductType" from the registry.
bool ReadProductType(int& platformClass);

// The current-OS flags for a detection result.
uint32_t CurrentOsFlags(bool detected, const OsDescription& os);

// Message numbers of the warning that a program gets when it is not marked
// for the running system.
struct CompatibilityWarning {
    unsigned Text;
    unsigned Caption;
};

CompatibilityWarning ChooseWarning(const std::string& targetSystem);
