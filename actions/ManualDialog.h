#pragma once
#include <string>

#include "framework/Dialog.h"
#include "resources/resource.h"

// The manual dialog: a text manual in a read-only box, centred on the main
// window; OK or Escape closes it.
class CManualDialog : public CDialog {
public:
    enum { IDD = IDD_MANUAL };
    explicit CManualDialog(CWnd* parent) : CDialog(IDD, parent) {}

    std::string m_text;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CenterOnParent();
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_MANUAL_TEXT, m_text); }
};
