#include "catalog/TextFile.h"
#include "catalog/TextLines.h"

#include <gtest/gtest.h>

#include "common/TempFolder.h"

namespace {

TEST(TextLines, EveryLineEndsInCarriageReturnAndLineFeed)
{
    struct {
        const char* name;
        std::string bytes;
        std::string text;
    } const cases[] = {
        {"Empty", "", ""},
        {"CrLf", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"LfAlone", "a\nb\n", "a\r\nb\r\n"},
        {"LastLineWithoutEnd", "a\r\nb", "a\r\nb\r\n"},
        {"EmptyLinesStay", "\r\n\r\na\r\n", "\r\n\r\na\r\n"},
        {"LoneCarriageReturnStays", "a\rb\r\n", "a\rb\r\n"},
        {"NulIsDroppedAndTheRestKept", std::string("line1\r\nab\0cd\r\nline3\r\n", 21), "line1\r\nabcd\r\nline3\r\n"},
        {"NulLine", std::string("\0\0\r\nz", 5), "\r\nz\r\n"},
        {"CtrlZEndsTheText", "a\r\nb\x1a" "c\r\n", "a\r\nb\r\n"},
        {"HighBytesStay", "caf\xe9\r\n", "caf\xe9\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextLinesFromBytes(c.bytes), c.text);
    }
}

TEST(TextLines, LoadsAFileOrSaysItCannot)
{
    TempFolder folder;
    std::string text = "left over";
    EXPECT_TRUE(LoadTextLines(folder.Write("A.TXT", std::string("x\n\0y", 4)), text));
    EXPECT_EQ(text, "x\r\ny\r\n");
    EXPECT_FALSE(LoadTextLines(folder.PathOf("MISSING.TXT"), text));
    EXPECT_EQ(text, "");
}

// The screens show 65,536 bytes of a text file: a file of exactly that
// size whole, one byte more cut there, with the note after it.
TEST(TextLines, ALargeFileIsShownUpToItsFirst65536Bytes)
{
    EXPECT_EQ(kMostShownTextBytes, 65536u);
    TempFolder folder;
    std::string line = std::string(62, 'x') + "\r\n";  // 64 bytes a line
    std::string lines1024;
    for (int i = 0; i < 1024; ++i)
        lines1024 += line;
    ASSERT_EQ(lines1024.size(), 65536u);
    std::string large;
    while (large.size() < 10u * 1024 * 1024)
        large += lines1024;
    const struct {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"65536Whole", lines1024, lines1024},
        {"65537Cut", lines1024 + "y", lines1024 + TextCutNote()},
        {"10MB", large, lines1024 + TextCutNote()},
    };
    std::string text;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadTextLines(folder.Write("BIG.TXT", c.bytes), text));
        EXPECT_EQ(text.size(), c.shown.size());
        EXPECT_EQ(text, c.shown);
    }
    EXPECT_EQ(TextCutNote(), "(The rest of this file is not shown: only its first 64 KB are.)\r\n");
}

}  // namespace
