#include "framework/WorkerThread.h"

bool CWorkerThread::Start(std::function<void()> work)
{
    Join();
    m_work = std::move(work);
    m_thread.Reset(::CreateThread(nullptr, 0, &CWorkerThread::Run, this, 0, nullptr));
    if (!m_thread.Valid())
        m_work = nullptr;
    return m_thread.Valid();
}

void CWorkerThread::Join()
{
    if (!m_thread.Valid())
        return;
    ::WaitForSingleObject(m_thread.Get(), INFINITE);
    m_thread.Reset();
    m_work = nullptr;
}

DWORD WINAPI CWorkerThread::Run(void* self)
{
    CWorkerThread& thread = *static_cast<CWorkerThread*>(self);
    // Nothing may unwind out of a thread's start function.
    try {
        thread.m_work();
    } catch (...) {
    }
    return 0;
}
