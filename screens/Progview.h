#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "controls/ColorEdit.h"
#include "copies/FileList.h"
#include "imaging/DibImage.h"
#include "imaging/PictureButton.h"
#include "screens/PictureView.h"

class CInstallDoc;
struct ProgramRecord;

// The program screen: the selected program's screenshot and description,
// the back button and the five action buttons. Escape and Backspace go back
// as the back button does; Tab and Shift+Tab move the focus through the
// enabled action buttons, the description and the back button, and Enter or
// Space presses the focused button. The arrow keys and Page Up/Down scroll
// a focused description.
class Progview : public CPictureView {
    DECLARE_DYNCREATE(Progview)
    DECLARE_MESSAGE_MAP()
public:
    Progview();

    void OnInitialUpdate() override {}

    // Shows the document's record at `index`, which the frame has just
    // selected for the actions.
    void ShowProgram(int32_t index);

protected:
    int OnCreate(LPCREATESTRUCTA cs);
    void OnLButtonDown(UINT flags, POINT point);
    void DrawOverBackground(CDC* dc, POINT origin) override;
    void OnBack();
    // Runs the program from the CD, or its copy once it has one on the hard disk.
    void OnRunCd();
    void OnSetup();
    void OnInstall();
    void OnManual();
    void OnCopy();
    void OnHelpContents();
    LRESULT OnTimer(WPARAM id, LPARAM);
    // Keys anywhere on the screen, before the focused control has them.
    bool OnKeyDownWithin(UINT key, LPARAM keyData, HWND focus);

private:
    // What ShowProgram does, in its order. The register's word on where the
    // program's copy is, and the faces of Run and Copy that it calls for;
    // read only for a program that was not the one shown last, so that a
    // copy or a delete since stays shown.
    void ReadCopyState(CInstallDoc& doc, ProgramRecord& program);
    // The action buttons' faces, states and names for `program`.
    void ShowButtons(const ProgramRecord& program);
    // Notes the faces a press, another program, a copy or a delete may show,
    // to be read once the screen is painted and the program waits for input.
    void ReadFacesAheadOfUse();
    // Reads the screenshot and the description from the CD; when the CD is
    // missing, asks for it, and without it offers nothing that would read it.
    void ReadScreenshotAndDescription(const CInstallDoc& doc, const ProgramRecord& program);
    // Reads the description at `path` into m_description unless it holds
    // it already; false, with the system's `error`, when it cannot.
    bool ReadDescription(const std::string& path, unsigned long& error);
    // Puts m_description into the description box.
    void ShowDescription();
    // After the screen's files were read, or not for want of the CD: with
    // the CD `missing`, disables what would read it and looks for it until
    // it is back.
    void WaitForCd(bool missing, const ProgramRecord& program);
    // The buttons: the column top down, then back.
    std::array<CPictureButton*, 6> Buttons();
    // What Tab visits, in its order: the column, the description, back.
    std::array<CWnd*, 7> TabOrder();
    // Gives the focus to the next (`step` 1) or previous (-1) enabled stop.
    void MoveButtonFocus(int step);
    // Names Run and Copy for the faces they show.
    void NameRunAndCopy();
    // Run and Copy as after a copy: run the copy, delete it.
    void ShowHardDiskButtons();
    // Run and Copy as after a delete; Run is enabled by the CD run entry.
    void ShowCdButtons(const std::string& cdRunEntry);
    // Runs an action on the selected program, when there is one.
    template <class Action>
    void WithSelectedProgram(Action action);

    CDibImage m_screenshot;
    CPictureButton m_backButton;
    CPictureButton m_runButton;
    CPictureButton m_copyButton;
    CPictureButton m_installButton;
    CPictureButton m_setupButton;
    CPictureButton m_manualButton;
    CColorEdit m_descriptionEdit;
    std::string m_description;
    std::string m_descriptionPath;  // of m_description, empty when none was read
    std::string m_loadedText;       // the text manual shown last
    bool m_bShowCopy = true;   // Copy shows the copy faces, not the delete ones
    bool m_bShowRunCd = true;  // Run shows the faces of a run from the CD, not from the hard disk
    int32_t m_shownIndex = -1;  // no record's index: the first showing is a change
    bool m_cdMissing = false;   // the CD was missing, and the screen looks for it

    // The files of the last copy or delete.
    FileList m_fileList;
};
