#pragma once
#include <string>

#include "framework/Dialog.h"
#include "resources/resource.h"

// The manual dialog: a text manual in a read-only box, centred on the main
// window; OK or Escape closes it. Texts of that time are laid out for 80
// columns of a fixed-pitch font: the box shows them in the system's, with
// no wrap and a horizontal scroll bar (the template's).
class CManualDialog : public CDialog {
public:
    enum { IDD = IDD_MANUAL };
    explicit CManualDialog(CWnd* parent) : CDialog(IDD, parent) {}

    std::string m_text;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // A stock font, which is never deleted.
        ::SendDlgItemMessageA(m_hWnd, IDC_MANUAL_TEXT, WM_SETFONT,
                              reinterpret_cast<WPARAM>(::GetStockObject(ANSI_FIXED_FONT)), FALSE);
        CenterOnParent();
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_MANUAL_TEXT, m_text); }
};
