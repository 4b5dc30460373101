#pragma once
#include "framework/View.h"
#include "imaging/DibImage.h"

class CColorListBox;
class CInstallDoc;
class CPictureButton;

// The catalog screen: the catalog picture, the sorted list of the CD's
// programs, the ins picture and the Exit button. A double click on a name
// opens that program on the program screen.
class CInstallView : public CView {
    DECLARE_DYNCREATE(CInstallView)
    DECLARE_MESSAGE_MAP()
public:
    CInstallView() = default;
    ~CInstallView() override;

    CInstallDoc* GetDocument() const;

    // Fills the list from the document, each name once, and makes the
    // catalog title the main window's caption.
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

protected:
    int OnCreate(LPCREATESTRUCTA cs);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnHelpContents();
    void OnListDoubleClick();
    void OnExit();

private:
    POINT Origin() const;

    CDibImage m_background;
    CColorListBox* m_programList = nullptr;
    CPictureButton* m_exitButton = nullptr;
    CPictureButton* m_installPicture = nullptr;
};
