// Benchmarks of the start program, run by scripts/bench.sh: start-up on
// large catalogs against a bare sorted list box, screen switches against a
// repaint, pictures against a memory copy, copy and delete against the
// system's tools, a copy's cancel against its goal, and the peak working
// set. Each figure is one line with
// the median time, its reference and their ratio. `cd-drive` drives the
// program's steps on a slow CD-ROM drive that tests/bench/slowcd.py serves
// and logs; that script prints its figures. Not a test: nothing here fails
// on a slow machine.
//
//   bench.exe startup INSTALL_EXE SAMPLE_CD WORK COUNT... [--runs N]
//   bench.exe fill COUNT FILE
//   bench.exe switch INSTALL_EXE SAMPLE_CD [--trips N]
//   bench.exe pictures WORK [--runs N]
//   bench.exe make-tree SAMPLE_CD WORK FILES BYTES
//   bench.exe copy INSTALL_EXE WORK [--runs N] [--cp-ms MS]
//   bench.exe cd-drive MOUNT LOG [--row N] [--quiet-ms MS]
//   bench.exe make-cd SAMPLE_CD WORK COUNT
//   bench.exe cd-start MOUNT COUNT [--runs N]

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/CatalogReader.h"
#include "common/BmpFile.h"
#include "common/DriveMapping.h"
#include "common/RegistryValue.h"
#include "driver/ProgramDriver.h"
#include "driver/ScreenCd.h"
#include "imaging/DibImage.h"
#include "resources/resource.h"

namespace {

// ---- timing and reporting ------------------------------------------------

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> samples)
{
    if (getenv("BENCH_SAMPLES")) {
        for (double sample : samples)
            fprintf(stderr, " %.3f", sample);
        fprintf(stderr, "\n");
    }
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

template <class Work>
double MedianOf(int runs, Work work)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i)
        samples.push_back(work());
    return Median(samples);
}

std::string Seconds(double seconds)
{
    char text[32];
    if (seconds >= 1)
        snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 0.001)
        snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    return text;
}

// One line per figure: what was measured, against what, and the ratio.
void Report(const std::string& figure, const std::string& measured, const std::string& reference, double ratio,
            const std::string& goal = std::string())
{
    printf("%-40s %-30s %-40s ratio %6.2f%s\n", figure.c_str(), measured.c_str(), reference.c_str(), ratio,
           goal.empty() ? "" : ("   (goal " + goal + ")").c_str());
    fflush(stdout);
}

[[noreturn]] void Fail(const std::string& what)
{
    fprintf(stderr, "bench: %s\n", what.c_str());
    exit(1);
}

std::string Join(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        Fail("cannot write " + path);
    DWORD written = 0;
    bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    ::CloseHandle(file);
    if (!ok)
        Fail("cannot write " + path);
}

void MakeFolders(const std::string& path)
{
    for (size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
        ::CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
    ::CreateDirectoryA(path.c_str(), nullptr);
}

// Runs a command line to its end; false when it could not start or failed.
bool RunToEnd(const std::string& commandLine)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    HANDLE nul = ::CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nul;
    PROCESS_INFORMATION process{};
    std::string line = commandLine;
    BOOL started = ::CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                                    &startup, &process);
    ::CloseHandle(nul);
    if (!started)
        return false;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return code == 0 || commandLine.find("robocopy") != std::string::npos;  // robocopy: 1 means "copied"
}

// ---- the program, started and watched from outside -----------------------

// The visible top-level windows of a process, dialogs (class #32770) or not.
std::vector<HWND> VisibleWindowsOf(DWORD process, bool dialogs)
{
    std::vector<HWND> found;
    for (HWND window : VisibleTopLevelWindows(process))
        if (IsDialogClass(window) == dialogs)
            found.push_back(window);
    return found;
}

// install.exe started in a CD root, with its process handle kept for the
// memory figures.
class Program {
public:
    Program(const std::string& exe, const std::string& cdRoot)
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        std::string line = "\"" + exe + "\"";
        m_started = Now();
        if (!::CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, cdRoot.c_str(), &startup,
                              &m_process))
            Fail("cannot start " + exe);
    }
    ~Program()
    {
        if (HWND main = MainWindow())
            ::PostMessageA(main, WM_CLOSE, 0, 0);
        if (::WaitForSingleObject(m_process.hProcess, 30000) != WAIT_OBJECT_0)
            ::TerminateProcess(m_process.hProcess, 1);
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    double StartedAt() const { return m_started; }
    DWORD Id() const { return m_process.dwProcessId; }

    // The visible main window, or null.
    HWND MainWindow() const
    {
        std::vector<HWND> windows = VisibleWindowsOf(m_process.dwProcessId, false);
        return windows.empty() ? nullptr : windows.front();
    }

    // Seconds from the start until the main window is up with `count`
    // programs listed. Waits for the program's first wait for input, so
    // that no polling competes with its start-up for the Wine server.
    double TimeToListed(int count) const
    {
        ::WaitForInputIdle(m_process.hProcess, INFINITE);
        for (;;) {
            if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0)
                Fail("install.exe ended during its start-up");
            if (HWND main = MainWindow()) {
                HWND list = FindList(main);
                DWORD_PTR listed = 0;
                if (list && ::SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 60000, &listed) &&
                    static_cast<int>(listed) == count)
                    return Now() - m_started;
            }
            ::Sleep(5);
        }
    }

    SIZE_T PeakWorkingSet() const
    {
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof counters;
        ::GetProcessMemoryInfo(m_process.hProcess, &counters, sizeof counters);
        return counters.PeakWorkingSetSize;
    }

    static HWND FindList(HWND main) { return ChildById(main, IDC_PROGRAM_LIST); }

