#pragma once
#include "framework/Dialog.h"
#include "resources/resource.h"

// The About box: a plain modal dialog that OK closes.
class CAboutDialog : public CDialog {
public:
    enum { IDD = IDD_ABOUTBOX };
    CAboutDialog() : CDialog(IDD) {}
};
