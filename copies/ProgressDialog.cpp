#include "copies/ProgressDialog.h"

#include <commctrl.h>

#include "actions/CommandLines.h"
#include "copies/CopyPlan.h"
#include "framework/NumberText.h"
#include "resources/Messages.h"
#include "resources/resource.h"

namespace {

constexpr UINT WM_WORK_PROGRESS = WM_APP + 1;
constexpr UINT WM_WORK_DONE = WM_APP + 2;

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
    ON_MESSAGE(WM_WORK_PROGRESS, OnProgress)
    ON_MESSAGE(WM_WORK_DONE, OnWorkDone)
END_MESSAGE_MAP()

// Keeps what the worker reports, and tells the window at most once until the
// window has shown it.
class CProgressDialog::Sink : public WorkProgress {
public:
    explicit Sink(CProgressDialog& dialog) : m_dialog(dialog) {}

    void Report(const std::string& file, size_t filesDone, uint64_t bytesDone) override
    {
        {
            CSingleLock hold(m_dialog.m_lock);
            m_dialog.m_file = file;
            m_dialog.m_filesDone = filesDone;
            m_dialog.m_bytesDone = bytesDone;
        }
        if (!m_dialog.m_progressPosted.exchange(true))
            ::PostMessageA(m_dialog.GetSafeHwnd(), WM_WORK_PROGRESS, 0, 0);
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
    // The work stops after its current file and undoes itself; the window
    // closes when it has.
    if (!m_cancellable || m_cancel)
        return;
    m_cancel = true;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDCANCEL), FALSE);
    ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_FILE, LoadOwnText(IDS_CANCELLING).c_str());
}

LRESULT CProgressDialog::OnProgress(WPARAM, LPARAM)
{
    m_progressPosted = false;
    std::string file;
    size_t filesDone;
    uint64_t bytesDone;
    {
        CSingleLock hold(m_lock);
        file = m_file;
        filesDone = m_filesDone;
        bytesDone = m_bytesDone;
    }
    if (!m_cancel)
        ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_FILE, file.c_str());
    std::string counts = FillIn(LoadOwnText(IDS_FILE_COUNTS), {std::to_string(filesDone), std::to_string(m_totalFiles)});
    if (m_totalBytes)
        counts += FillIn(LoadOwnText(IDS_BYTE_COUNTS),
                         {KilobyteText(bytesDone, LocaleNumberText), KilobyteText(m_totalBytes, LocaleNumberText)});
    ::SetDlgItemTextA(m_hWnd, IDC_PROGRESS_COUNTS, counts.c_str());
    uint64_t permille = m_totalBytes ? bytesDone * 1000 / m_totalBytes
                                     : (m_totalFiles ? filesDone * 1000 / m_totalFiles : 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(permille), 0);
    return 0;
}

LRESULT CProgressDialog::OnWorkDone(WPARAM, LPARAM)
{
    EndDialog(IDOK);
    return 0;
}