private:
    PROCESS_INFORMATION m_process{};
    double m_started = 0;
};

// ---- start-up and memory --------------------------------------------------

// The names of a large CD, in the list's ascending order.
std::vector<std::string> ProgramNames(int count)
{
    static const char* const words[] = {"Arcade", "Chess", "Editor", "Mahjong", "Paint", "Solitaire", "Tetris",
                                        "Utility"};
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        char name[64];
        snprintf(name, sizeof name, "Program %06d %s", i, words[i % 8]);
        names.push_back(name);
    }
    return names;
}

const char kBenchTitle[] = "Benchmark CD";

// A CD root with `count` records, the sample CD's pictures and a register
// section that names some of its programs and some it does not hold.
std::string MakeCatalogCd(const std::string& work, int count, size_t& catalogBytes)
{
    std::string root = Join(work, "cd" + std::to_string(count));
    MakeFolders(root);
    std::string catalog = std::string(kBenchTitle) + ",SHARE," + std::to_string(count) + "\n";
    int index = 0;
    for (const std::string& name : ProgramNames(count)) {
        char folder[16];
        snprintf(folder, sizeof folder, "P%06d", index++);
        catalog += name + "," + folder + ",PROGRAM.EXE,SETUP.EXE," + folder + ".TXT," + folder +
                   ".BMP,WIN95,1250000,yes,http://www.example.com/" + folder +
                   ".htm,MANUAL.TXT,dosrun,win3xrun,win95run,winntrun,,PROGRAM.EXE\n";
    }
    WriteFileBytes(Join(root, "INSTALL.DAT"), catalog);
    catalogBytes = catalog.size();
    return root;
}

void WriteRegister(int count)
{
    std::vector<std::string> names = ProgramNames(std::max(count, 1));
    for (int i = 0; i < 20; ++i) {
        char folder[32];
        snprintf(folder, sizeof folder, "C:\\GAMES\\P%02d", i);
        const std::string& name = names[static_cast<size_t>(i * 7919) % names.size()];
        ::WritePrivateProfileStringA(kBenchTitle, name.c_str(), folder, "VORNE.INI");
        ::WritePrivateProfileStringA(kBenchTitle, ("Gone " + std::to_string(i)).c_str(), folder, "VORNE.INI");
        ::WritePrivateProfileStringA("Another CD", name.c_str(), folder, "VORNE.INI");
    }
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, "VORNE.INI");  // flush
}

