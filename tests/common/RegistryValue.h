#pragma once
#include <windows.h>

#include <string>
#include <vector>

// One registry value changed for the object's life: Set or Delete it, and
// the destructor puts back what was there before (the value, or its absence,
// and the keys made on the way to it). `view` is 0, or KEY_WOW64_64KEY for a
// value that a 64-bit Wine reads from the 64-bit view.
class RegistryValue {
public:
    RegistryValue(HKEY root, const std::string& key, const std::string& name, REGSAM view = 0);
    ~RegistryValue();
    RegistryValue(const RegistryValue&) = delete;
    RegistryValue& operator=(const RegistryValue&) = delete;

    // Whether the change was made.
    bool Set(const std::string& text);
    bool Delete();

private:
    void Restore();

    HKEY m_root;
    std::string m_key;
    std::string m_name;
    REGSAM m_view;
    bool m_changed = false;
    bool m_had = false;
    DWORD m_type = 0;
    std::vector<BYTE> m_old;
    std::vector<std::string> m_madeKeys;  // deepest first
};
