// Input from a CD that anyone can press: hostile catalogs, pictures and
// text files. The program opens what the catalog's rules give, or ends with
// its fatal message; it never crashes, hangs or lists a name without a record.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "common/BmpFile.h"
#include "driver/ScreenCd.h"

namespace {

std::string Record(const std::string& name, const std::string& folder = "F")
{
    return name + "," + folder + ",P.EXE,,D.TXT,S.BMP,WIN32,1,yes,,,,,,winntrun,,P.EXE\r\n";
}

// Deterministic noise.
std::string RandomBytes(size_t count, uint32_t seed)
{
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
    for (HWND box; (box = program.WaitForDialog(200)) != nullptr;) {
        HWND button = FindButton(box, "OK");
        PressButton(button ? button : FindButton(box, "Cancel"));
        WaitUntil([&] { return !IsWindow(box); });
    }
}

struct CatalogCase {
    const char* name;
    std::string catalog;
    int items;              // list items; -1: the fatal message below ends it
    const char* fatal;      // null: either way is right (random bytes)
};

std::vector<CatalogCase> HostileCatalogs()
{
    std::string nul = std::string("Ab\0cd,F,P.EXE,,D.TXT,,WIN32,1,yes,,,,,,,,\r\n", 44);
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
    WaitUntil([&] {
        for (HWND window : program.TopLevelWindows())
            (WindowClass(window) == "#32770" ? box : main) = window;
        return main || box || program.HasExited();
    }, 30000);
    if (!main) {
        ASSERT_NE(box, nullptr) << "no window and no message";
        ASSERT_EQ(StaticTexts(box).size(), 1u);
        if (c.fatal) {
            EXPECT_EQ(StaticTexts(box)[0], c.fatal);
        }
        EXPECT_TRUE(c.items < 0) << "ended instead of opening";
        PressButton(FindButton(box, "OK"));
        EXPECT_EQ(program.WaitForExit(), 3);
        return;
    }
    EXPECT_NE(c.items, -1) << "opened instead of ending";
    Screens s = FindScreens(program);
    ASSERT_NE(s.list, nullptr);
    int count = static_cast<int>(SendMessageW(s.list, LB_GETCOUNT, 0, 0));
    if (c.items >= 0) {
        EXPECT_EQ(count, c.items);
    }
    // Every name opens its program screen, and back.
    for (int i = 0; i < count && i < 5; ++i) {
        SCOPED_TRACE(i);
        DoubleClickListItem(s.list, i);
        ASSERT_TRUE(WaitUntilHandled(s.list));
        AnswerBoxes(program);
        s = FindScreens(program);
        ASSERT_TRUE(s.programView && IsWindowVisible(s.programView));
        ASSERT_TRUE(GoBack(s));
    }
    EXPECT_FALSE(program.HasExited());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileCatalog, testing::ValuesIn(HostileCatalogs()),
                         [](const testing::TestParamInfo<CatalogCase>& info) { return std::string(info.param.name); });

}  // namespace
