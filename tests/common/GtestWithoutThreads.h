#pragma once
// GoogleTest is built without its own threading. Made thread-safe on
// Windows, it gives every thread that records a result a watcher thread of
// its own, which waits on that thread's handle; the main thread's watcher
// is still waiting when the test program ends. Wine now and then dies with
// a segmentation fault when a process ends while one of its threads waits
// (a program of twenty lines that does just that shows it), and a test
// program that had passed would fail. The tests record results from the
// thread that runs them only, so they need none of that threading; nor do
// they have the std::mutex it is made of, which the win32 thread model of
// MinGW-w64 lacks.
//
// Given to every source that reads GoogleTest's headers, its own included.
#include <windows.h>

#define GTEST_IS_THREADSAFE 0

namespace testing {
namespace internal {

// The handle owner that GoogleTest's Windows death tests use, which it
// declares only when it is thread-safe.
class AutoHandle {
public:
    typedef void* Handle;
    AutoHandle() : m_handle(INVALID_HANDLE_VALUE) {}
    explicit AutoHandle(Handle handle) : m_handle(handle) {}
    AutoHandle(const AutoHandle&) = delete;
    AutoHandle& operator=(const AutoHandle&) = delete;
    ~AutoHandle() { Reset(); }

    Handle Get() const { return m_handle; }
    void Reset() { Reset(INVALID_HANDLE_VALUE); }
    void Reset(Handle handle)
    {
        if (m_handle == handle)
            return;
        if (m_handle && m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
        m_handle = handle;
    }

private:
    Handle m_handle;
};

}  // namespace internal
}  // namespace testing
