#include <windows.h>

#include "framework/WinApp.h"

// The program's entry point: runs the one application object.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int cmdShow)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    app->m_hInstance = instance;
    app->m_nCmdShow = cmdShow;
    // An application that could not come up has shown no window to close:
    // it ends at once, and says by its exit code that it failed.
    if (!app->InitInstance()) {
        app->ExitInstance();
        return 1;
    }
    return app->Run();
}
