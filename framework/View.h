#pragma once
#include "framework/Wnd.h"

class CDocument;
class CFrameWnd;

// A child window of the frame that shows the document.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
    DECLARE_MESSAGE_MAP()
public:
    ~CView() override;

    bool Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                CWnd* parent, UINT id, CCreateContext* context = nullptr) override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;

    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    // The document changed; `hint` and `hintObject` say what, as its
    // UpdateAllViews was told.
    virtual void OnUpdate(CView* /*sender*/, LPARAM /*hint*/, CObject* /*hintObject*/) { Invalidate(); }
    // The frame's active view changed, or the frame was activated again
    // (then activated and deactivated view are both this view).
    virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);

    bool OnCmdMsg(UINT id, UINT code, bool execute) override;

    CDocument* m_pDocument = nullptr;

protected:
    CView() = default;
    void PostNcDestroy() override { delete this; }

    // The view's own handlers, in its message map; a view's handler of
    // the same message calls the one here.
    //
    // The base step of a view's creation: joins the document of the
    // creation context, if there is one.
    int OnCreate(LPCREATESTRUCTA cs);
    // Both draw with OnDraw.
    void OnPaint();
    void OnPrintClient(CDC* dc, UINT flags);
};
