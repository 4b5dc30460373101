#include "screens/PictureView.h"

#include "catalog/InstallDoc.h"
#include "framework/FrameWnd.h"
#include "framework/Gdi.h"
#include "imaging/PictureButton.h"
#include "paths/Paths.h"
#include "resources/Messages.h"

IMPLEMENT_DYNAMIC(CPictureView, CView)

BEGIN_MESSAGE_MAP(CPictureView, CView)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

bool ScreensIdleWork() { return ReadNextFaceAhead(); }

CInstallDoc* CPictureView::GetDocument() const { return dynamic_cast<CInstallDoc*>(m_pDocument); }

std::string CPictureView::CdRoot() const
{
    CInstallDoc* document = GetDocument();
    if (!document)
        if (CFrameWnd* frame = GetParentFrame())
            document = dynamic_cast<CInstallDoc*>(frame->GetActiveDocument());
    return document ? document->CdRoot() : std::string();
}

void CPictureView::ReadBackground()
{
    if (m_backgroundRead)
        return;
    m_background.Load(JoinPath(CdRoot(), m_backgroundFile));
    m_backgroundRead = true;
    PlaceControls();
}

void CPictureView::PlaceControls()
{
    POINT origin = Origin();
    for (const PlacedControl& placed : m_placed)
        placed.control->MoveWindow(PlaceAt(origin, placed.placement));
}

POINT CPictureView::Origin() const
{
    RECT client;
    GetClientRect(&client);
    return PictureOrigin(m_background.GetWidth(), m_background.GetHeight(), client.right, client.bottom);
}

BOOL CPictureView::OnEraseBkgnd(CDC* dc)
{
    CBrush black;
    black.CreateSolidBrush(RGB(0, 0, 0));
    SelectObjectGuard select(dc->GetSafeHdc(), black.GetSafeHandle());
    RECT clip;
    dc->GetClipBox(&clip);
    dc->PatBlt(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, PATCOPY);
    return TRUE;
}

void CPictureView::OnDraw(CDC* dc)
{
    POINT origin = Origin();
    RECT source = {0, 0, m_background.GetWidth(), m_background.GetHeight()};
    RECT dest = {origin.x, origin.y, origin.x + source.right, origin.y + source.bottom};
    m_background.Paint(dc, source, dest);
    DrawOverBackground(dc, origin);
}

void CPictureView::OnSize(UINT, int, int)
{
    // Before its picture is read a screen has no corner to place from.
    if (m_backgroundRead)
        PlaceControls();
}

void CPictureView::SwitchScreen(Screen screen)
{
    if (auto* switcher = dynamic_cast<ScreenSwitcher*>(GetParentFrame()))
        switcher->SwitchScreen(screen);
}

void CPictureView::ShowProgramScreen(int32_t index)
{
    if (auto* switcher = dynamic_cast<ScreenSwitcher*>(GetParentFrame()))
        switcher->ShowProgramScreen(index);
}

void CPictureView::KeepPlaced(CWnd& control, const Placement& placement)
{
    m_placed.push_back({&control, placement});
}

void CPictureView::CreatePictureButton(CPictureButton& button, UINT id, const char* prefix,
                                       const Placement& placement, bool enabled)
{
    button.Create(nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, PlaceOf(placement), this, id);
    button.LoadImages(CdRoot(), prefix);
    button.EnableWindow(enabled);
    KeepPlaced(button, placement);
}

void CPictureView::NameButton(CWnd& button, unsigned textId)
{
    // A new text redraws the button: set it only when it changes.
    std::string name = LoadOwnText(textId);
    if (button.GetSafeHwnd() && button.GetWindowText() != name)
        button.SetWindowText(name);
}
