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
        cd.Write("INSTALL.DAT", "Frame Test,CD1,2\r\n"
                                "Alpha,ALPHA,A.EXE,,A.TXT,,WIN32,1,yes,,,,,,winntrun,,A.EXE\r\n"
                                "Beta,BETA,B.EXE,,B.TXT,,WIN32,1,yes,,,,,,winntrun,,B.EXE\r\n");
        cd.Write("CD1\\DATA\\A.TXT", "About Alpha\r\n");
        cd.Write("CD1\\DATA\\B.TXT", "About Beta\r\n");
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

    // The description the program screen shows.
    std::string ShownDescription()
    {
        char text[256] = "";
        ::GetDlgItemTextA(frame->ViewOf(Screen::Program)->GetSafeHwnd(), IDC_DESCRIPTION, text, sizeof text);
        return text;
    }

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

    ASSERT_TRUE(frame->SwitchScreen(Screen::Program));
    PumpMessages();
    EXPECT_EQ(HelpItemState(ID_HELP_CONTENTS) & MF_GRAYED, 0u);
    EXPECT_EQ(HelpItemState(ID_APP_ABOUT) & MF_GRAYED, 0u);

    ASSERT_TRUE(frame->SwitchScreen(Screen::Catalog));
    EXPECT_EQ(HelpItemState(ID_HELP_CONTENTS) & MF_GRAYED, 0u);
}

TEST_F(MainFrameTest, FindOnlyOnTheCatalogScreen)
{
    for (UINT id : {ID_EDIT_FIND, ID_EDIT_REPEAT}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ItemState(1, id) & MF_GRAYED, 0u);
        ASSERT_TRUE(frame->SwitchScreen(Screen::Program));
        PumpMessages();
        EXPECT_NE(ItemState(1, id) & MF_GRAYED, 0u);
        ASSERT_TRUE(frame->SwitchScreen(Screen::Catalog));
    }
}

TEST_F(MainFrameTest, SwitchingSwapsTheViewsAndTheirIds)
{
    CView* catalog = frame->GetActiveView();
    ASSERT_NE(catalog, nullptr);
    EXPECT_FALSE(frame->SwitchScreen(Screen::Catalog));  // already shown: nothing changes
    EXPECT_EQ(frame->ViewOf(Screen::Program), nullptr);

    ASSERT_TRUE(frame->SwitchScreen(Screen::Program));
    CView* program = frame->GetActiveView();
    EXPECT_EQ(frame->ViewOf(Screen::Program), program);
    EXPECT_EQ(frame->ViewOf(Screen::Catalog), catalog);
    EXPECT_EQ(program->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(catalog->GetDlgCtrlID(), IDW_PROGRAM_VIEW);
    EXPECT_TRUE(program->IsWindowVisible());
    EXPECT_FALSE(catalog->IsWindowVisible());
    EXPECT_NE(program->GetDocument(), nullptr);
    EXPECT_EQ(catalog->GetDocument(), nullptr);
    EXPECT_FALSE(frame->SwitchScreen(Screen::Program));

    // The view fills the client area.
    RECT client, view;
    frame->GetClientRect(&client);
    program->GetWindowRect(&view);
    EXPECT_EQ(view.right - view.left, client.right);
    EXPECT_EQ(view.bottom - view.top, client.bottom);

    ASSERT_TRUE(frame->SwitchScreen(Screen::Catalog));
    EXPECT_EQ(frame->GetActiveView(), catalog);
    EXPECT_EQ(catalog->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(program->GetDlgCtrlID(), IDW_PROGRAM_VIEW);
    EXPECT_NE(catalog->GetDocument(), nullptr);
    EXPECT_EQ(program->GetDocument(), nullptr);
    ASSERT_TRUE(frame->SwitchScreen(Screen::Program));
    EXPECT_EQ(frame->ViewOf(Screen::Program), program);  // made once
}

// The program screen shows the record it is asked for, the one the actions
// then work on, whichever was shown before. It reads from the CD root
// whatever folder is current, and leaves that folder current.
TEST_F(MainFrameTest, ShowProgramScreenSelectsTheRecordAndShowsIt)
{
    TempFolder elsewhere;
    CurrentDirectoryGuard inElsewhere(elsewhere.Path());
    const struct {
        int32_t index;
        const char* name;
        const char* description;
    } cases[] = {{1, "Beta", "About Beta"}, {0, "Alpha", "About Alpha"}, {1, "Beta", "About Beta"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->ShowProgramScreen(c.index);
        CView* program = frame->ViewOf(Screen::Program);
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(frame->GetActiveView(), program);
        auto* doc = dynamic_cast<CInstallDoc*>(program->GetDocument());
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(doc->SelectedProgram(), nullptr);
        EXPECT_EQ(doc->SelectedProgram()->Name, c.name);
        EXPECT_EQ(ShownDescription().substr(0, strlen(c.description)), c.description);
        char current[MAX_PATH] = "";
        ::GetCurrentDirectoryA(sizeof current, current);
        EXPECT_EQ(std::string(current) + "\\", elsewhere.Path());
        ASSERT_TRUE(frame->SwitchScreen(Screen::Catalog));
    }
}

}  // namespace
