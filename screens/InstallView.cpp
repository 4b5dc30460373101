#include "screens/InstallView.h"

#include <algorithm>

#include "actions/ProgramCommands.h"
#include "catalog/InstallDoc.h"
#include "framework/WinApp.h"
#include "resources/resource.h"
#include "screens/FindBox.h"
#include "resources/Placements.h"
#include "screens/ScreenSwitcher.h"

IMPLEMENT_DYNCREATE(CInstallView, CPictureView)

BEGIN_MESSAGE_MAP(CInstallView, CPictureView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
    ON_LBN_DBLCLK(IDC_PROGRAM_LIST, OnListDoubleClick)
    ON_COMMAND(IDC_EXIT, OnExit)
    ON_COMMAND(ID_EDIT_FIND, OnFind)
    ON_COMMAND(ID_EDIT_REPEAT, OnFindNext)
    ON_KEYDOWN_WITHIN(OnKeyDownWithin)
    ON_CHAR_WITHIN(OnCharWithin)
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

void CInstallView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    if (auto* arrived = dynamic_cast<CRecordsArrived*>(hintObject); arrived && hint == kHintRecordsArrived) {
        ListRecords(arrived->records, arrived->expected);
        return;
    }
    CPictureView::OnUpdate(sender, hint, hintObject);
}

void CInstallView::ListRecords(const std::vector<ProgramRecord>& records, size_t expected)
{
    if (!m_programList.GetSafeHwnd() || records.size() <= m_listed)
        return;
    if (!m_fillingList) {
        // A list that repaints, and grows its storage, on every item takes
        // many times as long on a large CD. Its text is guessed from the
        // names at hand.
        size_t textBytes = 0;
        for (size_t i = m_listed; i < records.size(); ++i)
            textBytes += records[i].Name.size() + 1;
        size_t more = std::max(expected, records.size()) - m_listed;
        m_programList.SetRedraw(false);
        m_programList.InitStorage(more, textBytes / (records.size() - m_listed) * more);
        m_fillingList = true;
    }
    for (; m_listed < records.size(); ++m_listed) {
        int position = m_programList.AddString(records[m_listed].Name);
        if (position < 0)
            continue;
        if (!m_recordsAsItemData && static_cast<size_t>(position) == m_recordAt.size()) {
            m_recordAt.push_back(m_listed);
            continue;
        }
        if (!m_recordsAsItemData) {
            // The first name sorted in before the last: from now on each item
            // keeps its record, as a table of positions would have to move
            // its whole tail at every such name.
            for (size_t i = 0; i < m_recordAt.size(); ++i) {
                size_t item = i < static_cast<size_t>(position) ? i : i + 1;
                m_programList.SetItemData(static_cast<int>(item), m_recordAt[i]);
            }
            m_recordAt = {};
            m_recordsAsItemData = true;
        }
        m_programList.SetItemData(position, m_listed);
    }
}

size_t CInstallView::RecordAt(int position) const
{
    // No message for the table: a find reads every position's record.
    if (position < 0)
        return static_cast<size_t>(-1);
    if (!m_recordsAsItemData)
        return static_cast<size_t>(position) < m_recordAt.size() ? m_recordAt[static_cast<size_t>(position)]
                                                                  : static_cast<size_t>(-1);
    DWORD_PTR record = m_programList.GetItemData(position);
    return record == static_cast<DWORD_PTR>(LB_ERR) ? static_cast<size_t>(-1) : static_cast<size_t>(record);
}

void CInstallView::OnInitialUpdate()
{
    CInstallDoc* doc = GetDocument();
    if (!doc || !m_programList.GetSafeHwnd())
        return;
    // The picture lies after the catalog on the disc: read it now.
    ReadBackground();
    // The framework repeats the initial update on New, with the records it
    // has: each is listed once, while the catalog was read or now.
    ListRecords(doc->Programs, doc->Programs.size());
    if (m_fillingList) {
        m_programList.SetRedraw(true);
        m_programList.Invalidate();
        m_fillingList = false;
    }
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->SetWindowText(doc->CatalogTitle);
    // Named only now: the catalog has chosen the language. The banner
    // shows the collection: a screen reader reads it as the CD's title.
    NameButton(m_exitButton, IDS_BUTTON_EXIT);
    if (m_installPicture.GetSafeHwnd() && m_installPicture.GetWindowText() != doc->CatalogTitle)
        m_installPicture.SetWindowText(doc->CatalogTitle);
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

namespace {

// A key that moves the list's caret without Shift or Ctrl: a typed letter,
// or a movement key.
bool MovesCaretAlone(UINT message, UINT key)
{
    if (::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0)
        return false;
    if (message == WM_CHAR)
        return key > ' ';
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        return true;
    default:
        return false;
    }
}

// Gives the list such a key. The extended list moves only its caret on
// it, or selects a range from an earlier click: the highlight goes with
// the caret, where Enter goes.
void MoveCaretAndHighlight(CColorListBox& list, UINT message, UINT key, LPARAM keyData)
{
    list.SendMessage(message, key, keyData);
    int caret = list.GetCaretIndex();
    if (caret >= 0) {
        list.SelectOnly(caret);
        list.SendMessage(LB_SETANCHORINDEX, static_cast<WPARAM>(caret), 0);
    }
}

}  // namespace

