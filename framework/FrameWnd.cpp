#include "framework/FrameWnd.h"

#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FrameworkIds.h"
#include "framework/View.h"
#include "framework/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CObject)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_INITMENUPOPUP()
    ON_WM_ACTIVATE()
    ON_WM_SETFOCUS()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CFrameWnd::~CFrameWnd()
{
    if (m_docTemplate && m_docTemplate->m_frame == this)
        m_docTemplate->m_frame = nullptr;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

bool CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    HICON icon = ::LoadIconA(instance, MAKEINTRESOURCEA(resourceId));
    const char* className = RegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                             reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), icon);
    std::string title = context && context->m_pNewDocTemplate
        ? context->m_pNewDocTemplate->GetDocString(DocStringIndex::WindowTitle)
        : std::string();
    HMENU menu = ::LoadMenuA(instance, MAKEINTRESOURCEA(resourceId));
    m_hAccelTable = ::LoadAcceleratorsA(instance, MAKEINTRESOURCEA(resourceId));

    return CreateTopLevel(0, className, title.c_str(), style, parent, menu, context);
}

int CFrameWnd::OnCreate(LPCREATESTRUCTA cs)
{
    CCreateContext* context = ContextFrom(cs);
    if (!context || !context->m_pNewViewClass)
        return 0;
    auto* view = dynamic_cast<CView*>(context->m_pNewViewClass->CreateObject());
    if (!view)
        return -1;
    RECT none = {0, 0, 0, 0};
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, none, this,
                      AFX_IDW_PANE_FIRST, context))
        return -1;  // the view's window is gone, and with it the view
    return 0;
}

void CFrameWnd::SetActiveView(CView* view, bool notify)
{
    CView* old = m_pViewActive;
    if (view == old)
        return;
    m_pViewActive = nullptr;
    if (old && notify)
        old->OnActivateView(false, view, old);
    m_pViewActive = view;
    if (view && notify)
        view->OnActivateView(true, view, old);
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::RecalcLayout()
{
    HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (!pane)
        return;
    RECT client;
    GetClientRect(&client);
    ::SetWindowPos(pane, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, bool makeVisible)
{
    if (!m_pViewActive)
        if (auto* first = dynamic_cast<CView*>(FromHandle(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))))
            SetActiveView(first, false);

    if (document) {
        // Copy: a view's initial update may change the document's view list.
        std::vector<CView*> views = document->GetViews();
        for (CView* view : views)
            view->OnInitialUpdate();
    }

    if (makeVisible) {
        CWinApp* app = AfxGetApp();
        int show = SW_SHOW;
        if (app && app->m_pMainWnd == this && app->m_nCmdShow >= 0) {
            show = app->m_nCmdShow;
            app->m_nCmdShow = -1;  // the start-up show state is applied once
        }
        if (!IsWindowVisible() || show != SW_SHOW)
            ShowWindow(show);
        UpdateWindow();
    }
}

bool CFrameWnd::OnCmdMsg(UINT id, UINT code, bool execute)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, execute))
        return true;
    if (CWnd::OnCmdMsg(id, code, execute))
        return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, execute);
}

bool CFrameWnd::TranslateAccelerators(MSG* key)
{
    return m_hAccelTable && ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, key) != 0;
}

void CFrameWnd::UpdateMenuPopup(HMENU popup)
{
    int count = ::GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        UINT id = ::GetMenuItemID(popup, i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;  // separator or submenu
        bool handled = OnCmdMsg(id, 0, false);
        ::EnableMenuItem(popup, i, MF_BYPOSITION | (handled ? MF_ENABLED : MF_GRAYED));
    }
}

void CFrameWnd::OnSize(UINT type, int, int)
{
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
    Default();
}

void CFrameWnd::OnInitMenuPopup(HMENU popup, UINT, bool systemMenu)
{
    if (!systemMenu)
        UpdateMenuPopup(popup);
}

void CFrameWnd::OnActivate(UINT state, HWND, bool minimized)
{
    // The frame coming back to the front activates its view again.
    if (state != WA_INACTIVE && !minimized && m_pViewActive)
        m_pViewActive->OnActivateView(true, m_pViewActive, m_pViewActive);
    Default();
}

void CFrameWnd::OnSetFocus(HWND)
{
    if (m_pViewActive && m_pViewActive->GetSafeHwnd())
        ::SetFocus(m_pViewActive->GetSafeHwnd());
    else
        Default();
}

void CFrameWnd::OnClose()
{
    // A dialog or message box that is up has disabled the frame and
    // runs inside a handler of one of its views: closing now would
    // destroy that view under it. The close waits for the answer.
    if (!IsWindowEnabled())
        return;
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        ::PostQuitMessage(0);
    Default();
}
