#include "screens/InstallView.h"

#include "catalog/InstallDoc.h"
#include "framework/WinApp.h"

IMPLEMENT_DYNCREATE(CInstallView, CView)

BEGIN_MESSAGE_MAP(CInstallView, CView)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CInstallDoc* CInstallView::GetDocument() const { return dynamic_cast<CInstallDoc*>(m_pDocument); }

int CInstallView::OnCreate(LPCREATESTRUCTA cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    return 0;
}

BOOL CInstallView::OnEraseBkgnd(CDC* dc)
{
    CBrush black;
    black.CreateSolidBrush(RGB(0, 0, 0));
    SelectObjectGuard select(dc->GetSafeHdc(), black.GetSafeHandle());
    RECT clip;
    dc->GetClipBox(&clip);
    dc->PatBlt(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, PATCOPY);
    return TRUE;
}

void CInstallView::OnDraw(CDC*) {}

void CInstallView::OnInitialUpdate()
{
    CInstallDoc* doc = GetDocument();
    if (!doc)
        return;
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->SetWindowText(doc->CatalogTitle);
}
