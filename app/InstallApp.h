#pragma once
#include <string>

#include "actions/CdRootSource.h"
#include "framework/WinApp.h"

// The application object: brings up the one document, its frame and the
// catalog screen from the CD root.
class CInstallApp : public CWinApp, public CdRootSource {
    DECLARE_MESSAGE_MAP()
public:
    // False when the main window could not be made: the program then ends.
    bool InitInstance() override;
    const std::string& GetCdRoot() const override { return CdRoot; }

    // The About command.
    void OnAppAbout();

    // The working directory at start-up, without a trailing backslash.
    std::string CdRoot;
};
