#include "actions/Associations.h"

#include <windows.h>

namespace {

// The registry's buffers for a class name and a command, in bytes.
constexpr DWORD kRegistryValueBytes = 256;

// The default value of a key below HKEY_CLASSES_ROOT, when it is a text
// that fits the buffer, and its type.
bool ReadClassesValue(const std::string& keyName, std::string& value, DWORD& type)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    char data[kRegistryValueBytes + 1] = {};  // one more, so that the text always ends
    DWORD size = kRegistryValueBytes;
    type = 0;
    LONG status = ::RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    value = data;
    return true;
}

// A text with its %VARIABLE% names replaced by their values.
std::string ExpandedEnvironmentText(const std::string& text)
{
    std::string expanded(text.size() + 1, '\0');
    for (;;) {
        DWORD needed = ::ExpandEnvironmentStringsA(text.c_str(), &expanded[0], static_cast<DWORD>(expanded.size()));
        if (needed == 0)
            return text;
        if (needed <= expanded.size()) {
            expanded.resize(needed - 1);  // less its terminating zero
            return expanded;
        }
        expanded.assign(needed, '\0');
    }
}

}  // namespace

bool ReadOpenCommand(const std::string& fileType, std::string& command)
{
    std::string fileClass;
    DWORD type = 0;
    if (!ReadClassesValue(fileType, fileClass, type) || fileClass.empty() ||
        !ReadClassesValue(fileClass + "\\shell\\open\\command", command, type))
        return false;
    if (type == REG_EXPAND_SZ)
        command = ExpandedEnvironmentText(command);
    return true;
}
