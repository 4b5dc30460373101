#include "framework/Dialog.h"

#include "framework/WinApp.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_WM_INITDIALOG()
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// The messages whose answer a dialog procedure returns itself; for the
// others it returns whether it handled them, and leaves the answer in
// DWLP_MSGRESULT.
bool AnswersItself(UINT message)
{
    switch (message) {
    case WM_INITDIALOG:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_QUERYDRAGICON:
        return true;
    default:
        return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
    }
}

}  // namespace

void DDX_Check(CDataExchange* dx, int id, bool& value)
{
    HWND dialog = dx->m_pDlgWnd->GetSafeHwnd();
    if (!::GetDlgItem(dialog, id))
        return;
    if (dx->m_bSaveAndValidate)
        value = ::SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
    else
        ::SendDlgItemMessageA(dialog, id, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DDX_Text(CDataExchange* dx, int id, std::string& value)
{
    HWND control = ::GetDlgItem(dx->m_pDlgWnd->GetSafeHwnd(), id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate) {
        int length = ::GetWindowTextLengthA(control);
        std::string text(static_cast<size_t>(length) + 1, '\0');
        int copied = ::GetWindowTextA(control, &text[0], length + 1);
        text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
        value = text;
    } else {
        ::SetWindowTextA(control, value.c_str());
    }
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

INT_PTR CDialog::DoModal()
{
    if (!m_pParentWnd && AfxGetApp())
        m_pParentWnd = AfxGetApp()->m_pMainWnd;
    HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    INT_PTR result = ::DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_templateId), owner,
                                       &CDialog::StaticDialogProc, reinterpret_cast<LPARAM>(this));
    Detach();
    return result;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx{this, saveAndValidate};
    DoDataExchange(&dx);
    return true;
}

void CDialog::CenterOnParent()
{
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (!owner)
        return;
    RECT dialog, parent;
    ::GetWindowRect(m_hWnd, &dialog);
    ::GetWindowRect(owner, &parent);
    int width = dialog.right - dialog.left;
    int height = dialog.bottom - dialog.top;
    int x = parent.left + (parent.right - parent.left - width) / 2;
    int y = parent.top + (parent.bottom - parent.top - height) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(false);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CDialog::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The same dispatch as every window's; only the answer goes back the
    // dialog manager's way.
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        return FALSE;
    if (AnswersItself(message))
        return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK CDialog::StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        reinterpret_cast<CDialog*>(lParam)->Attach(window);
    auto* self = dynamic_cast<CDialog*>(FromHandle(window));
    if (!self)
        return FALSE;
    INT_PTR result = FALSE;
    try {
        CurrentMessage current(*self, message, wParam, lParam);
        result = self->DialogProc(message, wParam, lParam);
    } catch (...) {
        // Nothing may unwind through the system's dialog manager.
        result = FALSE;
    }
    if (message == WM_NCDESTROY)
        self->Detach();
    return result;
}
