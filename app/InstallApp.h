#pragma once
#include <memory>
#include <string>

#include "actions/CdRootSource.h"
#include "app/CdInstance.h"
#include "catalog/CatalogFile.h"
#include "framework/WinApp.h"

// The application object: brings up the one document, its frame and the
// catalog screen from the CD root.
class CInstallApp : public CWinApp, public CdRootSource, public CatalogReadSource {
    DECLARE_MESSAGE_MAP()
public:
    // False when the main window could not be made: the program then ends.
    bool InitInstance() override;
    // A start that found its CD's window up ends here, having shown nothing.
    int Run() override;
    // Reads the button faces a screen may show next, one at a time.
    bool OnIdle(long count) override;
    int ExitInstance() override;
    const std::string& GetCdRoot() const override { return CdRoot; }
    CCatalogRead* StartedCatalogRead() override { return m_catalogRead.get(); }

    // The About command.
    void OnAppAbout();

    // The working directory at start-up, without a trailing backslash.
    std::string CdRoot;

private:
    std::unique_ptr<CCatalogRead> m_catalogRead;  // until the document has its records
    std::unique_ptr<CCdInstance> m_cdInstance;
    bool m_handedOver = false;
};
