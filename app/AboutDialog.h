#pragma once
#include "resources/resource.h"
#include "framework/Dialog.h"

// The About box: a plain modal dialog that OK closes.
class CAboutDialog : public CDialog {
public:
    enum { IDD = IDD_ABOUTBOX };
    CAboutDialog() : CDialog(IDD) {}
};
