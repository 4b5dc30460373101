#include "common/RegistryValue.h"

namespace {

bool KeyExists(HKEY root, const std::string& key, REGSAM view)
{
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_READ | view, &opened) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(opened);
    return true;
}

}  // namespace

RegistryValue::RegistryValue(HKEY root, const std::string& key, const std::string& name, REGSAM view)
    : m_root(root), m_key(key), m_name(name), m_view(view)
{
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(m_root, m_key.c_str(), 0, KEY_READ | m_view, &opened) != ERROR_SUCCESS)
        return;
    DWORD size = 0;
    if (::RegQueryValueExA(opened, m_name.c_str(), nullptr, &m_type, nullptr, &size) == ERROR_SUCCESS) {
        m_old.resize(size);
        m_had = ::RegQueryValueExA(opened, m_name.c_str(), nullptr, &m_type, m_old.data(), &size) == ERROR_SUCCESS;
        m_old.resize(size);
    }
    ::RegCloseKey(opened);
}

RegistryValue::~RegistryValue() { Restore(); }

bool RegistryValue::Set(const std::string& text)
{
    // The keys that are not there yet are made here, and removed again.
    if (!m_changed)
        for (size_t end = m_key.size(); end != std::string::npos && !KeyExists(m_root, m_key.substr(0, end), m_view);
             end = m_key.rfind('\\', end - 1))
            m_madeKeys.push_back(m_key.substr(0, end));
    HKEY opened = nullptr;
    if (::RegCreateKeyExA(m_root, m_key.c_str(), 0, nullptr, 0, KEY_SET_VALUE | m_view, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS)
        return false;
    m_changed = true;
    LONG status = ::RegSetValueExA(opened, m_name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                   static_cast<DWORD>(text.size() + 1));
    ::RegCloseKey(opened);
    return status == ERROR_SUCCESS;
}

bool RegistryValue::Delete()
{
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(m_root, m_key.c_str(), 0, KEY_SET_VALUE | m_view, &opened) != ERROR_SUCCESS)
        return !m_had;
    m_changed = true;
    LONG status = ::RegDeleteValueA(opened, m_name.c_str());
    ::RegCloseKey(opened);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

void RegistryValue::Restore()
{
    if (!m_changed)
        return;
    m_changed = false;
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(m_root, m_key.c_str(), 0, KEY_SET_VALUE | m_view, &opened) == ERROR_SUCCESS) {
        if (m_had)
            ::RegSetValueExA(opened, m_name.c_str(), 0, m_type, m_old.data(), static_cast<DWORD>(m_old.size()));
        else
            ::RegDeleteValueA(opened, m_name.c_str());
        ::RegCloseKey(opened);
    }
    // A key still holding something else stays.
    using DeleteKeyEx = LONG(WINAPI*)(HKEY, LPCSTR, REGSAM, DWORD);
    auto deleteKeyEx = reinterpret_cast<DeleteKeyEx>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("advapi32"), "RegDeleteKeyExA")));
    for (const std::string& key : m_madeKeys) {
        HKEY made = nullptr;
        DWORD subkeys = 1, values = 1;
        if (::RegOpenKeyExA(m_root, key.c_str(), 0, KEY_READ | m_view, &made) != ERROR_SUCCESS)
            continue;
        ::RegQueryInfoKeyA(made, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                           nullptr, nullptr);
        ::RegCloseKey(made);
        if (subkeys || values)
            break;
        if (m_view && deleteKeyEx)
            deleteKeyEx(m_root, key.c_str(), m_view, 0);
        else
            ::RegDeleteKeyA(m_root, key.c_str());
    }
    m_madeKeys.clear();
}
