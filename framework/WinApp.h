#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/CmdTarget.h"

class CWnd;
class CSingleDocTemplate;

// The application object: one global instance of a subclass, made before
// WinMain runs.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    virtual bool InitInstance() { return true; }
    // The message loop; OnIdle runs whenever no message waits.
    virtual int Run();
    // Work that can wait until the program waits for input, one piece a
    // call (`count` calls since the last message); true when more is left.
    virtual bool OnIdle(long /*count*/) { return false; }
    virtual int ExitInstance();

    void AddDocTemplate(CSingleDocTemplate* docTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_docTemplate.get(); }

    // Reads the recent-file list of the application's profile
    // (<program name>.INI in the Windows directory).
    void LoadStdProfileSettings(unsigned maxRecentFiles = 4);

    // +1 begins, -1 ends a wait; the cursor is the hourglass while any wait runs.
    void DoWaitCursor(int step);

    // The framework's commands, for the application's message map.
    void OnFileNew();
    void OnAppExit();

    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    HINSTANCE m_hInstance = nullptr;

private:
    // Gives a key to the windows it concerns before it is dispatched; true
    // when one of them took it.
    bool PreTranslateMessage(MSG* msg);

    std::unique_ptr<CSingleDocTemplate> m_docTemplate;
    std::string m_profileName;
    std::vector<std::string> m_recentFiles;
    int m_waitCount = 0;
    HCURSOR m_cursorBeforeWait = nullptr;
};

CWinApp* AfxGetApp();

// Shows the hourglass for its scope.
class CWaitCursor {
public:
    CWaitCursor() { if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(1); }
    ~CWaitCursor() { if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(-1); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
