/*
 * Stand-in for the programs on the demo CD.
 *
 * A small window that names the program and tells how it was started: the
 * path it runs from, the current folder and the command-line arguments.
 * That makes it easy to see whether the start program passed the arguments
 * on and started the program in its own folder.
 *
 * One source, built under several names:
 *   SAMPLE_TITLE   the program's name, e.g. "Asteroid Miner"
 *   SAMPLE_SETUP   poses as the program's setup (which installs nothing)
 *   SAMPLE_MANUAL  shows the text of manual_text[] (linked in from another
 *                  file) instead, as a manual that is itself a program
 */
#include <windows.h>
#include <stdarg.h>
#include <stdlib.h>

#ifndef SAMPLE_TITLE
#define SAMPLE_TITLE "Sample"
#endif

#if defined(SAMPLE_SETUP)
#define WINDOW_TITLE SAMPLE_TITLE " Setup"
#define SUBLINE "This demo installs nothing: it copies no files and changes no settings."
#define BUTTON_TEXT "Finish"
#elif defined(SAMPLE_MANUAL)
#define WINDOW_TITLE SAMPLE_TITLE " Manual"
#define SUBLINE "The manual of the sample program on the demo CD."
#define BUTTON_TEXT "Close"
extern const char manual_text[];
#else
#define WINDOW_TITLE SAMPLE_TITLE
#define SUBLINE "Sample program on the demo CD."
#define BUTTON_TEXT "OK"
#endif

#define CLIENT_WIDTH 500
#define CLIENT_HEIGHT 330
#define BAND_HEIGHT 64
#define MARGIN 12
#define BUTTON_WIDTH 88
#define BUTTON_HEIGHT 26

#define ID_TEXT 100

static HINSTANCE instance;
static HFONT headline_font;
static HBRUSH band_brush;
static HWND text_box;
static HWND ok_button;

#ifndef SAMPLE_MANUAL
static char report[8192];
static size_t report_length;

static void append(const char *format, ...)
{
    char piece[1025]; /* wvsprintfA writes at most 1024 characters */
    va_list args;
    size_t length;

    va_start(args, format);
    wvsprintfA(piece, format, args);
    va_end(args);
    length = (size_t)lstrlenA(piece);
    if (length > sizeof report - 1 - report_length)
        length = sizeof report - 1 - report_length;
    CopyMemory(report + report_length, piece, length);
    report_length += length;
    report[report_length] = '\0';
}

/* What the window shows: how this program was started. */
static const char *describe_start(void)
{
    char path[MAX_PATH];
    int i;

    if (GetModuleFileNameA(NULL, path, sizeof path) == 0)
        lstrcpyA(path, "(unknown)");
    append("Started as:\r\n    %s\r\n\r\n", path);

    if (GetCurrentDirectoryA(sizeof path, path) == 0)
        lstrcpyA(path, "(unknown)");
    append("Current folder:\r\n    %s\r\n\r\n", path);

    append("Command line:\r\n    %s\r\n\r\n", GetCommandLineA());

    if (__argc < 2) {
        append("Arguments: none\r\n");
    } else {
        append("Arguments (%d):\r\n", __argc - 1);
        for (i = 1; i < __argc; i++) {
            DWORD attributes = GetFileAttributesA(__argv[i]);
            int is_file = attributes != INVALID_FILE_ATTRIBUTES &&
                          !(attributes & FILE_ATTRIBUTE_DIRECTORY);
            append("    %d: %s%s\r\n", i, __argv[i],
                   is_file ? "    (this file exists)" : "");
        }
    }
    return report;
}
#endif

static void layout(HWND window)
{
    RECT client;
    int button_top;

    GetClientRect(window, &client);
    button_top = client.bottom - MARGIN - BUTTON_HEIGHT;
    MoveWindow(text_box, MARGIN, BAND_HEIGHT + MARGIN,
               client.right - 2 * MARGIN,
               button_top - MARGIN - BAND_HEIGHT - MARGIN, TRUE);
    MoveWindow(ok_button, client.right - MARGIN - BUTTON_WIDTH, button_top,
               BUTTON_WIDTH, BUTTON_HEIGHT, TRUE);
}

