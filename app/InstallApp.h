#pragma once
#include <memory>
#include <string>

#include "app/CdInstance.h"
#include "catalog/CatalogFile.h"
#include "catalog/InstallDoc.h"
#include "framework/WinApp.h"

// The application object: brings up the one document, its frame and the
// catalog screen from the CD root, which it hands to the document.
class CInstallApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
public:
    // False when the main window could not be made: the program then ends.
    bool InitInstance() override;
    // A start that found its CD's window up ends here, having shown nothing.
    int Run() override;
    // Reads the button faces a screen may show next, one at a time.
    bool OnIdle(long count) override;
    int ExitInstance() override;

    // The About command.
    void OnAppAbout();

    // The working directory at start-up, without a trailing backslash.
    std::string CdRoot;

private:
    std::unique_ptr<CCatalogRead> m_catalogRead;  // until the document takes it
    CatalogFault m_catalogFault = CatalogFault::None;
    std::unique_ptr<CCdInstance> m_cdInstance;
    bool m_handedOver = false;
};
