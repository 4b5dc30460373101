#pragma once
#include <cstdint>
#include <string>

// OS-support flags of a record and current-OS flags of the running system.
enum OsFlag : uint32_t {
    OsDos = 1,
    OsWin3x = 2,
    OsWin95 = 4,
    OsWinNt = 8,
    OsOther = 16,
};

// One program of the catalog, field by field as its line gives it.
struct ProgramRecord {
    std::string Name;
    std::string Folder;
    std::string ProgramFile;
    std::string InstallFile;
    std::string DescriptionFile;
    std::string ScreenshotFile;
    std::string TargetSystem;
    int32_t SizeBytes = 0;
    int32_t CopyAllowed = 0;
    std::string WebPage;
    std::string ManualFile;
    uint32_t OsSupport = 0;
    std::string CdRunEntry;
    std::string InstalledFolder;  // from the register, never from the line
};