static void paint_band(HWND window)
{
    PAINTSTRUCT paint;
    RECT band;
    HDC dc = BeginPaint(window, &paint);
    HGDIOBJ old_font;

    GetClientRect(window, &band);
    band.bottom = BAND_HEIGHT;
    FillRect(dc, &band, band_brush);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    old_font = SelectObject(dc, headline_font);
    TextOutA(dc, MARGIN + 4, 10, WINDOW_TITLE, lstrlenA(WINDOW_TITLE));

    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, RGB(224, 200, 112));
    TextOutA(dc, MARGIN + 4, 40, SUBLINE, lstrlenA(SUBLINE));

    SelectObject(dc, old_font);
    EndPaint(window, &paint);
}

static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam,
                                    LPARAM lparam)
{
    switch (message) {
    case WM_CREATE: {
        HGDIOBJ gui_font = GetStockObject(DEFAULT_GUI_FONT);
#ifdef SAMPLE_MANUAL
        const char *text = manual_text;
#else
        const char *text = describe_start();
#endif
        text_box = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", text,
                                   WS_CHILD | WS_VISIBLE | WS_VSCROLL |
                                       WS_TABSTOP | ES_MULTILINE |
                                       ES_READONLY | ES_AUTOVSCROLL,
                                   0, 0, 10, 10, window, (HMENU)ID_TEXT,
                                   instance, NULL);
        ok_button = CreateWindowExA(0, "BUTTON", BUTTON_TEXT,
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                                        BS_DEFPUSHBUTTON,
                                    0, 0, 10, 10, window, (HMENU)IDOK,
                                    instance, NULL);
        SendMessageA(text_box, WM_SETFONT, (WPARAM)gui_font, FALSE);
        SendMessageA(ok_button, WM_SETFONT, (WPARAM)gui_font, FALSE);
        layout(window);
        return 0;
    }
    case WM_SETFOCUS:
        SetFocus(ok_button);
        return 0;
    case WM_PAINT:
        paint_band(window);
        return 0;
    case WM_CTLCOLORSTATIC:
        /* The read-only text box would otherwise be grey. */
        if ((HWND)lparam == text_box) {
            SetBkColor((HDC)wparam, GetSysColor(COLOR_WINDOW));
            SetTextColor((HDC)wparam, GetSysColor(COLOR_WINDOWTEXT));
            return (LRESULT)GetSysColorBrush(COLOR_WINDOW);
        }
        break;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            DestroyWindow(window);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

int WINAPI WinMain(HINSTANCE hinstance, HINSTANCE previous, LPSTR command_line,
                   int show)
{
    WNDCLASSA window_class;
    RECT frame = {0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    HWND window;
    MSG message;
    int width, height;

    (void)previous;
    (void)command_line;
    instance = hinstance;

    headline_font = CreateFontA(-22, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                VARIABLE_PITCH | FF_SWISS, "Arial");
    band_brush = CreateSolidBrush(RGB(20, 32, 64));

    ZeroMemory(&window_class, sizeof window_class);
    window_class.lpfnWndProc = window_proc;
    window_class.hInstance = hinstance;
    window_class.hIcon = LoadIconA(NULL, (LPCSTR)IDI_APPLICATION);
    window_class.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    window_class.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    window_class.lpszClassName = "DemoCdSample";
    if (!RegisterClassA(&window_class))
        return 1;

    AdjustWindowRect(&frame, style, FALSE);
    width = frame.right - frame.left;
    height = frame.bottom - frame.top;
    window = CreateWindowExA(0, window_class.lpszClassName, WINDOW_TITLE,
                             style,
                             (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                             (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                             width, height, NULL, NULL, hinstance, NULL);
    if (!window)
        return 1;
    ShowWindow(window, show);
    UpdateWindow(window);

    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }

    DeleteObject(band_brush);
    DeleteObject(headline_font);
    return (int)message.wParam;
}
