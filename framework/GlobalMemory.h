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
