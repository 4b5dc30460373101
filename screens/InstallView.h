#pragma once
#include "framework/View.h"

class CInstallDoc;

// The catalog screen.
class CInstallView : public CView {
    DECLARE_DYNCREATE(CInstallView)
    DECLARE_MESSAGE_MAP()
public:
    CInstallDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

protected:
    int OnCreate(LPCREATESTRUCTA cs);
    BOOL OnEraseBkgnd(CDC* dc);
};
