#pragma once
#include <windows.h>

// GetVersionExA, looked up in KERNEL32.DLL at run time rather than
// imported: the very first Win32 systems lack it, and the program must
// still load there. Null where it is missing or KERNEL32.DLL is not loaded.
using GetVersionExFunction = BOOL(WINAPI*)(OSVERSIONINFOA*);
GetVersionExFunction LookUpGetVersionEx();

// Whether the system's WinHelp shows .HLP files, by what GetVersionEx
// reports: every Windows before Vista does; Vista and later need a viewer
// the user downloads separately.
bool WinHelpShowsHlpFiles(DWORD platformId, DWORD majorVersion);
// The same for the running system; true where it cannot be told, which
// is on systems older than the version function.
bool SystemWinHelpShowsHlpFiles();
