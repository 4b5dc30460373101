// The tables that the native cdcheck measures description lines and
// compares names by, against what this system's own functions give, as
// cdcheck.exe asks them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "catalog/TextLines.h"
#include "cdcheck/DescriptionBox.h"
#include "cdcheck/SystemFont.h"
#include "common/HostPath.h"
#include "common/TempFolder.h"

namespace {

TEST(SystemFontTable, HoldsWhatTheSystemMeasures)
{
    DescriptionBox box;
    EXPECT_EQ(TableTextWidth(), box.TextWidth());
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(kSystemFontWidths[byte], box.LineWidth(one));
        std::string capital = one;
        ::CharUpperBuffA(&capital[0], 1);
        EXPECT_EQ(TableFolded(one), capital);
    }
}

// Two program names are the same to the table exactly where lstrcmpiA
// finds them the same: every byte against every other, each with the
// letters around it, and the ligatures against their letters.
TEST(SystemFontTable, NamesTheSameAsTheSystemDoes)
{
    for (int byte = 1; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::string one(1, static_cast<char>(byte));
        for (int other = 1; other < 256; ++other) {
            const std::string two(1, static_cast<char>(other));
            ASSERT_EQ(TableNameKey(one) == TableNameKey(two), ::lstrcmpiA(one.c_str(), two.c_str()) == 0) << other;
        }
        EXPECT_EQ(TableNameKey("a" + one + "b") == TableNameKey("ab"),
                  ::lstrcmpiA(("a" + one + "b").c_str(), "ab") == 0);
        const std::string key = TableNameKey(one);
        EXPECT_EQ(::lstrcmpiA(one.c_str(), key.c_str()), 0) << key;
    }
    for (const char* pair : {"Stra\xDF" "e|STRASSE", "\xC6sop|aesop", "Man\x9Cuvre|MANOEUVRE", "Co\xADop|coop"}) {
        const std::string names = pair;
        const std::string a = names.substr(0, names.find('|')), b = names.substr(names.find('|') + 1);
        EXPECT_EQ(TableNameKey(a), TableNameKey(b)) << names;
        EXPECT_EQ(::lstrcmpiA(a.c_str(), b.c_str()), 0) << names;
    }
}

// The System font is a raster font without kerning, so a line is as wide
// as its characters together: the fixtures' descriptions, the sample CD's,
// every character side by side, and the pairs a kerned font moves closer.
TEST(SystemFontTable, LineIsAsWideAsItsCharacters)
{
    std::vector<std::string> lines = {"Alpha is a game.", "It has rules.", "Beta is another.", std::string(90, 'W'),
                                      "AV To WA LT Yo ff fi Te P. y, \"A\" L'", "Caf\xE9 \x80 \xC0\xFF \x93quoted\x94"};
    std::string all;
    for (int byte = 0x20; byte < 0x100; ++byte)
        all += static_cast<char>(byte);
    lines.push_back(all);
    const std::string data = PathFromEnvironment("SAMPLE_CD") + "\\SHARE\\DATA\\";
    for (const std::string& name : NamesIn(data)) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".TXT") != 0)
            continue;
        const std::string text = TextLinesFromBytes(ReadFileAt(data + name));
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find("\r\n", start);
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
    }
    ASSERT_GT(lines.size(), 20u) << "the sample CD's descriptions are missing from " << data;
    DescriptionBox box;
    for (const std::string& line : lines)
        EXPECT_EQ(TableLineWidth(line), box.LineWidth(line)) << line;
}

}  // namespace
