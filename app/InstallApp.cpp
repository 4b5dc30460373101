#include "app/InstallApp.h"

#include <optional>

#include "app/AboutDialog.h"
#include "app/MainFrame.h"
#include "app/WorkingDirectory.h"
#include "catalog/CatalogFile.h"
#include "catalog/InstallDoc.h"
#include "catalog/Register.h"
#include "copies/Recovery.h"
#include "framework/DocTemplate.h"
#include "framework/FrameworkIds.h"
#include "framework/MessageBox.h"
#include "paths/Paths.h"
#include "resources/Messages.h"
#include "resources/resource.h"
#include "screens/InstallView.h"
#include "screens/PictureView.h"

BEGIN_MESSAGE_MAP(CInstallApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

bool CInstallApp::InitInstance()
{
    LoadStdProfileSettings(4);
    // An empty CD drive is the program's to report, in its own box that
    // asks for the CD, not the system's "no disk" box at every read.
    ::SetErrorMode(::SetErrorMode(0) | SEM_FAILCRITICALERRORS);

    // Every file is named by its full path from the CD root. The root is
    // still made current, once, here: WinHelp finds the CD's help file by
    // its bare name there, as it always has.
    std::string current = CurrentDirectory();
    std::string folder = ChooseStartFolder(current, ProgramPath(), [](const std::string& candidate) {
        return FolderHoldsFile(candidate, kCatalogFile);
    });
    if (folder != current && !::SetCurrentDirectoryA(folder.c_str()))
        folder = current;
    CdRoot = CdRootFromDirectory(folder);

    // The one read of the catalog: its title names the CD here, and the
    // document takes its records. A catalog without a title shows its
    // message once the document has tried it below.
    m_catalogRead = std::make_unique<CCatalogRead>(JoinPath(CdRoot, kCatalogFile));
    if (std::optional<std::string> title = m_catalogRead->Title()) {
        m_cdInstance = std::make_unique<CCdInstance>(*title);
        if (!m_cdInstance->Claim([this] { return m_catalogRead->Finish() == CatalogError::None; })) {
            m_catalogRead.reset();
            m_handedOver = true;
            return true;
        }
    }

    // What a crash left half done is finished before the register is read,
    // so the screens show the copies as they are; the register first, as
    // the recovery reads and writes it.
    RestoreRegisterBackup();
    std::vector<RecoveredWork> recovered = RecoverInterruptedWork();

    // The document takes the start's read of the catalog, so the file is read once.
    auto makeDocument = [this] {
        return std::make_unique<CInstallDoc>(CdRoot, std::move(m_catalogRead), m_catalogFault);
    };
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, makeDocument, RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CInstallView)));
    m_nCmdShow = SW_SHOWMAXIMIZED;
    OnFileNew();
    // Without its catalog the program has nothing to show: it ends, with
    // the code that tells a script so.
    if (m_catalogFault != CatalogFault::None) {
        ShowMessageBox(nullptr, CatalogFaultText(m_catalogFault), std::string(), MB_OK | MB_ICONERROR);
        ::ExitProcess(3);
    }
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd); frame && m_cdInstance)
        frame->MarkForCd(m_cdInstance->Name());
    // The journals go once the user has seen what was done: a start cut
    // short before that tells it again.
    if (m_pMainWnd && !recovered.empty()) {
        m_pMainWnd->MessageBox(RecoveryText(recovered), LoadOwnText(IDS_RECOVERY_CAPTION), MB_OK | MB_ICONINFORMATION);
        ForgetRecoveredWork(recovered);
    }
    return m_pMainWnd != nullptr;
}

int CInstallApp::Run()
{
    if (m_handedOver)
        return ExitInstance();
    return CWinApp::Run();
}

bool CInstallApp::OnIdle(long) { return ScreensIdleWork(); }

int CInstallApp::ExitInstance()
{
    int code = CWinApp::ExitInstance();
    m_cdInstance.reset();
    return code;
}

void CInstallApp::OnAppAbout()
{
    CAboutDialog about(m_pMainWnd);
    about.DoModal();
}
