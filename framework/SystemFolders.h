#pragma once
#include <string>

// The Windows directory, without a trailing backslash but for a drive's
// root; empty when it cannot be read.
std::string WindowsDirectory();
