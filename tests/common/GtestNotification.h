#pragma once
// GoogleTest's Notification is made of std::mutex and std::condition_variable,
// which the win32 thread model of MinGW-w64 lacks. This one, a manual-reset
// event, is given to every source that reads GoogleTest's headers, its own
// included, before gtest-port.h is read.
#include <windows.h>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

class Notification {
public:
    Notification() : m_event(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;
    ~Notification() { ::CloseHandle(m_event); }

    void Notify() { ::SetEvent(m_event); }
    void WaitForNotification() { ::WaitForSingleObject(m_event, INFINITE); }

private:
    HANDLE m_event;
};

}  // namespace internal
}  // namespace testing
