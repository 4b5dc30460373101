#include "framework/View.h"

#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"

IMPLEMENT_DYNAMIC(CView, CObject)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_PRINTCLIENT()
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

bool CView::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                   CWnd* parent, UINT id, CCreateContext* context)
{
    if (!className)
        className = RegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                     ::LoadCursorA(nullptr, IDC_ARROW), nullptr, nullptr);
    return CWnd::Create(className, windowName, style, rect, parent, id, context);
}

CFrameWnd* CView::GetParentFrame() const { return dynamic_cast<CFrameWnd*>(GetParent()); }

int CView::OnCreate(LPCREATESTRUCTA cs)
{
    CCreateContext* context = ContextFrom(cs);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnActivateView(bool activate, CView* activated, CView*)
{
    if (activate && activated == this)
        ::SetFocus(m_hWnd);
}

bool CView::OnCmdMsg(UINT id, UINT code, bool execute)
{
    if (CWnd::OnCmdMsg(id, code, execute))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, execute);
}

void CView::OnPaint()
{
    CPaintDC dc(m_hWnd);
    OnDraw(&dc);
}

void CView::OnPrintClient(CDC* dc, UINT) { OnDraw(dc); }
