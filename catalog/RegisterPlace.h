#pragma once
#include <string>

// Where a user who may not write the Windows directory keeps its files from
// Vista on: Windows sent such a program's writes there, to
// LOCALAPPDATA\VirtualStore\ followed by the Windows directory without its
// drive (C:\WINDOWS gives ...\VirtualStore\WINDOWS\VORNE.INI), and read that
// copy first once it existed. Empty where there is no such place: without
// LOCALAPPDATA (Windows 98, NT 4, XP), or for a Windows directory that is
// not on a drive letter. Nothing here uses Win32.
std::string VirtualStorePath(const std::string& windowsDirectory, const std::string& localAppData,
                             const std::string& fileName);
