#pragma once
#include <windows.h>

#include <string>

// Starts a command line as a process of its own with `folder` as its
// working folder (an empty one: this process's), shown, and returns at
// once; the process is not tracked.
// ERROR_SUCCESS, or the system's error when it did not start.
DWORD LaunchProcess(const std::string& commandLine, const std::string& folder);

// Starts the browser's command line as the Setup command does: in `folder`,
// no show state asked, and waits until it is idle for input, at most
// `idleWaitMs`, so that a browser that never gets idle cannot hold the
// program for good. ERROR_SUCCESS, or the system's error when it did not
// start.
DWORD LaunchBrowser(const std::string& commandLine, const std::string& folder, DWORD idleWaitMs);
