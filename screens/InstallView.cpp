#include "screens/InstallView.h"

#include "actions/CdRootSource.h"
#include "actions/ProgramCommands.h"
#include "catalog/InstallDoc.h"
#include "framework/WinApp.h"
#include "resources/resource.h"
#include "screens/Placements.h"
#include "screens/ScreenSwitcher.h"

IMPLEMENT_DYNCREATE(CInstallView, CView)

BEGIN_MESSAGE_MAP(CInstallView, CPictureView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
    ON_LBN_DBLCLK(IDC_PROGRAM_LIST, OnListDoubleClick)
    ON_COMMAND(IDC_EXIT, OnExit)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT |
                             LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL | LBS_DISABLENOSCROLL;

}  // namespace

CInstallView::CInstallView() : CPictureView(kCatalogScreenPicture) {}

int CInstallView::OnCreate(LPCREATESTRUCTA cs)
{
    if (CPictureView::OnCreate(cs) == -1)
        return -1;
    m_programList.Create(kListStyle, PlaceOf(kProgramList), this, IDC_PROGRAM_LIST);
    KeepPlaced(m_programList, kProgramList);
    CreatePictureButton(m_installPicture, IDC_INS_PICTURE, kInstallFaces, kInstallPicture, false);
    CreatePictureButton(m_exitButton, IDC_EXIT, kExitFaces, kExitButton, true);
    // The banner only ever shows its disabled face; Exit may show its pressed one.
    m_exitButton.ReadAhead("D");
    m_exitButton.HideFocusUntilKey();
    return 0;
}

void CInstallView::OnInitialUpdate()
{
    CInstallDoc* doc = GetDocument();
    if (!doc || !m_programList.GetSafeHwnd())
        return;
    // The framework repeats the initial update on New and Open: start over,
    // so each program is listed once.
    m_programList.ResetContent();
    m_recordAt.clear();
    m_openedPosition = -1;
    // A list that repaints, and grows its storage, on every item takes
    // many times as long on a large CD.
    size_t textBytes = 0;
    for (const ProgramRecord& program : doc->Programs)
        textBytes += program.Name.size() + 1;
    m_programList.SetRedraw(false);
    m_programList.InitStorage(doc->Programs.size(), textBytes);
    m_recordAt.reserve(doc->Programs.size());
    for (size_t i = 0; i < doc->Programs.size(); ++i) {
        int position = m_programList.AddString(doc->Programs[i].Name);
        if (position >= 0 && static_cast<size_t>(position) <= m_recordAt.size())
            m_recordAt.insert(m_recordAt.begin() + position, i);
    }
    m_programList.SetRedraw(true);
    m_programList.Invalidate();
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->SetWindowText(doc->CatalogTitle);
    // Named only now: the catalog has chosen the language.
    NameButton(m_exitButton, IDS_BUTTON_EXIT);
}

void CInstallView::OnSetFocus(HWND)
{
    // Whatever gives this screen the focus, the list takes it, with its
    // caret on the program chosen last.
    if (!m_programList.GetSafeHwnd())
        return;
    if (m_openedPosition >= 0 && m_openedPosition < m_programList.GetCount())
        m_programList.SetCaretIndex(m_openedPosition);
    m_programList.SetFocus();
}

bool CInstallView::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && msg->hwnd == m_programList.GetSafeHwnd()) {
        OnListDoubleClick();
        return true;
    }
    HWND exit = m_exitButton.GetSafeHwnd();
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB &&
        (msg->hwnd == m_programList.GetSafeHwnd() || msg->hwnd == exit)) {
        // Two stops, the list and Exit: Tab and Shift+Tab both go to the other.
        if (msg->hwnd == exit) {
            m_programList.SetFocus();
        } else {
            m_exitButton.ShowFocus();
            m_exitButton.SetFocus();
            m_exitButton.Invalidate(false);
        }
        return true;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && msg->hwnd == exit) {
        // Space the button handles itself; Enter presses it as a click does.
        OnExit();
        return true;
    }
    return CPictureView::PreTranslateMessage(msg);
}

void CInstallView::OnListDoubleClick()
{
    CInstallDoc* doc = GetDocument();
    if (!doc)
        return;
    // The list has extended selection, where LB_GETCURSEL does not name the
    // item just clicked (after keys it keeps an earlier one), and typed
    // letters or Shift select a range. The caret is the item double-clicked,
    // or the one Enter was pressed on.
    int position = m_programList.GetCaretIndex();
    if (m_programList.GetCount() <= 0 || position < 0 || static_cast<size_t>(position) >= m_recordAt.size())
        return;
    // The list shows, when the user comes back, the one program that opened.
    m_programList.SelectOnly(position);
    m_openedPosition = position;
    // Every entry is the index of a record of this document, which keeps
    // its records from the first New on.
    doc->SelectedIndex = static_cast<int32_t>(m_recordAt[static_cast<size_t>(position)]);
    SwitchScreen(kProgramScreen);
}

void CInstallView::OnExit()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
}

void CInstallView::OnHelpContents() { ShowHelpContents(*this, AppCdRoot()); }
