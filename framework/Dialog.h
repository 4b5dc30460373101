#pragma once
#include <string>

#include "framework/Wnd.h"

class CDialog;

// One direction of a dialog's data exchange.
struct CDataExchange {
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to members; false: members to controls
};

// Exchanges the text of control `id` with `value`.
void DDX_Text(CDataExchange* dx, int id, std::string& value);
// Exchanges whether check box `id` is ticked with `value`.
void DDX_Check(CDataExchange* dx, int id, bool& value);

// A modal dialog from a dialog template.
class CDialog : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Runs the dialog; IDOK, IDCANCEL or the code given to EndDialog, -1 on failure.
    virtual INT_PTR DoModal();
    void EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }
    bool UpdateData(bool saveAndValidate = true);
    // Moves the dialog, keeping its size, to the middle of the window that
    // owns it.
    void CenterOnParent();

protected:
    // In the dialog's message map: WM_INITDIALOG, and the OK and Cancel
    // buttons (Enter and Escape, as the dialog manager sends them).
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) {}

    // The dialog manager does the default processing itself.
    LRESULT DefWindowProc(UINT, WPARAM, LPARAM) override { return 0; }

private:
    static INT_PTR CALLBACK StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    CWnd* m_pParentWnd;
};
