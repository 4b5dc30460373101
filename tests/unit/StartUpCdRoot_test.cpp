// The CD root the program takes from a working directory at a drive's root:
// D:\ gives D:, without the backslash, since paths are made from the CD root
// by adding "\...". Nothing outside the program shows the difference.
#include <gtest/gtest.h>

#include <string>

#include "app/InstallApp.h"
#include "common/DriveMapping.h"
#include "common/Messages.h"
#include "common/TempFolder.h"
#include "framework/Wnd.h"

namespace {

TEST(StartUpCdRoot, DrivesRootGivesTheDriveAlone)
{
    TempFolder cd;
    cd.Write("INSTALL.DAT", "Drive Test,CD1,0\r\n");
    DriveMapping drive(cd.Path());
    const std::string root = drive.Root();
    ASSERT_EQ(root.size(), 3u) << "no drive letter could be mapped";

    CurrentDirectoryGuard inRoot(root);
    CInstallApp app;
    ASSERT_TRUE(app.InitInstance());
    PumpMessages();
    EXPECT_EQ(app.CdRoot, root.substr(0, 2));
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    PumpMessages();
    app.ExitInstance();
}

}  // namespace