bool CInstallView::OnKeyDownWithin(UINT key, LPARAM keyData, HWND focus)
{
    HWND list = m_programList.GetSafeHwnd();
    HWND exit = m_exitButton.GetSafeHwnd();
    if (focus == list && MovesCaretAlone(WM_KEYDOWN, key)) {
        MoveCaretAndHighlight(m_programList, WM_KEYDOWN, key, keyData);
        return true;
    }
    if (key == VK_RETURN && focus == list) {
        OnListDoubleClick();
        return true;
    }
    if (key == VK_TAB && (focus == list || focus == exit)) {
        // Two stops, the list and Exit: Tab and Shift+Tab both go to the other.
        if (focus == exit) {
            m_programList.SetFocus();
        } else {
            m_exitButton.ShowFocus();
            m_exitButton.SetFocus();
            m_exitButton.Invalidate(false);
        }
        return true;
    }
    if (key == VK_RETURN && focus == exit) {
        // Space the button handles itself; Enter presses it as a click does.
        OnExit();
        return true;
    }
    return false;
}

bool CInstallView::OnCharWithin(UINT character, LPARAM keyData, HWND focus)
{
    if (focus != m_programList.GetSafeHwnd() || !MovesCaretAlone(WM_CHAR, character))
        return false;
    MoveCaretAndHighlight(m_programList, WM_CHAR, character, keyData);
    return true;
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
    if (m_programList.GetCount() <= 0 || position < 0)
        return;
    size_t record = RecordAt(position);
    if (record >= doc->Programs.size())
        return;
    // The list shows, when the user comes back, the one program that opened.
    m_programList.SelectOnly(position);
    m_openedPosition = position;
    // Every entry is the index of a record of this document, which keeps
    // its records from the first New on.
    ShowProgramScreen(static_cast<int32_t>(record));
}

void CInstallView::OnExit()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
}

void CInstallView::OnHelpContents()
{
    CInstallDoc* doc = GetDocument();
    ShowHelpContents(*this, CdRoot(), doc ? doc->CatalogTitle : std::string());
}

bool CInstallView::FindName(const std::string& text)
{
    CInstallDoc* doc = GetDocument();
    int count = m_programList.GetCount();
    if (!doc || count <= 0)
        return false;
    if (m_foldedNames.Count() != static_cast<size_t>(count)) {
        m_foldedNames.Clear();
        size_t bytes = 0;
        for (const ProgramRecord& program : doc->Programs)
            bytes += program.Name.size();
        m_foldedNames.Reserve(static_cast<size_t>(count), bytes);
        for (int position = 0; position < count; ++position) {
            size_t record = RecordAt(position);
            m_foldedNames.Add(record < doc->Programs.size() ? doc->Programs[record].Name : std::string());
        }
    }
    int caret = m_programList.GetCaretIndex();
    int found = m_foldedNames.FindNext(m_programList.IsSelected(caret) ? caret : -1, text);
    if (found < 0)
        return false;
    // Alone and in view, with the caret on it: Enter opens it.
    m_programList.SelectOnly(found);
    m_programList.SetCaretIndex(found);
    return true;
}

void CInstallView::OnFind()
{
    CFindBox box(this, [this](const std::string& text) { return FindName(text); });
    box.m_text = m_findText;
    box.DoModal();
    if (!box.m_text.empty())
        m_findText = box.m_text;
    m_programList.SetFocus();
}

void CInstallView::OnFindNext()
{
    if (m_findText.empty() || !FindName(m_findText)) {
        CFindBox box(this, [this](const std::string& text) { return FindName(text); }, !m_findText.empty());
        box.m_text = m_findText;
        box.DoModal();
        if (!box.m_text.empty())
            m_findText = box.m_text;
    }
    m_programList.SetFocus();
}
