#include "framework/WinApp.h"

#include <commdlg.h>

#include "framework/DocTemplate.h"
#include "framework/FrameWnd.h"
#include "framework/Wnd.h"

namespace {

CWinApp*& TheApp()
{
    static CWinApp* app = nullptr;
    return app;
}

}  // namespace

CWinApp* AfxGetApp() { return TheApp(); }

CWinApp::CWinApp()
{
    TheApp() = this;
    m_hInstance = ::GetModuleHandleA(nullptr);
}

CWinApp::~CWinApp()
{
    if (TheApp() == this)
        TheApp() = nullptr;
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate) { m_docTemplate.reset(docTemplate); }

void CWinApp::LoadStdProfileSettings(unsigned maxRecentFiles)
{
    char modulePath[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, modulePath, MAX_PATH);
    std::string name = modulePath;
    size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    m_profileName = name + ".INI";

    m_recentFiles.clear();
    for (unsigned i = 1; i <= maxRecentFiles; ++i) {
        char key[16];
        wsprintfA(key, "File%u", i);
        char value[MAX_PATH] = {};
        ::GetPrivateProfileStringA("Recent File List", key, "", value, MAX_PATH, m_profileName.c_str());
        if (value[0])
            m_recentFiles.push_back(std::string(value));  // the shared insert, as in Wnd.cpp
    }
}

void CWinApp::DoWaitCursor(int step)
{
    m_waitCount += step;
    if (m_waitCount < 0)
        m_waitCount = 0;
    if (step > 0 && m_waitCount == 1)
        m_cursorBeforeWait = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    else if (step < 0 && m_waitCount == 0)
        ::SetCursor(m_cursorBeforeWait ? m_cursorBeforeWait : ::LoadCursorA(nullptr, IDC_ARROW));
}

int CWinApp::Run()
{
    MSG msg;
    for (long idle = 0;; idle = 0) {
        // Nothing waits, not even a paint: a piece of the idle work, then look again.
        while (idle >= 0 && !::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
            idle = OnIdle(idle) ? idle + 1 : -1;
        if (::GetMessageA(&msg, nullptr, 0, 0) <= 0)
            break;
        if (PreTranslateMessage(&msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return ExitInstance();
}

bool CWinApp::PreTranslateMessage(MSG* msg)
{
    // The one place where a message is looked at before its window has it,
    // and only keys are. A key goes to the window with the focus, mostly a
    // standard control whose window procedure is the system's: a screen
    // that decides what keys do across its controls (its Tab order, Enter
    // on a picture button, the list's caret) would never see them. So the
    // key entries of the window the key is for, then of each of its parents
    // up to the main window, may take the key first; then the frame's
    // accelerators.
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return false;
    HWND main = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
    for (HWND window = msg->hwnd; window; window = window == main ? nullptr : ::GetParent(window))
        if (CWnd* target = CWnd::FromHandle(window); target && target->OfferKey(*msg))
            return true;
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    return frame && frame->TranslateAccelerators(msg);
}

int CWinApp::ExitInstance()
{
    m_docTemplate.reset();
    return 0;
}

void CWinApp::OnFileNew()
{
    if (m_docTemplate)
        m_docTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}
