#pragma once
#include <vector>

#include "controls/ColorListBox.h"
#include "imaging/PictureButton.h"
#include "screens/PictureView.h"

// The catalog screen: the catalog picture, the sorted list of the CD's
// programs, the ins picture and the Exit button. A double click on a name,
// or Enter in the list, opens that program on the program screen. The list
// takes the keyboard focus when this screen shows; Tab and Shift+Tab move it
// between the list and Exit, and Enter or Space presses a focused Exit.
class CInstallView : public CPictureView {
    DECLARE_DYNCREATE(CInstallView)
    DECLARE_MESSAGE_MAP()
public:
    CInstallView();

    // Fills the list from the document, each name once, and makes the
    // catalog title the main window's caption.
    void OnInitialUpdate() override;
    bool PreTranslateMessage(MSG* msg) override;

protected:
    int OnCreate(LPCREATESTRUCTA cs);
    void OnSetFocus(HWND previous);
    void OnHelpContents();
    void OnListDoubleClick();
    void OnExit();

private:
    CColorListBox m_programList;
    // The record of each list position: the list sorts by the locale's
    // collation, which need not be the catalog's order. Kept here rather
    // than as the items' data, which costs a message per item (about 26 ms
    // for 30,000 programs under Wine).
    std::vector<size_t> m_recordAt;
    // The list position opened last, -1 before the first.
    int m_openedPosition = -1;
    CPictureButton m_exitButton;
    CPictureButton m_installPicture;
};
