#pragma once
#include "framework/Wnd.h"

class CDocument;
class CSingleDocTemplate;
class CView;

// The top-level window with menu and accelerators; the view with id
// AFX_IDW_PANE_FIRST fills its client area.
class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
    DECLARE_MESSAGE_MAP()
public:
    ~CFrameWnd() override;

    // Creates the window from resource `resourceId`: menu, accelerator
    // table, icon and the title part of the document string.
    bool LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context);

    CView* GetActiveView() const { return m_pViewActive; }
    // Makes `view` active; with `notify`, the old view hears of its
    // deactivation and the new one of its activation.
    void SetActiveView(CView* view, bool notify = true);
    CDocument* GetActiveDocument() const;

    virtual void RecalcLayout();
    void InitialUpdateFrame(CDocument* document, bool makeVisible);

    bool OnCmdMsg(UINT id, UINT code, bool execute) override;
    // The frame's accelerator keys; true when `key` was one.
    bool TranslateAccelerators(MSG* key);

protected:
    void PostNcDestroy() override { delete this; }

    // The frame's own handlers, in its message map. A frame of another
    // class that handles one of these messages calls the handler here
    // from its own, as a view's creation calls its base's.
    //
    // The base step of a frame's creation: makes the first view.
    int OnCreate(LPCREATESTRUCTA cs);
    // The view fills the client area.
    void OnSize(UINT type, int width, int height);
    // Greys the items that no handler takes.
    void OnInitMenuPopup(HMENU popup, UINT index, bool systemMenu);
    void OnActivate(UINT state, HWND other, bool minimized);
    // The focus goes on to the active view.
    void OnSetFocus(HWND previous);
    void OnClose();
    // The main window's end is the program's.
    void OnDestroy();

private:
    friend class CSingleDocTemplate;
    void UpdateMenuPopup(HMENU popup);

    HACCEL m_hAccelTable = nullptr;
    CView* m_pViewActive = nullptr;
    CSingleDocTemplate* m_docTemplate = nullptr;
};
