#pragma once
#include <windows.h>

// GetVersionExA, looked up in KERNEL32.DLL at run time rather than
// imported: the very first Win32 systems lack it, and the program must
// still load there. Null where it is missing or KERNEL32.DLL is not loaded.
using GetVersionExFunction = BOOL(WINAPI*)(OSVERSIONINFOA*);
GetVersionExFunction LookUpGetVersionEx();
