#include "copies/ProgressDialog.h"

#include <commctrl.h>

#include "copies/CopyPlan.h"
#include "copies/TimeLeft.h"
#include "framework/NumberText.h"
#include "resources/FillIn.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

constexpr UINT WM_WORK_DONE = WM_APP + 2;
// The window shows what the work reported last at each tick of a timer:
// the system makes a tick only when no input waits, so however fast the
// work reports, a click or a key comes first. A tick as often as the
// system's timers go keeps a fast delete's counts current.
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMilliseconds = 10;

// InitCommonControlsEx came with version 4.70 of the common controls, which
// Windows 95 and NT 4.0 as shipped lack; InitCommonControls, which every
// version has, registers the progress bar too.
void RegisterProgressBarClass()
{
    using InitEx = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    HMODULE controls = ::GetModuleHandleA("COMCTL32.DLL");
    auto initEx = controls ? reinterpret_cast<InitEx>(
                                 reinterpret_cast<void*>(::GetProcAddress(controls, "InitCommonControlsEx")))
                           : nullptr;
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_PROGRESS_CLASS};
    if (!initEx || !initEx(&classes))
        ::InitCommonControls();
}

}  // namespace

BEGIN_MESSAGE_MAP(CProgressDialog, CDialog)
    ON_MESSAGE(WM_TIMER, OnProgress)
    ON_MESSAGE(WM_WORK_DONE, OnWorkDone)
END_MESSAGE_MAP()

// Keeps what the worker reports, for the window's next refresh.
class CProgressDialog::Sink : public WorkProgress {
public:
    explicit Sink(CProgressDialog& dialog) : m_dialog(dialog) {}

    void Report(const std::string& file, size_t filesDone, uint64_t bytesDone) override
    {
        CSingleLock hold(m_dialog.m_lock);
        m_dialog.m_file = file;
        m_dialog.m_filesDone = filesDone;
        m_dialog.m_bytesDone = bytesDone;
    }
    bool CancelRequested() const override { return m_dialog.m_cancel; }

private:
    CProgressDialog& m_dialog;
};

CProgressDialog::CProgressDialog(CWnd* parent, std::string caption, size_t totalFiles, uint64_t totalBytes,
                                 bool cancellable, Work work)
    : CDialog(IDD_COPY_PROGRESS, parent), m_caption(std::move(caption)), m_totalFiles(totalFiles),
      m_totalBytes(totalBytes), m_cancellable(cancellable), m_work(std::move(work))
{
    RegisterProgressBarClass();
}

CProgressDialog::~CProgressDialog()
{
    m_worker.Join();
}

INT_PTR CProgressDialog::DoModal()
{
    INT_PTR result = CDialog::DoModal();
    if (m_worker.Joinable()) {
        m_worker.Join();
    } else if (m_work) {
        // No window could be shown: the work still runs, without a view.
        NoProgress quiet;
        m_work(quiet);
        result = IDOK;
    }
    return result;
}

BOOL CProgressDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_caption);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDCANCEL), m_cancellable);
    ::SendDlgItemMessageA(m_hWnd, IDC_PROGRESS_BAR, PBM_SETRANGE32, 0, 1000);
    CenterOnParent();
    m_started = ::GetTickCount();
    ::SetTimer(m_hWnd, kRefreshTimer, kRefreshMilliseconds, nullptr);
    bool started = m_worker.Start([this] {
        Sink sink(*this);
        try {
            m_work(sink);
        } catch (...) {
            // The work reports its own result; the window must close all the same.
        }
        ::PostMessageA(m_hWnd, WM_WORK_DONE, 0, 0);
    });
    // Without a thread the window closes at once, and DoModal runs the work itself.
    if (!started)
        EndDialog(IDCANCEL);
    return TRUE;
}

void CProgressDialog::OnCancel()
{
    // The work stops within a piece of its current file and undoes itself;
    // the window closes when it has.
    if (!m_cancellable || m_cancel)
        return;
    m_cancel = true;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDCANCEL), FALSE);
    ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_FILE, LoadOwnText(IDS_CANCELLING).c_str());
    ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_TIME_LEFT, "");
}

LRESULT CProgressDialog::OnProgress(WPARAM timer, LPARAM)
{
    if (timer != kRefreshTimer)
        return 0;
    std::string file;
    size_t filesDone;
    uint64_t bytesDone;
    {
        CSingleLock hold(m_lock);
        file = m_file;
        filesDone = m_filesDone;
        bytesDone = m_bytesDone;
    }
    if (!m_cancel && file != m_shownFile) {
        m_shownFile = file;
        ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_FILE, file.c_str());
    }
    std::string counts = FillIn(LoadOwnText(IDS_FILE_COUNTS), {std::to_string(filesDone), std::to_string(m_totalFiles)});
    if (m_totalBytes)
        counts += FillIn(LoadOwnText(IDS_BYTE_COUNTS),
                         {KilobyteText(bytesDone, LocaleNumberText), KilobyteText(m_totalBytes, LocaleNumberText)});
    if (counts != m_shownCounts) {
        m_shownCounts = counts;
        ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_COUNTS, counts.c_str());
    }
    uint64_t permille = m_totalBytes ? bytesDone * 1000 / m_totalBytes
                                     : (m_totalFiles ? filesDone * 1000 / m_totalFiles : 0);
    if (permille != m_shownPermille) {
        m_shownPermille = permille;
        ::SendDlgItemMessageA(m_hWnd, IDC_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(permille), 0);
    }
    ShowTimeLeft(m_totalBytes ? bytesDone : filesDone, m_totalBytes ? m_totalBytes : m_totalFiles);
    return 0;
}

void CProgressDialog::ShowTimeLeft(uint64_t done, uint64_t total)
{
    if (m_cancel)
        return;
    std::optional<uint64_t> seconds = SecondsLeft(::GetTickCount() - m_started, done, total);
    std::string text = seconds ? TimeLeftText(*seconds, LoadOwnText(IDS_TIME_LEFT_SECONDS),
                                              LoadOwnText(IDS_TIME_LEFT_MINUTES))
                               : std::string();
    if (text == m_timeLeft)
        return;  // unchanged: no repaint
    m_timeLeft = text;
    ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_TIME_LEFT, text.c_str());
}

LRESULT CProgressDialog::OnWorkDone(WPARAM, LPARAM)
{
    ::KillTimer(m_hWnd, kRefreshTimer);
    EndDialog(IDOK);
    return 0;
}
