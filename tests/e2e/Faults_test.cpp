// Input from a CD that anyone can press: hostile catalogs, pictures and
// text files. The program opens what the catalog's rules give, or ends with
// its fatal message; it never crashes, hangs or lists a name without a record.
#include <gtest/gtest.h>

#include <winternl.h>
#include <psapi.h>

#include <cstdio>
#include <functional>
#include <iostream>

#include "common/BmpFile.h"
#include "common/DriveMapping.h"
#include "common/TempFolder.h"
#include "driver/ScreenCd.h"
#include "resources/resource.h"

namespace {

// Builds one catalog line with its CR LF, so that records can simply be joined. The name goes in
// as it is: a comma in it would shift the fields behind it.
std::string Record(const std::string& name, const std::string& folder = "F")
{
    return name + "," + folder + ",P.EXE,,D.TXT,S.BMP,WIN32,1,yes,,,,,,winntrun,,P.EXE\r\n";
}

// Deterministic noise.
std::string RandomBytes(size_t count, uint32_t seed)
{
    // The 32-bit seed wraps on overflow, which is defined for unsigned values, and bits 16 to 23
    // become the byte. The same seed gives the same bytes, so a failing case can be repeated.
    // RandomBytes(1, 7) steps the seed to 3429651764; shifted by 16 that is 0xCC6C, and the byte
    // kept is 0x6C, the letter l.
    std::string bytes;
    for (size_t i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes += static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Answers every box of the program with its first button until none is up.
void AnswerBoxes(const ProgramDriver& program)
{
    // Asks again after each answer, so a box that comes up because of the previous one is answered
    // too.
    for (HWND box; (box = program.WaitForDialog(200)) != nullptr;) {
        HWND button = FindButton(box, "OK");
        PressButton(button ? button : FindButton(box, "Cancel"));
        // The next round must not find the same box while it is still closing, or it would press a
        // button that is going away.
        WaitUntil([&] { return !IsWindow(box); });
    }
}

// The value of items picks the checks: 0 or more demands an open window with that many list
// entries, -1 demands the message, and -2, used for the random bytes, accepts either outcome. The
// text in fatal is compared when it is not null.
struct CatalogCase {
    const char* name;
    std::string catalog;
    int items;              // list items; -1: the fatal message below ends it
    const char* fatal;      // null: either way is right (random bytes)
};

std::vector<CatalogCase> HostileCatalogs()
{
    // The explicit length carries the bytes behind the embedded NUL into the string; built from
    // the pointer alone it would end after Ab.
    std::string nul = std::string("Ab\0cd,F,P.EXE,,D.TXT,,WIN32,1,yes,,,,,,,,\r\n", 44);
    // The third field of the first line is the number of records to read. A blank line uses up one
    // of them, so Alpha, blank and Beta satisfy a count of 3, while Alpha and one blank line run
    // into the end of the file. With 0 or -1 the list stays empty although a record follows.
    return {
        {"FewerFields", "T,CD1,2\r\nAlpha,A\r\nBeta\r\n", 2, nullptr},
        {"NoFinalLineEnd", "T,CD1,2\r\n" + Record("Alpha") + "Beta,B,P.EXE", 2, nullptr},
        {"BlankLineAmongRecords", "T,CD1,3\r\n" + Record("Alpha") + "\r\n" + Record("Beta"), 3, nullptr},
        {"BlankLineShortOfTheCount", "T,CD1,3\r\n" + Record("Alpha") + "\r\n", -1, "Unexpected EOF reading data file"},
        {"Lines300And100000", "T,CD1,2\r\n" + Record(std::string(300, 'L')) + Record(std::string(100000, 'M')), 2,
         nullptr},
        {"NulAndHighBytes", "T,CD1,2\r\n" + nul + Record("Caf\xe9 \xff\x80"), 2, nullptr},
        {"CountMinusOne", "T,CD1,-1\r\n" + Record("Alpha"), 0, nullptr},
        {"CountZero", "T,CD1,0\r\n" + Record("Alpha"), 0, nullptr},
        {"CountInt32Max", "T,CD1,2147483647\r\n" + Record("Alpha"), -1, "Unexpected EOF reading data file"},
        {"HeaderOnlyBytes", RandomBytes(1, 7), 0, nullptr},
        {"RandomBytes1", RandomBytes(4096, 1), -2, nullptr},
        {"RandomBytes2", RandomBytes(65536, 2), -2, nullptr},
        {"RandomBytesWithLines", "T,CD1,5\r\n" + RandomBytes(3000, 3), -2, nullptr},
    };
}

class HostileCatalog : public testing::TestWithParam<CatalogCase> {};

TEST_P(HostileCatalog, OpensByTheRulesOrEndsWithItsMessage)
{
    const CatalogCase& c = GetParam();
    CdFixture cd;
    WriteScreenPictures(cd);
    cd.Write("INSTALL.DAT", c.catalog);
    ProgramDriver program(cd.Root());

    // The main window, or the fatal message in its place.
    HWND main = nullptr, box = nullptr;
    // An exit also ends the wait, so a crash at the start is reported at once and not after the
    // full 30 seconds.
    WaitUntil([&] {
        // #32770 is the Windows class of dialog boxes, message boxes included. The conditional
        // expression names a variable, so the handle is stored in either box or main.
        for (HWND window : program.TopLevelWindows())
            (WindowClass(window) == "#32770" ? box : main) = window;
        return main || box || program.HasExited();
    }, 30000);
    // The main window decides: without one, the message must be there, and the test ends in this
    // branch.
    if (!main) {
        ASSERT_NE(box, nullptr) << "no window and no message";
        ASSERT_EQ(StaticTexts(box).size(), 1u);
        if (c.fatal) {
            EXPECT_EQ(StaticTexts(box)[0], c.fatal);
        }
        EXPECT_TRUE(c.items < 0) << "ended instead of opening";
        PressButton(FindButton(box, "OK"));
        // Exit code 3 belongs to the fatal message; leaving through the exit button gives 0, as
        // CdTakenOut checks.
        EXPECT_EQ(program.WaitForExit(), 3);
        return;
    }
    EXPECT_NE(c.items, -1) << "opened instead of ending";
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    int count = static_cast<int>(SendMessageW(s.list, LB_GETCOUNT, 0, 0));
    // With -2 the count is left open, but the names that were listed must still open below.
    if (c.items >= 0) {
        EXPECT_EQ(count, c.items);
    }
    // Every name opens its program screen, and back.
    for (int i = 0; i < count && i < 5; ++i) {
        // At most five names are tried, since a noisy catalog may list many; an empty list skips
        // the loop.
        SCOPED_TRACE(i);
        DoubleClickListItem(s.list, i);
        ASSERT_TRUE(WaitUntilHandled(s.list));
        AnswerBoxes(program);
        // The handles are looked up again once the boxes are gone, because the next check needs
        // the program view as it is now.
        s = FindScreens(program);
        ASSERT_TRUE(s.programView && IsWindowVisible(s.programView));
        ASSERT_TRUE(GoBack(s));
    }
    EXPECT_FALSE(program.HasExited());
}

// The case name becomes part of the test's name, so it must be unique and hold letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Cases, HostileCatalog, testing::ValuesIn(HostileCatalogs()),
                         [](const testing::TestParamInfo<CatalogCase>& info) { return std::string(info.param.name); });

// A sound 24-bit picture with some bytes replaced: byte `at` onwards by `with`.
std::string Patched(std::string file, size_t at, const std::string& with)
{
    // Replaces as many bytes as it puts in, so the file keeps its length and the later offsets
    // stay valid when patches are nested.
    file.replace(at, with.size(), with);
    return file;
}

std::string Le32(int64_t value)
{
    // Lowest byte first, as BMP fields are stored: 300 gives 2C 01 00 00 and -5 gives FB FF FF FF.
    // Going through an unsigned type keeps the shift of a negative value well defined.
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

struct PictureCase {
    const char* name;
    std::string file;
};

std::vector<PictureCase> HostilePictures()
{
    // The patches below hit fixed places of a BMP: 10 is the offset of the bits, 14 the size of
    // the info header, 18 the width, 22 the height, 28 the bit count, 30 the compression and 46
    // the number of colours.
    const std::string sound = SolidBmp24(40, 30, 0x336699);
    // Several values aim at arithmetic. 40000 by 40000 pixels of 3 bytes need 4,800,000,000 bytes,
    // more than 32 bits hold, and the smallest height has no positive counterpart in 32 bits. 300
    // colours exceed the 256 that 8 bits can index. 53 bytes are one short of the two headers, 14
    // plus 40.
    return {
        {"WrongSignature", Patched(sound, 0, "XM")},
        {"Os2Header12", Patched(sound, 14, Le32(12))},
        {"Header64", Patched(sound, 14, Le32(64))},
        {"V4Header108", Patched(sound, 14, Le32(108))},
        {"V5Header124", Patched(sound, 14, Le32(124))},
        {"BitCount7", Patched(sound, 28, std::string("\x07\x00", 2))},
        {"Compression9", Patched(sound, 30, Le32(9))},
        {"WidthZero", Patched(sound, 18, Le32(0))},
        {"WidthNegative", Patched(sound, 18, Le32(-5))},
        {"HeightZero", Patched(sound, 22, Le32(0))},
        {"HeightMinimum", Patched(sound, 22, Le32(INT32_MIN))},
        {"Huge", Patched(Patched(sound, 18, Le32(40000)), 22, Le32(40000))},
        {"BitsPastTheEnd", Patched(sound, 10, Le32(1 << 30))},
        {"ThreeHundredColours", Patched(Patched(sound, 28, std::string("\x08\x00", 2)), 46, Le32(300))},
        {"CutAfter13Bytes", sound.substr(0, 13)},
        {"CutAfter53Bytes", sound.substr(0, 53)},
        {"CutInTheBits", sound.substr(0, 200)},
        {"Empty", ""},
        {"Png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + RandomBytes(200, 9)},
        {"Noise", RandomBytes(3000, 11)},
    };
}

class HostilePicture : public testing::TestWithParam<PictureCase> {};

// Every picture of the CD (backgrounds, button faces, the screenshot) is the
// hostile one: the program keeps running and draws nothing of them.
TEST_P(HostilePicture, EveryPictureOfTheCdIsRefusedAndNothingBreaks)
{
    CdFixture cd;
    cd.Write("INSTALL.DAT", "Pictures,CD1,1\r\n" + Record("Alpha"));
    cd.Write("CD1\\DATA\\D.TXT", "About\r\n");
    cd.Write("CD1\\DATA\\S.BMP", GetParam().file);
    cd.Write("images\\screen1.bmp", GetParam().file);
    cd.Write("images\\screen2.bmp", GetParam().file);
    // Nine prefixes with three faces each make 27 button pictures.
    for (const char* prefix : {"ins", "exi", "rcd", "rhd", "cop", "del", "int", "set", "man"})
        for (char face : {'U', 'D', 'X'})
            cd.Write(std::string("IMAGES\\spa") + prefix + face + ".BMP", GetParam().file);
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    // Black, the value 0, is what the corner shows when no background is drawn. The size checks
    // leave the inner lambda before At could read outside a small capture.
    auto expectBlackCorner = [&](HWND view) {
        ExpectEventually([&] {
            Capture shot = CaptureClient(view);
            ASSERT_GT(shot.width, 10);
            ASSERT_GT(shot.height, 10);
            EXPECT_EQ(shot.At(10, 10), 0u);
        });
    };
    expectBlackCorner(s.catalogView);
    ASSERT_TRUE(OpenProgram(program, s, 0));
    expectBlackCorner(s.programView);
    ASSERT_TRUE(GoBack(s));
    EXPECT_FALSE(program.HasExited());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePicture, testing::ValuesIn(HostilePictures()),
                         [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST(HostileText, LargeAndBrokenTextFilesAreShownUpToTheirLimit)
{
    // The note is in the catalog's language, English here.
    const char kNote[] = "(The rest of this file is not shown: only its first 64 KB are.)\r\n";
    // 62 letters and CR LF make 64 bytes, so the 64 KB limit falls after exactly 1024 whole lines
    // and the note starts on a line of its own.
    std::string line = std::string(62, 't') + "\r\n";
    std::string large;
    while (large.size() < (10u << 20))
        large += line;
    CdFixture cd;
    WriteScreenPictures(cd);
    cd.Write("INSTALL.DAT", "Texts,CD1,2,EN\r\n"
                            "Large,F,P.EXE,,LARGE.TXT,,WIN32,1,yes,,LARGE.TXT,,,,winntrun,,P.EXE\r\n"
                            "Nul,F,P.EXE,,ZEROS.TXT,,WIN32,1,yes,,ZEROS.TXT,,,,winntrun,,P.EXE\r\n");
    cd.Write("CD1\\DATA\\LARGE.TXT", large);
    cd.Write("CD1\\PROGRAMS\\F\\LARGE.TXT", large);
    // 13 bytes with three NULs among them. The expected text is the 10 bytes that remain, so what
    // follows a NUL must still be shown.
    const std::string nul("one\0\0\r\ntwo\0\r\n", 13);
    cd.Write("CD1\\DATA\\ZEROS.TXT", nul);
    cd.Write("CD1\\PROGRAMS\\F\\ZEROS.TXT", nul);
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);

    const struct {
        int row;
        std::string shown;
    } cases[] = {{0, large.substr(0, 64 * 1024) + kNote}, {1, "one\r\ntwo\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(OpenProgram(program, s, c.row));
        // The length covers the whole text including the note: 65536 bytes plus the note for the
        // large file. The contents are compared for the first 100 characters.
        EXPECT_EQ(SendMessageW(s.description, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(c.shown.size()));
        EXPECT_EQ(WindowText(s.description).substr(0, 100), c.shown.substr(0, 100));
        // The same for the manual.
        PressButton(ChildById(s.programView, IDC_MANUAL));
        HWND dialog = program.WaitForDialogTitled("Program Manual");
        ASSERT_NE(dialog, nullptr);
        HWND text = GetDlgItem(dialog, IDC_MANUAL_TEXT);
        EXPECT_EQ(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(c.shown.size()));
        PressButton(FindButton(dialog, "OK"));
        // The dialog has to be gone before the way back to the catalog is tried.
        ASSERT_TRUE(program.WaitForNoDialog());
        ASSERT_TRUE(GoBack(s));
    }
    EXPECT_FALSE(program.HasExited());
}

// Presses a button of the program screen and answers what comes up.
void PressAndAnswer(const ProgramDriver& program, const Screens& s, int id)
{
    // The ASSERTs here leave this helper and not the test, so after a failure the caller still
    // goes on to its next button.
    PressButton(ChildById(s.programView, id));
    ASSERT_TRUE(WaitUntilHandled(s.list));
    AnswerBoxes(program);
    ASSERT_FALSE(program.HasExited());
}

TEST(CdTakenOut, EveryButtonStillAnswersAndNothingIsDeleted)
{
    TempFolder folder;
    std::string root = folder.Path();
    // Drops the trailing backslash, since the paths below add their own.
    root.pop_back();
    WriteFileAt(root + "\\INSTALL.DAT", "Taken Out,CD1,2\r\n"
                                          "Alpha,ALPHA,ALPHA.EXE,SETUP.EXE,A.TXT,,WIN32,1,yes,,MANUAL.TXT,,,,winntrun,,ALPHA.EXE\r\n"
                                          "Beta,BETA,BETA.EXE,,B.TXT,,WIN32,1,yes,,,,,,winntrun,,BETA.EXE\r\n");
    WriteFileAt(root + "\\CD1\\DATA\\A.TXT", "About Alpha\r\n");
    WriteFileAt(root + "\\CD1\\DATA\\B.TXT", "About Beta\r\n");
    WriteFileAt(root + "\\CD1\\PROGRAMS\\ALPHA\\ALPHA.EXE", "the program");
    WriteFileAt(root + "\\CD1\\PROGRAMS\\ALPHA\\MANUAL.TXT", "The manual\r\n");
    // A copy on the hard disk, which the delete must leave alone without the CD.
    TempFolder disk;
    disk.Write("ALPHA\\ALPHA.EXE", "the copy");
    std::string copy = disk.PathOf("ALPHA");
    // The section is the catalog's title and the key the record's name. This entry makes the
    // program take Alpha as already copied to the hard disk.
    WritePrivateProfileStringA("Taken Out", "Alpha", copy.c_str(), "VORNE.INI");

    // The CD's files go; its root stays, as the program's working directory.
    std::string data = root + "\\CD1", gone = root + "\\CD1-gone";
    {
        // The program is declared after the drive, so it is destroyed first and the drive outlives
        // it.
        DriveMapping drive(root);
        ASSERT_FALSE(drive.Root().empty());
        ProgramDriver program(drive.Root());
        Screens s = FindScreens(program);
        ASSERT_NE(s.list, nullptr);
        ASSERT_TRUE(OpenProgram(program, s, 0));
        ASSERT_EQ(WindowText(s.description), "About Alpha\r\n");

        ASSERT_TRUE(MoveFileA(data.c_str(), gone.c_str()));  // the CD is out
        for (int id : {IDC_RUN, 1001, 1000, 1019})
            PressAndAnswer(program, s, id);
        ASSERT_TRUE(GoBack(s));
        // Beta is opened for the first time with its text file already gone, so boxes may come up
        // and are answered before the screens are looked up.
        DoubleClickListItem(s.list, 1);
        ASSERT_TRUE(WaitUntilHandled(s.list));
        AnswerBoxes(program);
        s = FindScreens(program);
        ASSERT_TRUE(GoBack(s));
        PressButton(ChildById(s.catalogView, IDC_EXIT));
        EXPECT_EQ(program.WaitForExit(), 0);
    }
    char value[MAX_PATH] = {};
    GetPrivateProfileStringA("Taken Out", "Alpha", "", value, sizeof value, "VORNE.INI");
    // Both halves of the copy must survive: the entry that points to it here, and the file itself
    // below.
    EXPECT_EQ(value, copy);
    // A null key removes the whole section, because the INI file outlives the test.
    WritePrivateProfileStringA("Taken Out", nullptr, nullptr, "VORNE.INI");
    HANDLE file = CreateFileA((copy + "\\ALPHA.EXE").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << "the copy was deleted";
    CloseHandle(file);
}

// What a process holds: its handles and its private memory.
struct Usage {
    ULONG handles = 0;
    SIZE_T privateBytes = 0;
};

Usage UsageOf(DWORD processId)
{
    Usage usage;
    using Query = NTSTATUS(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    // Looked up at run time; if the function is not found, the pointer is null and the handle
    // count stays 0.
    auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll"), "NtQuerySystemInformation")));
    // One megabyte has to hold the entries of all processes. If it is too small the query fails
    // and handles stays 0, which the test notices.
    std::vector<char> buffer(1 << 20);
    ULONG length = 0;
    if (query && query(5 /* SystemProcessInformation */, buffer.data(), static_cast<ULONG>(buffer.size()), &length) == 0)
        for (auto* p = reinterpret_cast<SYSTEM_PROCESS_INFORMATION*>(buffer.data());;
             p = reinterpret_cast<SYSTEM_PROCESS_INFORMATION*>(reinterpret_cast<char*>(p) + p->NextEntryOffset)) {
            if (static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(p->UniqueProcessId)) == processId)
                usage.handles = p->HandleCount;
            // Entries differ in size and are chained by byte offsets; an offset of 0 marks the
            // last one.
            if (!p->NextEntryOffset)
                break;
        }
    if (HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId)) {
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof counters;
        if (GetProcessMemoryInfo(process, &counters, sizeof counters))
            usage.privateBytes = counters.PagefileUsage;
        CloseHandle(process);
    }
    return usage;
}

// Many switches and copies leave the program holding no more than before.
// (Wine has no count of GDI or window objects: GetGuiResources gives 0.)
TEST(NoGrowth, SwitchesAndCopiesKeepHandlesAndMemoryLevel)
{
    CdFixture cd;
    WriteScreenPictures(cd);
    cd.Write("INSTALL.DAT", "Growth,CD1,1\r\nAlpha,VTGROW,A.EXE,,A.TXT,S.BMP,WIN32,1,yes,,,,,,winntrun,,A.EXE\r\n");
    cd.Write("CD1\\DATA\\A.TXT", "About\r\n");
    cd.Write("CD1\\DATA\\S.BMP", SolidBmp24(340, 215, 0x445566));
    cd.Write("CD1\\PROGRAMS\\VTGROW\\A.EXE", "program");
    cd.Write("CD1\\PROGRAMS\\VTGROW\\DATA\\B.DAT", "data");
    // Removes what an earlier run may have left, as an entry for Alpha would make the first press
    // of the copy button act on a copy that is supposed not to exist yet.
    WritePrivateProfileStringA("Growth", nullptr, nullptr, "VORNE.INI");
    ProgramDriver program(cd.Root());
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);

    // Waits for one particular caption, so the boxes must come in the expected order; the spaces
    // inside the captions count.
    auto answer = [&](const char* caption) {
        HWND box = program.WaitForDialogTitled(caption);
        ASSERT_NE(box, nullptr) << caption;
        PressButton(FindButton(box, "OK"));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    };
    auto switches = [&](int roundTrips) {
        for (int i = 0; i < roundTrips; ++i) {
            ASSERT_TRUE(OpenProgram(program, s, 0));
            ASSERT_TRUE(GoBack(s));
        }
    };
    // The same button copies at the first press and deletes at the second, each confirmed in two
    // boxes. A cycle therefore ends as it began, and cycles can be repeated and compared.
    auto copies = [&](int cycles) {
        ASSERT_TRUE(OpenProgram(program, s, 0));
        for (int i = 0; i < cycles; ++i) {
            PressButton(ChildById(s.programView, IDC_COPY));
            answer("Copy program to hard disk");
            answer("Copiar en el disco duro ");
            PressButton(ChildById(s.programView, IDC_COPY));
            answer("Delete Game");
            answer(" Borrar a partir del disco duro ");
        }
        ASSERT_TRUE(GoBack(s));
    };

    // A warm-up before the first measurement: what the program allocates once and keeps is then
    // already part of the baseline.
    switches(10);
    copies(2);
    // Measured after the program has worked off its messages, here and below, so that unfinished
    // work is not counted.
    ASSERT_TRUE(WaitUntilHandled(s.list));
    Usage before = UsageOf(program.ProcessId());
    switches(100);  // 200 switches
    copies(50);
    ASSERT_TRUE(WaitUntilHandled(s.list));
    Usage after = UsageOf(program.ProcessId());
    std::cout << "handles " << before.handles << " -> " << after.handles << ", private bytes " << before.privateBytes
              << " -> " << after.privateBytes << std::endl;
    // A failed query would give 0 and make the comparison of handles meaningless.
    EXPECT_GT(before.handles, 0u);
    // One handle lost in each of the 100 round trips would add 100 and exceed this margin.
    EXPECT_LE(after.handles, before.handles + 32) << "Wine counts handles in blocks of 32";
    // A 340 by 215 picture takes 1020 times 215, or 219,300 bytes. Losing one per round trip would
    // add about 21 MB, well above the 2 MB allowed.
    EXPECT_LE(after.privateBytes, before.privateBytes + (2u << 20));
    EXPECT_FALSE(program.HasExited());
    WritePrivateProfileStringA("Growth", nullptr, nullptr, "VORNE.INI");
    // The copies went to a folder named after the record's second field, outside the fixture's own
    // folder, so it is removed here.
    RemoveTree("C:\\VTGROW");
}

}  // namespace
