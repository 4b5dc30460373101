#include "framework/SystemVersion.h"

#include <gtest/gtest.h>

namespace {

// WinHelp shows .HLP files on every Windows before Vista (NT 6.0).
TEST(SystemVersion, WinHelpShowsHlpFilesBeforeVista)
{
    struct {
        const char* system;
        DWORD platformId;
        DWORD majorVersion;
        bool shows;
    } const cases[] = {
        {"Win32s", VER_PLATFORM_WIN32s, 3, true},
        {"Windows 95", VER_PLATFORM_WIN32_WINDOWS, 4, true},
        {"Windows Me", VER_PLATFORM_WIN32_WINDOWS, 4, true},
        {"Windows NT 4.0", VER_PLATFORM_WIN32_NT, 4, true},
        {"Windows XP", VER_PLATFORM_WIN32_NT, 5, true},
        {"Windows Vista", VER_PLATFORM_WIN32_NT, 6, false},
        {"Windows 10", VER_PLATFORM_WIN32_NT, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        EXPECT_EQ(WinHelpShowsHlpFiles(c.platformId, c.majorVersion), c.shows);
    }
}

}  // namespace
