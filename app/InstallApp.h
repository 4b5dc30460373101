#pragma once
#include <memory>
#include <string>

#include "actions/CdRootSource.h"
#include "app/CdInstance.h"
#include "framework/WinApp.h"

// The application object: brings up the one document, its frame and the
// catalog screen from the CD root.
class CInstallApp : public CWinApp, public CdRootSource {
    DECLARE_MESSAGE_MAP()
public:
    // False when the main window could not be made: the program then ends.
    bool InitInstance() override;
    // A start that found its CD's window up ends here, having shown nothing.
    int Run() override;
    int ExitInstance() override;
    const std::string& GetCdRoot() const override { return CdRoot; }

    // The About command.
    void OnAppAbout();

    // The working directory at start-up, without a trailing backslash.
    std::string CdRoot;

private:
    std::unique_ptr<CCdInstance> m_cdInstance;
    bool m_handedOver = false;
};
