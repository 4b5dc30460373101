#include "framework/Document.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>

#include "framework/File.h"
#include "framework/FrameworkIds.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
END_MESSAGE_MAP()

CDocument::~CDocument()
{
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_pathName.clear();
    m_modified = false;
    return true;
}

bool CDocument::OnOpenDocument(const char* path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    DeleteContents();
    try {
        Serialize(file, false);
    } catch (const CFileException&) {
        return false;
    }
    m_pathName = path;
    m_modified = false;
    return true;
}

bool CDocument::OnSaveDocument(const char* path)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return false;
    try {
        Serialize(file, true);
    } catch (const CFileException&) {
        return false;
    }
    m_pathName = path;
    m_modified = false;
    return true;
}

void CDocument::Serialize(CFile&, bool) {}

void CDocument::OnFileSave()
{
    std::string path = m_pathName;
    if (path.empty()) {
        char name[MAX_PATH] = {};
        OPENFILENAMEA ofn{};
        ofn.lStructSize = sizeof ofn;
        CWnd* main = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
        ofn.hwndOwner = main ? main->GetSafeHwnd() : nullptr;
        ofn.lpstrFilter = "All Files (*.*)\0*.*\0";
        ofn.lpstrFile = name;
        ofn.nMaxFile = MAX_PATH;
        ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        if (!::GetSaveFileNameA(&ofn))
            return;
        path = name;
    }
    OnSaveDocument(path.c_str());
}

void CDocument::AddView(CView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    if (view->m_pDocument == this)
        view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender)
{
    for (CView* view : m_views)
        if (view != sender)
            view->OnUpdate(sender);
}
