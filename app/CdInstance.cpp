#include "app/CdInstance.h"

#include <cstdint>

namespace {

// How long a later start waits for the first one's window, which comes
// after the catalog is read: seconds for a large catalog on a slow drive.
constexpr DWORD kWindowPatienceMs = 30000;
constexpr DWORD kPollMs = 50;

struct FindContext {
    const char* mark;
    HWND found;
};

BOOL CALLBACK FindMarked(HWND window, LPARAM lParam)
{
    auto* context = reinterpret_cast<FindContext*>(lParam);
    if (::GetPropA(window, context->mark)) {
        context->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindMarkedWindow(const std::string& mark)
{
    FindContext context{mark.c_str(), nullptr};
    ::EnumWindows(&FindMarked, reinterpret_cast<LPARAM>(&context));
    return context.found;
}

void BringToFront(HWND window)
{
    if (::IsIconic(window))
        ::ShowWindow(window, SW_RESTORE);
    // A box or dialog the first start shows is what takes the input.
    ::SetForegroundWindow(::GetLastActivePopup(window));
}

}  // namespace

CCdInstance::CCdInstance(const std::string& catalogTitle) : m_name(NameFor(catalogTitle)) {}

CCdInstance::~CCdInstance()
{
    if (m_owned)
        ::ReleaseMutex(m_mutex.Get());
}

std::string CCdInstance::NameFor(const std::string& catalogTitle)
{
    // FNV-1a, 64 bits.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : catalogTitle) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[48];
    ::wsprintfA(name, "Vorne Install CD %08lx%08lx", static_cast<unsigned long>(hash >> 32),
                static_cast<unsigned long>(hash & 0xFFFFFFFFu));
    return name;
}

bool CCdInstance::Claim(const std::function<bool()>& catalogReads)
{
    HANDLE mutex = ::CreateMutexA(nullptr, TRUE, m_name.c_str());
    const bool existed = ::GetLastError() == ERROR_ALREADY_EXISTS;
    m_mutex.Reset(mutex);
    if (!m_mutex.Valid())
        return true;  // without the lock this start runs as if it were alone
    if (!existed) {
        m_owned = true;
        return true;
    }

    bool catalogChecked = false;
    DWORD start = ::GetTickCount();
    for (;;) {
        if (HWND first = FindMarkedWindow(m_name)) {
            BringToFront(first);
            return false;
        }
        if (!catalogChecked) {
            catalogChecked = true;
            if (!catalogReads())
                return true;
        }
        DWORD waited = ::WaitForSingleObject(m_mutex.Get(), kPollMs);
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
            m_owned = true;
            return true;
        }
        if (::GetTickCount() - start > kWindowPatienceMs)
            return true;
    }
}
