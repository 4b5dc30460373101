#pragma once
#include <string>

// The command the system has registered to open files of a type, such as
// ".htm": the type's class under HKEY_CLASSES_ROOT, then that class's
// shell\open\command, its variables expanded when it is a REG_EXPAND_SZ.
// False when the type or its command is missing, the class is empty, or
// either does not fit the registry buffers of 256 bytes.
bool ReadOpenCommand(const std::string& fileType, std::string& command);
