#pragma once
#include <string>

// The actions work through the process's current drive and directory;
// between two actions that is the CD root.

// The run-time's number of the drive a path starts with: A is 1, B 2, ...
int DriveNumber(char driveLetter);

// The directory part of a CD root: "\" for a drive's root (D:), "\SHARE"
// for D:\SHARE.
std::string CdRootDirectory(const std::string& cdRoot);

// Makes the CD root's drive and directory current; results are not looked at.
void ChangeToCdRoot(const std::string& cdRoot);

// Makes the drive of `path` current, then `path` itself; true when the
// directory change succeeded.
bool EnterFolder(const std::string& path);
