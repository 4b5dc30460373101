#include <gtest/gtest.h>

#include "app/InstallApp.h"
#include "app/MainFrame.h"
#include "catalog/InstallDoc.h"
#include "common/Messages.h"
#include "common/TempFolder.h"
#include "framework/FrameworkIds.h"
#include "framework/View.h"
#include "resources/resource.h"

namespace {

// The whole program in this process: menus are only readable from inside.
class MainFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        cd.Write("INSTALL.DAT", "Frame Test,CD1,1\r\nAlpha,ALPHA,A.EXE,,A.TXT,,WIN32,1,yes,,,,,,winntrun,,A.EXE\r\n");
        cd.Write("CD1\\DATA\\A.TXT", "About Alpha\r\n");
        inCd = std::make_unique<CurrentDirectoryGuard>(cd.Path());
        ASSERT_TRUE(app.InitInstance());
        PumpMessages();
        frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
    }

    void TearDown() override
    {
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        PumpMessages();
        app.ExitInstance();
        inCd.reset();
    }

    // The state of an item of the menu at `position` (File, Edit, Help) as
    // the menu shows it when opened.
    UINT ItemState(int position, UINT id)
    {
        HMENU menu = GetSubMenu(GetMenu(frame->GetSafeHwnd()), position);
        SendMessageA(frame->GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                     MAKELPARAM(position, FALSE));
        return GetMenuState(menu, id, MF_BYCOMMAND);
    }
    UINT HelpItemState(UINT id) { return ItemState(2, id); }

    TempFolder cd;
    std::unique_ptr<CurrentDirectoryGuard> inCd;
    CInstallApp app;
    CMainFrame* frame = nullptr;
};

TEST_F(MainFrameTest, HelpContentsOnBothScreens)
{
    EXPECT_EQ(app.CdRoot + "\\", cd.Path());
    EXPECT_EQ(HelpItemState(ID_HELP_CONTENTS) & MF_GRAYED, 0u);
    EXPECT_EQ(HelpItemState(ID_APP_ABOUT) & MF_GRAYED, 0u);

    ASSERT_TRUE(frame->SwitchScreen(1));
    PumpMessages();
    EXPECT_EQ(HelpItemState(ID_HELP_CONTENTS) & MF_GRAYED, 0u);
    EXPECT_EQ(HelpItemState(ID_APP_ABOUT) & MF_GRAYED, 0u);

    ASSERT_TRUE(frame->SwitchScreen(0));
    EXPECT_EQ(HelpItemState(ID_HELP_CONTENTS) & MF_GRAYED, 0u);
}

TEST_F(MainFrameTest, FindOnlyOnTheCatalogScreen)
{
    for (UINT id : {ID_EDIT_FIND, ID_EDIT_REPEAT}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ItemState(1, id) & MF_GRAYED, 0u);
        ASSERT_TRUE(frame->SwitchScreen(1));
        PumpMessages();
        EXPECT_NE(ItemState(1, id) & MF_GRAYED, 0u);
        ASSERT_TRUE(frame->SwitchScreen(0));
    }
}

TEST_F(MainFrameTest, SwitchingSwapsTheViewsAndTheirIds)
{
    CView* catalog = frame->GetActiveView();
    ASSERT_NE(catalog, nullptr);
    EXPECT_FALSE(frame->SwitchScreen(0));  // already shown: nothing changes
    EXPECT_EQ(frame->ProgramView, nullptr);

    ASSERT_TRUE(frame->SwitchScreen(1));
    CView* program = frame->GetActiveView();
    EXPECT_EQ(frame->ProgramView, program);
    EXPECT_EQ(frame->CatalogView, catalog);
    EXPECT_EQ(program->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(catalog->GetDlgCtrlID(), IDW_PROGRAM_VIEW);
    EXPECT_TRUE(program->IsWindowVisible());
    EXPECT_FALSE(catalog->IsWindowVisible());
    EXPECT_NE(program->GetDocument(), nullptr);
    EXPECT_EQ(catalog->GetDocument(), nullptr);
    EXPECT_FALSE(frame->SwitchScreen(1));

    // The view fills the client area.
    RECT client, view;
    frame->GetClientRect(&client);
    program->GetWindowRect(&view);
    EXPECT_EQ(view.right - view.left, client.right);
    EXPECT_EQ(view.bottom - view.top, client.bottom);

    ASSERT_TRUE(frame->SwitchScreen(0));
    EXPECT_EQ(frame->GetActiveView(), catalog);
    EXPECT_EQ(catalog->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(program->GetDlgCtrlID(), IDW_PROGRAM_VIEW);
    EXPECT_NE(catalog->GetDocument(), nullptr);
    EXPECT_EQ(program->GetDocument(), nullptr);
    ASSERT_TRUE(frame->SwitchScreen(1));
    EXPECT_EQ(frame->ProgramView, program);  // made once
}

}  // namespace
