// Waits until a top-level window of the given title is shown and painted:
// wait_for_window TITLE [SECONDS]. Exits 0 then, 1 when it did not come.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "driver/ProgramDriver.h"
#include "resources/resource.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: wait_for_window TITLE [SECONDS]\n");
        return 2;
    }
    DWORD timeoutMs = static_cast<DWORD>(argc > 2 ? std::atoi(argv[2]) : 60) * 1000;
    HWND window = nullptr;
    bool shown = WaitUntil([&] {
        window = FindWindowA(nullptr, argv[1]);
        return window && IsWindowVisible(window);
    }, timeoutMs);
    if (!shown)
        return 1;
    // The catalog screen's list, once filled and handled, and then whatever
    // painting is due.
    HWND list = ChildById(window, IDC_PROGRAM_LIST);
    if (list)
        WaitUntilHandled(list);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return 0;
}
