#pragma once
#include <windows.h>

#include <string>

// A text of the program's string table; empty when there is none.
std::string LoadStringResource(UINT id);
