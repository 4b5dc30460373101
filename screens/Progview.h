#pragma once
#include <cstdint>
#include <string>

#include "framework/View.h"
#include "imaging/DibImage.h"

class CColorEdit;
class CInstallDoc;
class CPictureButton;

// The program screen: the selected program's screenshot and description,
// the back button and the five action buttons.
class Progview : public CView {
    DECLARE_DYNCREATE(Progview)
    DECLARE_MESSAGE_MAP()
public:
    Progview() = default;
    ~Progview() override;

    CInstallDoc* GetDocument() const;

    void OnInitialUpdate() override {}
    // Shows the selected program each time this screen becomes the active view.
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    void OnDraw(CDC* dc) override;

    // Makes the CD root the current drive and directory.
    void ChangeToCdRoot();

    CDibImage m_background;
    CDibImage m_screenshot;
    CPictureButton* m_backButton = nullptr;
    CPictureButton* m_runButton = nullptr;
    CPictureButton* m_copyButton = nullptr;
    CPictureButton* m_installButton = nullptr;
    CPictureButton* m_setupButton = nullptr;
    CPictureButton* m_manualButton = nullptr;
    CColorEdit* m_descriptionEdit = nullptr;
    std::string m_loadedText;
    int32_t m_bShowCopy = 1;
    int32_t m_bShowRunCd = 1;
    int32_t m_shownIndex = -1;  // no record's index: the first showing is a change

protected:
    int OnCreate(LPCREATESTRUCTA cs);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnBack();

private:
    POINT Origin() const;
    void ShowSelectedProgram();
};
