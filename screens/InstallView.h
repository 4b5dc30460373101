#pragma once
#include <string>
#include <vector>

#include "catalog/ProgramRecord.h"

#include "controls/ColorListBox.h"
#include "imaging/PictureButton.h"
#include "screens/NameSearch.h"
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
    // Lists the records that came while the catalog was read.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

protected:
    int OnCreate(LPCREATESTRUCTA cs);
    void OnSetFocus(HWND previous);
    void OnHelpContents();
    void OnListDoubleClick();
    void OnExit();
    // Ctrl+F and F3: the Find box, and the next name that holds its text.
    void OnFind();
    void OnFindNext();
    // Keys in the list or on Exit, before the control has them.
    bool OnKeyDownWithin(UINT key, LPARAM keyData, HWND focus);
    bool OnCharWithin(UINT character, LPARAM keyData, HWND focus);

private:
    // Adds the records from the first not yet listed; `expected` is the
    // most there will be, to reserve the list's room once.
    void ListRecords(const std::vector<ProgramRecord>& records, size_t expected);
    // The record a list position shows; -1 for none.
    size_t RecordAt(int position) const;
    // Selects alone, and shows, the next name after the selected one that
    // holds `text` in any case; false when none does.
    bool FindName(const std::string& text);

    CColorListBox m_programList;
    CPictureButton m_exitButton;
    CPictureButton m_installPicture;
    // The records listed so far, from the first, and whether the list is
    // being filled with its redraw held off.
    size_t m_listed = 0;
    bool m_fillingList = false;
    // The record of each list position, while every name has sorted in at
    // the end, as in a catalog in the list's order: no message per item.
    // Once one has not, each item keeps its record as its data.
    std::vector<size_t> m_recordAt;
    bool m_recordsAsItemData = false;
    // The list position opened last, -1 before the first.
    int m_openedPosition = -1;
    std::string m_findText;
    // The names in list order as the search compares them, made at the
    // first find after the list changed.
    FoldedNames m_foldedNames;
};
