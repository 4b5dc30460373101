// Starts install.exe on the sample CD, opens one program and writes a
// picture of each screen, for the README: readme_shots OUTPUT_FOLDER
#include <windows.h>

#include <cstdio>
#include <fstream>

#include "common/BmpFile.h"
#include "common/HostPath.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

bool WriteWindowPicture(HWND window, const std::string& path)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    HWND desktop = GetDesktopWindow();
    Capture screen = CaptureClient(desktop);
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    int left = rect.left < 0 ? 0 : rect.left, top = rect.top < 0 ? 0 : rect.top;
    if (left + width > screen.width)
        width = screen.width - left;
    if (top + height > screen.height)
        height = screen.height - top;
    std::ofstream file(path, std::ios::binary);
    file << Bmp24(width, height, [&](int x, int y) { return screen.At(left + x, top + y); });
    return file.good();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: readme_shots OUTPUT_FOLDER\n");
        return 2;
    }
    std::string out = WindowsPath(argv[1]) + "\\";
    ProgramDriver program(PathFromEnvironment("SAMPLE_CD"));
    Screens screens = FindScreens(program);
    if (!screens.list) {
        std::fprintf(stderr, "the program did not come up\n");
        return 1;
    }
    program.Settle();
    Sleep(1000);
    bool ok = WriteWindowPicture(screens.main, out + "catalog-screen.bmp");
    // The Find box of the catalog screen (Ctrl+F), with a word typed.
    PostMessageA(screens.main, WM_COMMAND, ID_EDIT_FIND, 0);
    HWND find = program.WaitForDialogTitled("Find");
    if (!find) {
        std::fprintf(stderr, "the Find box did not come up\n");
        return 1;
    }
    SendMessageW(GetDlgItem(find, IDC_FIND_TEXT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"chess"));
    Sleep(1000);
    ok = WriteWindowPicture(find, out + "find-box.bmp") && ok;
    PostMessageA(find, WM_COMMAND, IDCANCEL, 0);
    WaitUntil([&] { return !IsWindow(find); });
    // Budget Keeper: a program with every action.
    if (!OpenProgram(program, screens, 1)) {
        std::fprintf(stderr, "the program screen did not come up\n");
        return 1;
    }
    Sleep(1000);
    ok = WriteWindowPicture(screens.main, out + "program-screen.bmp") && ok;
    PostMessageA(screens.main, WM_CLOSE, 0, 0);
    program.WaitForExit(10000);
    return ok ? 0 : 1;
}
