#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "copies/TreeWork.h"
#include "framework/Dialog.h"
#include "framework/WorkerThread.h"

// A window that shows how far a copy or a delete has come, and once it can
// tell, how long it has left, while the work runs on a thread of its own, so
// the program's windows keep painting. The work tells it through
// WorkProgress, which only keeps what it is told; the window shows it on a
// timer, never ahead of the user's input. Cancel (or Escape), where
// offered, asks the work to stop; the window closes when the work has ended.
class CProgressDialog : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    using Work = std::function<void(WorkProgress& progress)>;

    CProgressDialog(CWnd* parent, std::string caption, size_t totalFiles, uint64_t totalBytes, bool cancellable,
                    Work work);
    ~CProgressDialog() override;

    // Runs the work to its end, with the window when it can be shown.
    INT_PTR DoModal() override;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    LRESULT OnProgress(WPARAM timer, LPARAM);
    LRESULT OnWorkDone(WPARAM, LPARAM);
    void ShowTimeLeft(uint64_t done, uint64_t total);

private:
    class Sink;

    std::string m_caption;
    size_t m_totalFiles;
    uint64_t m_totalBytes;
    bool m_cancellable;
    Work m_work;
    CWorkerThread m_worker;
    std::atomic<bool> m_cancel{false};
    DWORD m_started = 0;     // the tick count when the work began
    // As shown, so that an unchanged text is not painted again.
    std::string m_shownFile;
    std::string m_shownCounts;
    uint64_t m_shownPermille = 0;
    std::string m_timeLeft;
    CCriticalSection m_lock;  // guards what the worker last reported
    std::string m_file;
    size_t m_filesDone = 0;
    uint64_t m_bytesDone = 0;
};
