#include "screens/InstallView.h"

#include "app/MainFrame.h"
#include "app/resource.h"
#include "catalog/InstallDoc.h"
#include "framework/WinApp.h"
#include "imaging/ColorListBox.h"
#include "imaging/PictureButton.h"
#include "screens/ScreenLayout.h"

IMPLEMENT_DYNCREATE(CInstallView, CView)

BEGIN_MESSAGE_MAP(CInstallView, CView)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
    ON_LBN_DBLCLK(IDC_PROGRAM_LIST, OnListDoubleClick)
    ON_COMMAND(IDC_EXIT, OnExit)
END_MESSAGE_MAP()

namespace {

constexpr Placement kProgramList = {293, 43, 285, 340};
constexpr Placement kInstallPicture = {70, 255, 168, 54};
constexpr Placement kExitButton = {60, 333, 80, 80};

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT |
                             LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL | LBS_DISABLENOSCROLL;

}  // namespace

CInstallView::~CInstallView()
{
    delete m_programList;
    delete m_exitButton;
    delete m_installPicture;
}

CInstallDoc* CInstallView::GetDocument() const { return dynamic_cast<CInstallDoc*>(m_pDocument); }

POINT CInstallView::Origin() const { return BackgroundOrigin(*this, m_background); }

int CInstallView::OnCreate(LPCREATESTRUCTA cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    m_background.Load("images\\screen1.bmp");
    POINT origin = Origin();

    m_programList = new CColorListBox;
    m_programList->Create(kListStyle, PlaceAt(origin, kProgramList), this, IDC_PROGRAM_LIST);

    m_installPicture = CreatePictureButton(this, IDC_INS_PICTURE, "ins", PlaceAt(origin, kInstallPicture), false);
    m_exitButton = CreatePictureButton(this, IDC_EXIT, "exi", PlaceAt(origin, kExitButton), true);
    return 0;
}

BOOL CInstallView::OnEraseBkgnd(CDC* dc)
{
    EraseToBlack(dc);
    return TRUE;
}

void CInstallView::OnDraw(CDC* dc)
{
    POINT origin = Origin();
    PaintBackground(dc, m_background, origin);
    if (m_programList) {
        m_programList->MoveWindow(PlaceAt(origin, kProgramList));
        m_installPicture->MoveWindow(PlaceAt(origin, kInstallPicture));
        m_exitButton->MoveWindow(PlaceAt(origin, kExitButton));
    }
}

void CInstallView::OnInitialUpdate()
{
    CInstallDoc* doc = GetDocument();
    if (!doc || !m_programList)
        return;
    // The framework repeats the initial update on New and Open: start over,
    // so each program is listed once.
    m_programList->ResetContent();
    for (size_t i = 0; i < doc->Programs.size(); ++i) {
        int position = m_programList->AddString(doc->Programs[i].Name);
        // The list sorts by the locale's collation, which need not be the
        // catalog's order: each item keeps the index of its record.
        if (position >= 0)
            m_programList->SetItemData(position, i);
    }
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->SetWindowText(doc->CatalogTitle);
}

void CInstallView::OnListDoubleClick()
{
    CInstallDoc* doc = GetDocument();
    if (!doc || !m_programList)
        return;
    int position = m_programList->GetCurSel();  // LB_ERR in an empty list
    if (position < 0)
        return;
    DWORD_PTR record = m_programList->GetItemData(position);
    if (record >= doc->Programs.size())
        return;
    doc->SelectedIndex = static_cast<int32_t>(record);
    if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame()))
        frame->SwitchScreen(1);
}

void CInstallView::OnExit()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
}

void CInstallView::OnHelpContents() { ::WinHelpA(m_hWnd, "VORNE.HLP", HELP_CONTENTS, 0); }
