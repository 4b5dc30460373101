#pragma once
#include <windows.h>

#include <functional>

#include "framework/Handle.h"

// A critical section, entered for the scope of a CSingleLock.
class CCriticalSection {
public:
    CCriticalSection() { ::InitializeCriticalSection(&m_section); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    ~CCriticalSection() { ::DeleteCriticalSection(&m_section); }

    void Lock() { ::EnterCriticalSection(&m_section); }
    void Unlock() { ::LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

class CSingleLock {
public:
    explicit CSingleLock(CCriticalSection& section) : m_section(section) { m_section.Lock(); }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    ~CSingleLock() { m_section.Unlock(); }

private:
    CCriticalSection& m_section;
};

// A counting semaphore, for one thread to hand work to another: Unlock
// adds one, Lock waits until there is one and takes it.
class CSemaphore {
public:
    CSemaphore(LONG initial, LONG most) : m_handle(::CreateSemaphoreA(nullptr, initial, most, nullptr)) {}

    bool IsValid() const { return m_handle.Valid(); }
    void Lock() { ::WaitForSingleObject(m_handle.Get(), INFINITE); }
    void Unlock() { ::ReleaseSemaphore(m_handle.Get(), 1, nullptr); }

private:
    CHandle m_handle;
};

// One thread that runs a function to its end. It is started with
// CreateThread: the C run-time is a DLL (crtdll.dll, which has no
// _beginthreadex), and a DLL sets up and frees its per-thread data itself
// when a thread starts and ends. Waited for at the latest by the destructor.
class CWorkerThread {
public:
    CWorkerThread() = default;
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;
    ~CWorkerThread() { Join(); }

    // False when no thread could be made; the function then never runs.
    bool Start(std::function<void()> work);
    // Waits until the function has returned; at once when none runs.
    void Join();
    bool Joinable() const { return m_thread.Valid(); }

private:
    static DWORD WINAPI Run(void* self);

    std::function<void()> m_work;
    CHandle m_thread;
};
