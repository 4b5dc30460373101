#pragma once
#include <string>

#include "framework/WinApp.h"

// The application object: brings up the one document, its frame and the
// catalog screen from the CD root.
class CInstallApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
public:
    bool InitInstance() override;

    // The About command.
    void OnAppAbout();

    // The working directory at start-up, without a trailing backslash.
    std::string CdRoot;
};

CInstallApp* GetInstallApp();