// The same names into a bare sorted list box of the catalog list's kind,
// redraw held off and storage reserved: the floor the start-up is held to.
double SortedListFill(const std::vector<std::string>& names)
{
    HWND frame = ::CreateWindowExA(0, "STATIC", "floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                   nullptr, nullptr, nullptr);
    HWND list = ::CreateWindowExA(0, "LISTBOX", "",
                                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT |
                                      LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL | LBS_DISABLENOSCROLL,
                                  293, 43, 285, 340, frame, reinterpret_cast<HMENU>(5000), nullptr, nullptr);
    size_t chars = 0;
    for (const std::string& name : names)
        chars += name.size() + 1;
    double start = Now();
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(list, LB_INITSTORAGE, names.size(), chars);
    for (const std::string& name : names)
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    ::UpdateWindow(list);
    double took = Now() - start;
    ::DestroyWindow(frame);
    return took;
}

void CopySamplePictures(const std::string& sampleCd, const std::string& root)
{
    std::string images = Join(root, "images");
    MakeFolders(images);
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(Join(Join(sampleCd, "images"), "*.bmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        ::CopyFileA(Join(Join(sampleCd, "images"), found.cFileName).c_str(), Join(images, found.cFileName).c_str(),
                    FALSE);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

// Fills the list box in a new process of this program ("fill COUNT FILE"),
// which writes the seconds it took to FILE.
double FillInAProcessOfItsOwn(const std::string& self, const std::string& work, int count)
{
    std::string file = Join(work, "fill.txt");
    ::DeleteFileA(file.c_str());
    if (!RunToEnd("\"" + self + "\" fill " + std::to_string(count) + " \"" + file + "\""))
        Fail("the list box fill did not run");
    double seconds = 0;
    if (FILE* in = fopen(file.c_str(), "r")) {
        if (fscanf(in, "%lf", &seconds) != 1)
            seconds = 0;
        fclose(in);
    }
    if (seconds <= 0)
        Fail("the list box fill said nothing");
    return seconds;
}

int StartUp(const std::string& self, const std::string& exe, const std::string& sampleCd, const std::string& work,
            const std::vector<int>& counts, int runs)
{
    size_t emptyBytes = 0;
    std::string empty = MakeCatalogCd(work, 0, emptyBytes);
    CopySamplePictures(sampleCd, empty);
    WriteRegister(counts.empty() ? 1 : counts.back());

    // The fill in a fresh process, as the program's own is, and start-ups
    // with and without records take turns, so that all three see the same
    // machine; three times the runs, as a start-up varies.
    for (int count : counts) {
        size_t catalogBytes = 0;
        std::string root = MakeCatalogCd(work, count, catalogBytes);
        CopySamplePictures(sampleCd, root);
        std::vector<double> floors, emptyStarts, starts;
        SIZE_T emptyPeak = ~SIZE_T(0), peak = 0;
        for (int i = 0; i < 3 * runs; ++i) {
            floors.push_back(FillInAProcessOfItsOwn(self, work, count));
            {
                Program program(exe, empty);
                emptyStarts.push_back(program.TimeToListed(0));
                emptyPeak = std::min(emptyPeak, program.PeakWorkingSet());
            }
            Program program(exe, root);
            starts.push_back(program.TimeToListed(count));
            peak = std::max(peak, program.PeakWorkingSet());
        }
        double floor = Median(floors), emptyStart = Median(emptyStarts), start = Median(starts);
        double added = start - emptyStart;
        std::string label = std::to_string(count) + " records";
        Report("sorted list box fill, " + label, Seconds(floor), "(floor)", 1);
        Report("start-up, " + label, Seconds(start) + " - empty " + Seconds(emptyStart),
               "floor " + Seconds(floor), added / floor, "<= 1.25");
        double allowed = 3.0 * static_cast<double>(catalogBytes) + static_cast<double>(emptyPeak);
        char measured[64], reference[96];
        snprintf(measured, sizeof measured, "peak %.1f MB", static_cast<double>(peak) / 1048576);
        snprintf(reference, sizeof reference, "3 x %.1f MB + empty %.1f MB", catalogBytes / 1048576.0,
                 emptyPeak / 1048576.0);
        Report("working set, " + label, measured, reference, static_cast<double>(peak) / allowed, "<= 1");
    }
    return 0;
}

// ---- screen switching ------------------------------------------------------

// Repaints the whole window now, as an uncovered window repaints: the
// painting is sent, so it is done when the call returns.
void RepaintNow(HWND window)
{
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Has everything that is due paint itself before the call returns.
void PaintDue(HWND window) { ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// Round trips catalog -> program -> catalog, each switch sent as the list's
// double click and the back button's click, and painted before the clock
// stops; against a full repaint of the view switched to.
// The count of programs a catalog lists.
int ListedCount(const std::string& cdRoot)
{
    HANDLE file = ::CreateFileA(Join(cdRoot, "INSTALL.DAT").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    char header[256] = {};
    DWORD read = 0;
    if (file != INVALID_HANDLE_VALUE) {
        ::ReadFile(file, header, sizeof header - 1, &read, nullptr);
        ::CloseHandle(file);
    }
    return ParseHeaderLine(header).ProgramCount;
}

int Switching(const std::string& exe, const std::string& sampleCd, int trips)
{
    Program program(exe, sampleCd);
    program.TimeToListed(ListedCount(sampleCd));
    HWND main = program.MainWindow();
    HWND list = Program::FindList(main);
    HWND catalogView = ::GetParent(list);
    const int listed = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    int next = 0;

    // Each trip opens the next program of the list, as a user looking
    // through the CD does.
    auto selectNext = [&] {
        ::SendMessageA(list, LB_SETSEL, FALSE, -1);
        ::SendMessageA(list, LB_SETSEL, TRUE, next);
        ::SendMessageA(list, LB_SETCARETINDEX, next, FALSE);
        next = (next + 1) % listed;
    };
    auto toProgram = [&] {
        ::SendMessageA(catalogView, WM_COMMAND, MAKEWPARAM(IDC_PROGRAM_LIST, LBN_DBLCLK),
                       reinterpret_cast<LPARAM>(list));
        PaintDue(main);
    };
    HWND back = nullptr;
    auto toCatalog = [&] {
        ::SendMessageA(::GetParent(back), WM_COMMAND, MAKEWPARAM(IDC_BACK, BN_CLICKED), reinterpret_cast<LPARAM>(back));
        PaintDue(main);
    };
    // The first switch makes the program screen.
    selectNext();
    toProgram();
    back = ChildById(main, IDC_BACK);
    if (!back || !::IsWindowVisible(back))
        Fail("the program screen did not come up");
    HWND programView = ::GetParent(back);
    toCatalog();
    if (!::IsWindowVisible(catalogView))
        Fail("the catalog screen did not come back");

    std::vector<double> forth, backs;
    for (int i = 0; i < trips; ++i) {
        selectNext();
        double start = Now();
        toProgram();
        double middle = Now();
        toCatalog();
        forth.push_back(middle - start);
        backs.push_back(Now() - middle);
    }
    std::vector<double> catalogPaints, programPaints;
    for (int i = 0; i < trips; ++i) {
        double start = Now();
        RepaintNow(catalogView);
        catalogPaints.push_back(Now() - start);
    }
    selectNext();
    toProgram();
    for (int i = 0; i < trips; ++i) {
        double start = Now();
        RepaintNow(programView);
        programPaints.push_back(Now() - start);
    }
    toCatalog();
    double f = Median(forth), b = Median(backs), pp = Median(programPaints), cp = Median(catalogPaints);
    std::string trips_ = " (" + std::to_string(trips) + " trips)";
    Report("switch catalog -> program" + trips_, Seconds(f), "repaint of program screen " + Seconds(pp), f / pp,
           "<= 3");
    Report("switch program -> catalog" + trips_, Seconds(b), "repaint of catalog screen " + Seconds(cp), b / cp,
           "<= 3");
    return 0;
}

// ---- pictures --------------------------------------------------------------

// An 8-bit picture with a full colour table and a diagonal pattern.
std::string Bmp8(int width, int height)
{
    const uint32_t rowBytes = (static_cast<uint32_t>(width) + 3) & ~3u;
    std::string file = BmpHeaders(width, height, 8, 256, rowBytes * static_cast<uint32_t>(height));
    for (uint32_t i = 0; i < 256; ++i) {
        file += char(i * 7 & 255);
        file += char(255 - i);
        file += char(i);
        file += '\0';
    }
    for (int y = 0; y < height; ++y)
        for (uint32_t x = 0; x < rowBytes; ++x)
            file += char((x + static_cast<uint32_t>(y)) & 255);
    return file;
}

int Pictures(const std::string& work, int runs)
{
    MakeFolders(work);
    struct Case {
        const char* label;
        std::string path;
        std::string bytes;
    } cases[] = {
        {"640 x 480, 8 bits", Join(work, "pic8.bmp"), Bmp8(640, 480)},
        {"1024 x 768, 24 bits", Join(work, "pic24.bmp"),
         Bmp24(1024, 768, [](int x, int y) { return static_cast<uint32_t>((x * 3) ^ (y << 9) ^ (x * y)); })},
    };
    HWND window = ::CreateWindowExA(0, "STATIC", "pictures", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr, nullptr,
                                    nullptr, nullptr);
    for (Case& c : cases) {
        WriteFileBytes(c.path, c.bytes);
        std::vector<char> to(c.bytes.size());
        double copy = MedianOf(runs * 4, [&] {
            double start = Now();
            memcpy(to.data(), c.bytes.data(), c.bytes.size());
            double took = Now() - start;
            to[took > 1 ? 1 : 0] ^= 1;  // keeps the copy from being dropped
            return took;
        });
        std::vector<double> loads, paints;
        for (int i = 0; i < runs * 4; ++i) {
            auto picture = std::make_unique<CDibImage>();
            double start = Now();
            if (!picture->Load(c.path))
                Fail(std::string("the picture was refused: ") + c.label);
            double loaded = Now();
            HDC dc = ::GetDC(window);
            RECT rect = {0, 0, picture->GetWidth(), picture->GetHeight()};
            HPALETTE old = nullptr;
            if (picture->MakePalette() && picture->GetPalette()) {
                old = ::SelectPalette(dc, picture->GetPalette(), FALSE);
                ::RealizePalette(dc);
            }
            picture->Paint(dc, rect, rect);
            if (old)
                ::SelectPalette(dc, old, FALSE);
            ::GdiFlush();
            ::ReleaseDC(window, dc);
            double painted = Now();
            loads.push_back(loaded - start);
            paints.push_back(painted - loaded);
        }
        double load = Median(loads), paint = Median(paints);
        std::string reference = "memcpy of its " + std::to_string(c.bytes.size() / 1024) + " KB " + Seconds(copy);
        Report(std::string("picture load, ") + c.label, Seconds(load), reference, load / copy);
        Report(std::string("picture paint, ") + c.label, Seconds(paint), reference, paint / copy);
    }
    ::DestroyWindow(window);
    return 0;
}

// ---- copy and delete -------------------------------------------------------

const char kTreeFolder[] = "copycd";

std::string TreeSource(const std::string& work) { return Join(work, "copycd\\SHARE\\PROGRAMS\\BIG"); }

// A CD with one program whose folder holds `files` files of `bytes` in all,
// spread over 20 folders.
int MakeTree(const std::string& sampleCd, const std::string& work, int files, long long bytes)
{
    std::string root = Join(work, kTreeFolder);
    MakeFolders(Join(root, "SHARE\\DATA"));
    CopySamplePictures(sampleCd, root);
    WriteFileBytes(Join(root, "SHARE\\DATA\\BIG.TXT"), "A program of many files.\r\n");
    WriteFileBytes(Join(root, "SHARE\\DATA\\BIG.BMP"), SolidBmp24(340, 215, 0x336699));
    WriteFileBytes(Join(root, "INSTALL.DAT"),
                   "Copy Benchmark,SHARE,1\nBig,BIG,PROGRAM.EXE,,BIG.TXT,BIG.BMP,WIN95," + std::to_string(bytes) +
                       ",yes,,,dosrun,win3xrun,win95run,winntrun,,PROGRAM.EXE\n");
    const int folders = 20;
    std::string block(static_cast<size_t>(bytes / files), '\0');
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>((i * 131) ^ (i >> 8));
    for (int f = 0; f < files; ++f) {
        char name[64];
        snprintf(name, sizeof name, "DIR%02d", f % folders);
        std::string folder = Join(TreeSource(work), name);
        if (f < folders)
            MakeFolders(folder);
        snprintf(name, sizeof name, "F%05d.BIN", f);
        block[0] = static_cast<char>(f);
        WriteFileBytes(Join(folder, name), block);
    }
    printf("%s\n", TreeSource(work).c_str());
    return 0;
}

// A dialog or message box of the process with that caption, or null.
HWND DialogTitled(DWORD process, const std::string& caption)
{
    for (HWND box : VisibleWindowsOf(process, true))
        if (WindowText(box) == caption)
            return box;
    return nullptr;
}

HWND WaitForDialog(const Program& program, const std::string& caption)
{
    double start = Now();
    for (;;) {
        if (HWND box = DialogTitled(program.Id(), caption))
            return box;
        if (Now() - start > 600)
            Fail("no box \"" + caption + "\"");
        ::Sleep(2);
    }
}

void WaitGone(HWND window)
{
    while (::IsWindow(window))
        ::Sleep(2);
}

// The files below a folder, all levels down.
int CountFiles(const std::string& folder)
{
    int count = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(Join(folder, "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do {
        if (strcmp(found.cFileName, ".") == 0 || strcmp(found.cFileName, "..") == 0)
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            count += CountFiles(Join(folder, found.cFileName));
        else
            ++count;
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return count;
}

HWND OkOf(HWND box) { return ::GetDlgItem(box, IDOK); }

int CopyAndDelete(const std::string& exe, const std::string& work, int runs, double cpMs)
{
    const std::string source = TreeSource(work);
    Program program(exe, Join(work, kTreeFolder));
    program.TimeToListed(1);
    HWND main = program.MainWindow();
    HWND list = Program::FindList(main);
    ::SendMessageA(list, LB_SETSEL, TRUE, 0);
    ::SendMessageA(list, LB_SETCARETINDEX, 0, FALSE);
    ::PostMessageA(::GetParent(list), WM_COMMAND, MAKEWPARAM(IDC_PROGRAM_LIST, LBN_DBLCLK),
                   reinterpret_cast<LPARAM>(list));
    HWND copyButton = nullptr;
    for (double start = Now(); !copyButton || !::IsWindowVisible(copyButton); ::Sleep(2)) {
        if (Now() - start > 60)
            Fail("no program screen");
        copyButton = ChildById(main, IDC_COPY);
    }

    // The tools and the program take turns, so that all of them meet the
    // same writing back of what came before.
    std::vector<double> xs, rs, ds, copies, deletes;
    for (int i = 0; i < runs; ++i) {
        std::string x = Join(work, "xcopy" + std::to_string(i));
        std::string r = Join(work, "robocopy" + std::to_string(i));
        double start = Now();
        if (!RunToEnd("xcopy \"" + source + "\" \"" + x + "\" /E /I /Y"))
            Fail("xcopy failed");
        xs.push_back(Now() - start);
        start = Now();
        if (!RunToEnd("cmd /c rmdir /S /Q \"" + x + "\""))
            Fail("rmdir failed");
        ds.push_back(Now() - start);
        start = Now();
        // Wine's robocopy may be a stub that copies nothing: only a run that
        // brought every file counts.
        if (RunToEnd("robocopy \"" + source + "\" \"" + r + "\" /E") && CountFiles(r) == CountFiles(source))
            rs.push_back(Now() - start);
        RunToEnd("cmd /c rmdir /S /Q \"" + r + "\"");

        ::PostMessageA(copyButton, BM_CLICK, 0, 0);
        HWND dialog = WaitForDialog(program, "Copy program to hard disk");
        start = Now();
        ::PostMessageA(OkOf(dialog), BM_CLICK, 0, 0);
        HWND report = WaitForDialog(program, "Copiar en el disco duro ");
        copies.push_back(Now() - start);
        ::PostMessageA(OkOf(report), BM_CLICK, 0, 0);
        WaitGone(report);

        ::PostMessageA(copyButton, BM_CLICK, 0, 0);
        HWND question = WaitForDialog(program, "Delete Game");
        start = Now();
        ::PostMessageA(OkOf(question), BM_CLICK, 0, 0);
        report = WaitForDialog(program, " Borrar a partir del disco duro ");
        deletes.push_back(Now() - start);
        ::PostMessageA(OkOf(report), BM_CLICK, 0, 0);
        WaitGone(report);
    }
    double xcopy = Median(xs), robocopy = Median(rs), rmdir = Median(ds);
    double copy = Median(copies), erase = Median(deletes);
    Report("copy by the program", Seconds(copy), "xcopy /E /I /Y " + Seconds(xcopy), copy / xcopy, "<= 1");
    if (robocopy > 0)
        Report("copy by the program", Seconds(copy), "robocopy /E " + Seconds(robocopy), copy / robocopy, "<= 1.5");
    else
        printf("copy by the program: no robocopy figure, this robocopy copies nothing (Wine's is a stub)\n");
    if (cpMs > 0)
        Report("copy by the program", Seconds(copy), "cp -r " + Seconds(cpMs / 1000), copy / (cpMs / 1000));
    Report("delete by the program", Seconds(erase), "rmdir /S /Q " + Seconds(rmdir), erase / rmdir, "<= 1");

    // A cancel as soon as the progress window shows: from the press of
    // Cancel to the window closed, the copy stopped and taken back.
    std::vector<double> cancels;
    for (int i = 0; i < runs; ++i) {
        ::PostMessageA(copyButton, BM_CLICK, 0, 0);
        HWND dialog = WaitForDialog(program, "Copy program to hard disk");
        ::PostMessageA(OkOf(dialog), BM_CLICK, 0, 0);
        HWND progress = WaitForDialog(program, "Copying Big");
        double start = Now();
        ::PostMessageA(::GetDlgItem(progress, IDCANCEL), BM_CLICK, 0, 0);
        WaitGone(progress);
        cancels.push_back(Now() - start);
        HWND report = WaitForDialog(program, "Copiar en el disco duro ");
        ::PostMessageA(OkOf(report), BM_CLICK, 0, 0);
        WaitGone(report);
    }
    double cancel = Median(cancels);
    Report("cancel as the copy shows, to its end", Seconds(cancel), "the goal, 0.5 s", cancel / 0.5, "<= 1");
    return 0;
}


// ---- steps on a slow CD-ROM drive ------------------------------------------

// The drive is served by tests/bench/slowcd.py, which logs every open and
// read. A lookup of ".step-NAME" goes into that log as a mark (and finds
// nothing), so the log tells which step read what.
// The mount as CD-ROM drive D:, as the drive tests make one: the drive
// type in Wine's registry (its 64-bit view, the one Wine reads) and the
// link in its mount manager, both undone when it goes.
class CdRomDrive {
public:
    explicit CdRomDrive(const std::string& mount) : m_typeSet(m_type.Set("cdrom")), m_mapping(mount, DRIVE_CDROM, 'D')
    {
        if (!m_typeSet)
            Fail("cannot set the drive type of D: in the registry");
        if (m_mapping.Root().empty())
            Fail("cannot map " + mount + " as drive D:");
        if (::GetDriveTypeA(m_mapping.Root().c_str()) != DRIVE_CDROM)
            Fail(m_mapping.Root() + " is no CD-ROM drive");
    }
    std::string Root() const { return m_mapping.Root(); }

private:
    RegistryValue m_type{HKEY_LOCAL_MACHINE, "Software\\Wine\\Drives", "d:", KEY_WOW64_64KEY};
    bool m_typeSet;
    DriveMapping m_mapping;
};

void MarkStep(const std::string& drive, const std::string& name)
{
    ::GetFileAttributesA(Join(drive, ".step-" + name).c_str());
}

// Marks, before the step's -shown mark, a file its screen shows: the
// report counts the step's reads of it apart from those made while the
// program waits. A mark name holds no '\\', so the path goes in with '~'.
void MarkShows(const std::string& drive, const std::string& step, std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '~');
    MarkStep(drive, step + "-shows-" + path);
}

// The face a picture button shows when nothing presses it.
std::string ShownFace(HWND button, const char* prefix)
{
    bool enabled = button && ::IsWindowEnabled(button);
    return std::string("IMAGES\\spa") + prefix + (enabled ? "U" : "X") + ".BMP";
}

ULONGLONG FileBytes(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Waits until the log has not grown for `quietMs` (a minute at most): the
// reads the program makes by itself while it waits for the user are done.
void WaitForQuietLog(const std::string& log, DWORD quietMs)
{
    ULONGLONG size = FileBytes(log);
    DWORD start = ::GetTickCount(), still = start;
    while (::GetTickCount() - still < quietMs && ::GetTickCount() - start < 60000) {
        ::Sleep(50);
        ULONGLONG now = FileBytes(log);
        if (now != size) {
            size = now;
            still = ::GetTickCount();
        }
    }
}

// A box of the program with one of these captions, or null after `timeoutMs`.
HWND WaitForBoxTitled(const ProgramDriver& program, const std::vector<std::string>& captions,
                      DWORD timeoutMs = 120000)
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : program.TopLevelWindows())
            if (IsDialogClass(window) &&
                std::find(captions.begin(), captions.end(), WindowText(window)) != captions.end()) {
                found = window;
                return true;
            }
        return program.HasExited();
    }, timeoutMs);
    return found;
}

// Presses the first of these buttons the box has, and waits until it has gone.
void AnswerBox(HWND box, const std::vector<std::string>& buttons, const std::string& what)
{
    if (!box)
        Fail("no box: " + what);
    for (const std::string& text : buttons)
        if (HWND button = FindButton(box, text)) {
            PressButton(button);
            if (!WaitUntil([&] { return !::IsWindow(box); }, 120000))
                Fail("the box stayed up: " + what);
            return;
        }
    Fail("the box has no button to answer it: " + what);
}

// The program's steps a user takes with one program, each from mark NAME
// through NAME-shown to NAME-end, when the program has read what it reads
// while it waits. Before NAME-shown a NAME-shows-PATH mark names each file
// the screen shows, so that the report tells those reads from the others by
// file, not by time: the program reads ahead as soon as it is idle, before
// NAME-shown can be marked. The captions are those of the catalog's
// language: English, French or Spanish.
int CdDriveSteps(const std::string& mount, const std::string& log, int row, DWORD quietMs)
{
    const std::vector<std::string> ok = {"OK", "&Yes", "Yes", "&OK"};
    const std::vector<std::string> copyReports = {" Copy to hard disk ", "\nCopier sur le disque dur\n",
                                                  "Copiar en el disco duro "};
    const std::vector<std::string> deleteReports = {"Delete from hard disk ", " Effacement a partir du disque dur ",
                                                    " Borrar a partir del disco duro "};
    CdRomDrive cdRom(mount);
    const std::string drive = cdRom.Root();

    std::unique_ptr<ProgramDriver> program;
    Screens s;
    // Whether Run and Copy show their hard-disk faces (rhd, del).
    bool copied = false;
    // The files the screen up shows; a program's screenshot and description
    // the report knows by their DATA folder.
    auto markShows = [&](const std::string& step, bool catalog) {
        if (catalog) {
            MarkShows(drive, step, "INSTALL.DAT");
            MarkShows(drive, step, "images\\screen1.bmp");
            MarkShows(drive, step, "IMAGES\\spainsX.BMP");  // the banner is never enabled
            MarkShows(drive, step, ShownFace(ChildById(s.catalogView, IDC_EXIT), "exi"));
            return;
        }
        MarkShows(drive, step, "images\\screen2.bmp");
        const struct {
            int id;
            const char* prefix;
        } buttons[] = {{IDC_BACK, "exi"},     {IDC_RUN, copied ? "rhd" : "rcd"},
                       {IDC_COPY, copied ? "del" : "cop"}, {IDC_INSTALL, "int"},
                       {IDC_SETUP, "set"},    {IDC_MANUAL, "man"}};
        for (const auto& button : buttons)
            MarkShows(drive, step, ShownFace(ChildById(s.programView, button.id), button.prefix));
    };
    // The screen painted and the program idle: then the step is shown.
    auto shown = [&](const std::string& step, bool catalog) {
        ::RedrawWindow(s.main, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        if (!WaitUntilHandled(s.list))
            Fail("the program did not come back to its messages after " + step);
        markShows(step, catalog);
        MarkStep(drive, step + "-shown");
        WaitForQuietLog(log, quietMs);
        MarkStep(drive, step + "-end");
    };

    MarkStep(drive, "a");
    program = std::make_unique<ProgramDriver>(drive, SW_SHOWNORMAL, Join(drive, "install.exe"));
    if (!program->Started())
        Fail("cannot start " + Join(drive, "install.exe"));
    s = FindScreens(*program);
    if (!s.list || !WaitUntil([&] { return ::SendMessageW(s.list, LB_GETCOUNT, 0, 0) > row; }, 60000))
        Fail("the catalog screen did not come up with its list");
    program->Settle();
    shown("a", true);

    MarkStep(drive, "b");
    if (!OpenProgram(*program, s, row))
        Fail("the program screen did not come up");
    shown("b", false);

    MarkStep(drive, "c");
    if (!GoBack(s))
        Fail("the catalog screen did not come back");
    shown("c", true);

    MarkStep(drive, "d");
    if (!OpenProgram(*program, s, row))
        Fail("the program screen did not come up again");
    shown("d", false);

    MarkStep(drive, "e");
    PressButton(ChildById(s.programView, IDC_COPY));
    AnswerBox(program->WaitForDialogTitled("Copy program to hard disk"), ok, "Copy program to hard disk");
    std::vector<std::string> afterCopy = copyReports;
    afterCopy.push_back("Replace Files");
    HWND report = WaitForBoxTitled(*program, afterCopy);
    if (report && WindowText(report) == "Replace Files") {
        AnswerBox(report, ok, "Replace Files");
        report = WaitForBoxTitled(*program, copyReports);
    }
    if (!report)
        Fail("no report of the copy");
    shown("e", false);

    MarkStep(drive, "f");
    AnswerBox(report, ok, "the copy's report");
    copied = true;  // the buttons turn once the report is answered
    shown("f", false);

    MarkStep(drive, "g");
    PressButton(ChildById(s.programView, IDC_COPY));
    AnswerBox(program->WaitForDialogTitled("Delete Game"), ok, "Delete Game");
    AnswerBox(WaitForBoxTitled(*program, deleteReports), ok, "the delete's report");
    copied = false;
    shown("g", false);

    ::PostMessageA(s.main, WM_CLOSE, 0, 0);
    program->WaitForExit();
    return 0;
}

// Start-ups of a large catalog from the drive, each from mark L<run> to
// L<run>-shown when the list holds all `count` programs; slowcd.py compares
// that with the drive's time for the catalog's reads.
int CdDriveStarts(const std::string& mount, int count, int runs)
{
    CdRomDrive cdRom(mount);
    const std::string drive = cdRom.Root();
    WriteRegister(count);
    for (int run = 1; run <= runs; ++run) {
        const std::string step = "L" + std::to_string(run);
        MarkStep(drive, step);
        Program program(Join(drive, "install.exe"), drive);
        double took = program.TimeToListed(count);
        MarkStep(drive, step + "-shown");
        printf("run %d: %d programs listed %.2f s after the start\n", run, count, took);
        fflush(stdout);
    }
    return 0;
}

// ---- find in the catalog -------------------------------------------------

// One find in the program's Find box, from the first name on: the seconds
// from pressing Find Next to the list showing the name at `lands` selected,
// or to the box saying that no name holds the text (`lands` -1). The real
// program, its list and its box, through its message loop; a millisecond
// or so of that is the poll.
double TimeOneFind(const Program& program, HWND main, HWND list, const std::string& text, int lands)
{
    ::SendMessageA(list, LB_SETSEL, FALSE, -1);
    ::SendMessageA(list, LB_SETSEL, TRUE, 0);
    ::SendMessageA(list, LB_SETCARETINDEX, 0, FALSE);
    ::PostMessageA(main, WM_COMMAND, ID_EDIT_FIND, 0);
    HWND box = WaitForDialog(program, "Find");
    HWND status = ::GetDlgItem(box, IDC_FIND_STATUS);
    std::wstring wide(text.begin(), text.end());
    ::SendMessageW(::GetDlgItem(box, IDC_FIND_TEXT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    double start = Now();
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (lands >= 0) {
        while (::SendMessageA(list, LB_GETCARETINDEX, 0, 0) != lands || ::SendMessageA(list, LB_GETSEL, lands, 0) <= 0)
            ::Sleep(0);
    } else {
        while (::GetWindowTextLengthW(status) == 0)
            ::Sleep(0);
    }
    double seconds = Now() - start;
    if (lands < 0)
        ::PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    WaitGone(box);
    return seconds;
}

int Finding(const std::string& exe, const std::string& sampleCd, const std::string& work, int count, int runs)
{
    size_t catalogBytes = 0;
    std::string root = MakeCatalogCd(work, count, catalogBytes);
    CopySamplePictures(sampleCd, root);
    Program program(exe, root);
    program.TimeToListed(count);
    HWND main = program.MainWindow();
    HWND list = Program::FindList(main);
    // The names are numbered in the list's order: the number finds that
    // name alone. The last is found after every name was compared, and a
    // text no name holds after all of them, which the box then says; each
    // find scrolls the list from its top.
    std::vector<std::string> names = ProgramNames(count);
    auto number = [&](int position) { return names[static_cast<size_t>(position)].substr(0, 14); };
    std::string label = std::to_string(count) + " names";
    // The first find also reads the list's names once.
    double first = TimeOneFind(program, main, list, number(count - 1), count - 1);
    Report("find, first after the start, " + label, Seconds(first), "goal 50 ms", first / 0.050, "<= 1");
    double last = MedianOf(runs, [&] { return TimeOneFind(program, main, list, number(count - 1), count - 1); });
    Report("find, the last name, " + label, Seconds(last), "goal 50 ms", last / 0.050, "<= 1");
    double middle = MedianOf(runs, [&] { return TimeOneFind(program, main, list, number(count / 2), count / 2); });
    Report("find, the middle name, " + label, Seconds(middle), "goal 50 ms", middle / 0.050, "<= 1");
    double nowhere = MedianOf(runs, [&] { return TimeOneFind(program, main, list, "no such name", -1); });
    Report("find, a text no name holds, " + label, Seconds(nowhere), "goal 50 ms", nowhere / 0.050, "<= 1");
    return 0;
}

}  // namespace

std::string SelfPath()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

int main(int argc, char** argv)
{
    // Options first, wherever they stand; the rest are the command's words.
    int runs = 5, trips = 200, cpMs = 0, row = 1, quietMs = 2000;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        int* value = word == "--runs"       ? &runs
                     : word == "--trips"    ? &trips
                     : word == "--cp-ms"    ? &cpMs
                     : word == "--row"      ? &row
                     : word == "--quiet-ms" ? &quietMs
                                            : nullptr;
        if (value && i + 1 < argc)
            *value = atoi(argv[++i]);
        else
            args.push_back(word);
    }
    const std::string command = args.empty() ? std::string() : args[0];
    if (command == "startup" && args.size() >= 5) {
        std::vector<int> counts;
        for (size_t i = 4; i < args.size(); ++i)
            counts.push_back(atoi(args[i].c_str()));
        return StartUp(SelfPath(), args[1], args[2], args[3], counts, runs);
    }
    if (command == "fill" && args.size() == 3) {
        double seconds = SortedListFill(ProgramNames(atoi(args[1].c_str())));
        FILE* out = fopen(args[2].c_str(), "w");
        if (!out)
            Fail("cannot write " + args[2]);
        fprintf(out, "%.6f\n", seconds);
        fclose(out);
        return 0;
    }
    if (command == "switch" && args.size() == 3)
        return Switching(args[1], args[2], trips);
    if (command == "pictures" && args.size() == 2)
        return Pictures(args[1], runs);
    if (command == "make-tree" && args.size() == 5)
        return MakeTree(args[1], args[2], atoi(args[3].c_str()), atoll(args[4].c_str()));
    if (command == "copy" && args.size() == 3)
        return CopyAndDelete(args[1], args[2], runs, cpMs);
    if (command == "cd-drive" && args.size() == 3)
        return CdDriveSteps(args[1], args[2], row, static_cast<DWORD>(quietMs));
    if (command == "make-cd" && args.size() == 4) {
        size_t catalogBytes = 0;
        std::string root = MakeCatalogCd(args[2], atoi(args[3].c_str()), catalogBytes);
        CopySamplePictures(args[1], root);
        printf("%s\n", root.c_str());
        return 0;
    }
    if (command == "find" && args.size() == 5)
        return Finding(args[1], args[2], args[3], atoi(args[4].c_str()), runs);
    if (command == "cd-start" && args.size() == 3)
        return CdDriveStarts(args[1], atoi(args[2].c_str()), runs);
    Fail("usage: startup EXE SAMPLE_CD WORK COUNT... | fill COUNT FILE | switch EXE SAMPLE_CD | pictures WORK | "
         "make-tree SAMPLE_CD WORK FILES BYTES | copy EXE WORK | cd-drive MOUNT LOG | make-cd SAMPLE_CD WORK COUNT | "
         "cd-start MOUNT COUNT | find EXE SAMPLE_CD WORK COUNT; options --runs N --trips N --cp-ms MS "
         "--row N --quiet-ms MS");
}
