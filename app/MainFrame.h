#pragma once
#include <string>

#include "framework/FrameWnd.h"
#include "screens/ScreenSwitcher.h"

class CView;

// The main window: shows the catalog screen or the program screen.
class CMainFrame : public CFrameWnd, public ScreenSwitcher {
    DECLARE_DYNCREATE(CMainFrame)
    DECLARE_MESSAGE_MAP()
public:
    // Shows the catalog screen (0) or the program screen (1); false when
    // that screen is already shown.
    bool SwitchScreen(int screen) override;

    // Marks the window as the one its CD's first start shows (CCdInstance),
    // so that a later start of the CD finds it; the mark goes with it.
    void MarkForCd(const std::string& name);

    int CurrentScreen = 0;
    CView* CatalogView = nullptr;
    CView* ProgramView = nullptr;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnDestroy();

private:
    std::string m_cdMark;
};
