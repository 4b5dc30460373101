#include "app/MainFrame.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = 640;
    info->ptMinTrackSize.y = 480;
    CFrameWnd::OnGetMinMaxInfo(info);
}

bool CMainFrame::SwitchScreen(int screen)
{
    if (screen == CurrentScreen)
        return false;
    return false;
}
