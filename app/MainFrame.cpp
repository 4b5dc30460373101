#include "app/MainFrame.h"

#include "catalog/InstallDoc.h"
#include "framework/FrameworkIds.h"
#include "resources/resource.h"
#include "screens/Progview.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_GETMINMAXINFO()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CMainFrame::MarkForCd(const std::string& name)
{
    if (::SetPropA(m_hWnd, name.c_str(), reinterpret_cast<HANDLE>(1)))
        m_cdMark = name;
}

void CMainFrame::OnDestroy()
{
    CFrameWnd::OnDestroy();
    // A window must give back its properties before it goes.
    if (!m_cdMark.empty())
        ::RemovePropA(m_hWnd, m_cdMark.c_str());
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = 640;
    info->ptMinTrackSize.y = 480;
    CFrameWnd::OnGetMinMaxInfo(info);
}

bool CMainFrame::SwitchScreen(Screen screen)
{
    CDocument* document = GetActiveDocument();
    RECT frameRect;
    GetWindowRect(&frameRect);
    if (screen == CurrentScreen)
        return false;

    CView* newView;
    CView* oldView;
    if (screen == Screen::Program) {
        if (!ProgramView) {
            CatalogView = GetActiveView();
            auto* view = new Progview;
            // Without a creation context: the view joins the document below.
            if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, frameRect, this,
                              IDW_PROGRAM_VIEW)) {
                return false;  // a view whose window failed has deleted itself
            }
            ProgramView = view;
        }
        newView = ProgramView;
        oldView = CatalogView;
    } else {
        newView = CatalogView;
        oldView = ProgramView;
    }
    CurrentScreen = screen;

    int newId = newView->GetDlgCtrlID();
    newView->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    oldView->SetDlgCtrlID(newId);

    newView->ShowWindow(SW_SHOW);
    oldView->ShowWindow(SW_HIDE);

    if (document) {
        document->AddView(newView);
        document->RemoveView(oldView);
    }
    SetActiveView(newView, true);
    RecalcLayout();
    return true;
}

void CMainFrame::ShowProgramScreen(int32_t index)
{
    // The actions work on the selected record; the screen shows it.
    auto* document = dynamic_cast<CInstallDoc*>(GetActiveDocument());
    if (!document)
        return;
    document->Select(index);
    SwitchScreen(Screen::Program);
    if (CurrentScreen == Screen::Program)
        ProgramView->ShowProgram(index);
}

CView* CMainFrame::ViewOf(Screen screen) const
{
    return screen == Screen::Program ? ProgramView : CatalogView;
}
