#include "screens/FindBox.h"

#include <windows.h>

#include "resources/FillIn.h"
#include "resources/Messages.h"

CFindBox::CFindBox(CWnd* parent, std::function<bool(const std::string&)> find, bool notFound)
    : CDialog(IDD, parent), m_find(std::move(find)), m_notFound(notFound)
{
}

void CFindBox::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_FIND_TEXT, m_text); }

BOOL CFindBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterOnParent();
    SetWindowText(LoadOwnText(IDS_FIND_CAPTION));
    ::SetDlgItemTextA(m_hWnd, IDC_FIND_LABEL, LoadOwnText(IDS_FIND_LABEL).c_str());
    ::SetDlgItemTextA(m_hWnd, IDOK, LoadOwnText(IDS_FIND_NEXT).c_str());
    ::SetDlgItemTextA(m_hWnd, IDCANCEL, LoadOwnText(IDS_FIND_CLOSE).c_str());
    if (m_notFound)
        SayNotFound();
    // The text is what the user comes to type: selected, so that typing
    // replaces it. FALSE keeps that focus.
    HWND text = ::GetDlgItem(m_hWnd, IDC_FIND_TEXT);
    ::SetFocus(text);
    ::SendMessageA(text, EM_SETSEL, 0, -1);
    return FALSE;
}

void CFindBox::OnOK()
{
    UpdateData(true);
    if (m_text.empty())
        return;
    if (m_find(m_text)) {
        EndDialog(IDOK);
        return;
    }
    SayNotFound();
    HWND text = ::GetDlgItem(m_hWnd, IDC_FIND_TEXT);
    ::SetFocus(text);
    ::SendMessageA(text, EM_SETSEL, 0, -1);
}

void CFindBox::SayNotFound()
{
    ::SetDlgItemTextA(m_hWnd, IDC_FIND_STATUS, FillIn(LoadOwnText(IDS_FIND_NOT_FOUND), {m_text}).c_str());
}
