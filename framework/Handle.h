#pragma once
#include <windows.h>

#include <string>

// A kernel handle that closes with its owner: a file, a mutex, a thread.
// Files fail as INVALID_HANDLE_VALUE and most other objects as null; both
// count as no handle.
class CHandle {
public:
    CHandle() = default;
    explicit CHandle(HANDLE handle) : m_handle(handle) {}
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    CHandle(CHandle&& other) noexcept : m_handle(other.Release()) {}
    CHandle& operator=(CHandle&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    ~CHandle() { Reset(); }

    bool Valid() const { return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    HANDLE Release()
    {
        HANDLE handle = m_handle;
        m_handle = nullptr;
        return handle;
    }
    void Reset(HANDLE handle = nullptr)
    {
        if (Valid())
            ::CloseHandle(m_handle);
        m_handle = handle;
    }
    // Closes the handle now, for a caller that must know the system closed
    // it (a written file's last data may fail only there); true without one.
    bool Close()
    {
        bool closed = !Valid() || ::CloseHandle(m_handle) != FALSE;
        m_handle = nullptr;
        return closed;
    }

private:
    HANDLE m_handle = nullptr;
};

// A directory listing, closed with its owner.
class CFindHandle {
public:
    explicit CFindHandle(const std::string& pattern) : m_handle(::FindFirstFileA(pattern.c_str(), &m_data)) {}
    CFindHandle(const CFindHandle&) = delete;
    CFindHandle& operator=(const CFindHandle&) = delete;
    ~CFindHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::FindClose(m_handle);
    }

    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    const WIN32_FIND_DATAA& Entry() const { return m_data; }
    bool Next() { return ::FindNextFileA(m_handle, &m_data) != FALSE; }

private:
    WIN32_FIND_DATAA m_data{};
    HANDLE m_handle;
};
