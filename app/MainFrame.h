#pragma once
#include <string>

#include "framework/FrameWnd.h"
#include "screens/ScreenSwitcher.h"

class CView;
class Progview;

// The main window: shows the catalog screen or the program screen.
class CMainFrame : public CFrameWnd, public ScreenSwitcher {
    DECLARE_DYNCREATE(CMainFrame)
    DECLARE_MESSAGE_MAP()
public:
    bool SwitchScreen(Screen screen) override;
    void ShowProgramScreen(int32_t index) override;

    // The view of `screen`; both are null until the first switch to the
    // program screen, which makes the one and notes the other.
    CView* ViewOf(Screen screen) const;

    // Marks the window as the one its CD's first start shows (CCdInstance),
    // so that a later start of the CD finds it; the mark goes with it.
    void MarkForCd(const std::string& name);

protected:
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnDestroy();

private:
    Screen CurrentScreen = Screen::Catalog;
    CView* CatalogView = nullptr;
    Progview* ProgramView = nullptr;
    std::string m_cdMark;
};
