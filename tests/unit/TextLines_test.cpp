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

TEST(TextLines, ALargeFileIsShownUpToItsFirst64KB)
{
    TempFolder folder;
    std::string line = std::string(62, 'x') + "\r\n";  // 64 bytes a line
    std::string text;
    for (size_t lines : {size_t{1024}, size_t{1025}, size_t{160 * 1024}}) {
        SCOPED_TRACE(lines);
        std::string bytes;
        for (size_t i = 0; i < lines; ++i)
            bytes += line;
        ASSERT_TRUE(LoadTextLines(folder.Write("BIG.TXT", bytes), text));
        if (bytes.size() <= kMostShownTextBytes) {
            EXPECT_EQ(text, bytes);
        } else {
            EXPECT_EQ(text, bytes.substr(0, kMostShownTextBytes) + TextCutNote());
        }
    }
}

}  // namespace
