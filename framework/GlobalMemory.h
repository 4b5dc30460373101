#pragma once
#include <windows.h>

// A movable global memory block, freed with its owner.
class GlobalBlock {
public:
    GlobalBlock() = default;
    explicit GlobalBlock(HGLOBAL block) : m_block(block) {}
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    ~GlobalBlock() { Free(); }

    bool Allocate(SIZE_T bytes, UINT flags = GMEM_MOVEABLE)
    {
        Free();
        m_block = ::GlobalAlloc(flags, bytes);
        return m_block != nullptr;
    }
    void Free()
    {
        if (m_block)
            ::GlobalFree(m_block);
        m_block = nullptr;
    }
    HGLOBAL Get() const { return m_block; }
    explicit operator bool() const { return m_block != nullptr; }

private:
    HGLOBAL m_block = nullptr;
};

// Keeps a global block locked for its scope.
template <class T = void>
class GlobalLockGuard {
public:
    explicit GlobalLockGuard(HGLOBAL block)
        : m_block(block), m_pointer(block ? static_cast<T*>(::GlobalLock(block)) : nullptr)
    {
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
    ~GlobalLockGuard()
    {
        if (m_pointer)
            ::GlobalUnlock(m_block);
    }

    T* Get() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

private:
    HGLOBAL m_block;
    T* m_pointer;
};

// Memory of its own pages, freed with its owner. A read into a buffer that
// starts on a page goes to the drive in whole requests; one that starts
// inside a page is split at every page run.
class PageBlock {
public:
    PageBlock() = default;
    PageBlock(const PageBlock&) = delete;
    PageBlock& operator=(const PageBlock&) = delete;
    ~PageBlock() { Free(); }

    bool Allocate(SIZE_T bytes)
    {
        Free();
        m_pages = static_cast<char*>(::VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        return m_pages != nullptr;
    }
    void Free()
    {
        if (m_pages)
            ::VirtualFree(m_pages, 0, MEM_RELEASE);
        m_pages = nullptr;
    }
    char* Get() const { return m_pages; }

private:
    char* m_pages = nullptr;
};
