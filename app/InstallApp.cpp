#include "app/InstallApp.h"

#include "app/AboutDialog.h"
#include "app/MainFrame.h"
#include "app/WorkingDirectory.h"
#include "catalog/InstallDoc.h"
#include "framework/DocTemplate.h"
#include "framework/FrameworkIds.h"
#include "screens/InstallView.h"

BEGIN_MESSAGE_MAP(CInstallApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

bool CInstallApp::InitInstance()
{
    LoadStdProfileSettings(4);
    CdRoot = CdRootFromDirectory(CurrentDirectory());

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CInstallDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CInstallView)));
    m_nCmdShow = SW_SHOWMAXIMIZED;
    OnFileNew();
    return m_pMainWnd != nullptr;
}

void CInstallApp::OnAppAbout()
{
    CAboutDialog about;
    about.DoModal();
}
