// The catalog read from its bytes, as the program reads INSTALL.DAT, for
// bytes that no catalog should hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "catalog/CatalogReader.h"
#include "catalog/TextLines.h"

namespace {

// A literal's bytes, NULs included.
template <size_t N>
std::string Bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

struct HostileCatalog {
    const char* name;
    std::string bytes;
    CatalogError error;
    int32_t count;
    std::vector<std::string> names;  // of the programs read
    std::function<void(const Catalog&)> check;
};

void NoCheck(const Catalog&) {}

TEST(CatalogText, HostileBytesReadAsTextModeSplitsThem)
{
    const std::string longName(1 << 20, 'x');
    const HostileCatalog cases[] = {
        {"NulEndsTheLineForTheFields", Bytes("T,CD1,1\r\nA\0B,FOLDER,X.EXE\r\n"), CatalogError::None, 1, {"A"},
         [](const Catalog& c) {
             EXPECT_EQ(c.Programs[0].Folder, "");
             EXPECT_EQ(c.Programs[0].CdRunEntry, "");
         }},
        {"NulInTheHeader", Bytes("T\0itle,CD1,1\r\nA\r\n"), CatalogError::None, 0, {},
         [](const Catalog& c) {
             EXPECT_EQ(c.Header.CatalogTitle, "T");
             EXPECT_EQ(c.Header.CollectionFolder, "");
         }},
        {"OnlyCtrlZ", "\x1a", CatalogError::NoHeader, 0, {}, NoCheck},
        {"CtrlZInsideTheHeader", "Title,CD\x1a" "1,2\r\n", CatalogError::None, 0, {},
         [](const Catalog& c) { EXPECT_EQ(c.Header.CollectionFolder, "CD"); }},
        {"OnlyLineFeeds", "\n\n\n", CatalogError::None, 0, {},
         [](const Catalog& c) { EXPECT_EQ(c.Header.CatalogTitle, ""); }},
        {"LineFeedsWithoutCarriageReturns", "T,CD1,2\nA,AF\nB,BF\n", CatalogError::None, 2, {"A", "B"},
         [](const Catalog& c) { EXPECT_EQ(c.Programs[1].Folder, "BF"); }},
        {"LoneCarriageReturnIsNoLineEnd", "T,CD1,2\r\nA\rB,F\r\nC,G\r\n", CatalogError::None, 2, {"A\rB", "C"},
         NoCheck},
        {"TwoCarriageReturnsKeepOne", "T,CD1,1\r\nA,,,,,,,,,,,,,,,,RUN\r\r\n", CatalogError::None, 1, {"A"},
         [](const Catalog& c) { EXPECT_EQ(c.Programs[0].CdRunEntry, "RUN\r"); }},
        {"CarriageReturnAtTheVeryEnd", "T,CD1,1\r\nA\r", CatalogError::None, 1, {"A\r"}, NoCheck},
        {"CountPast32BitsSaturates", "T,CD1,99999999999\r\nA\r\n", CatalogError::ShortFile, INT32_MAX, {"A"},
         NoCheck},
        {"CountBelow32BitsIsEmpty", "T,CD1,-99999999999\r\nA\r\n", CatalogError::None, 0, {}, NoCheck},
        {"CountWithBlanksAround", "T,CD1, 2 \r\nA\r\nB\r\n", CatalogError::None, 2, {"A", "B"}, NoCheck},
        {"CommasOnly", "T,CD1,1\r\n,,,,,,,,,,,,,,,,,,,,,,,,\r\n", CatalogError::None, 1, {""},
         [](const Catalog& c) { EXPECT_EQ(c.Programs[0].CdRunEntry, ""); }},
        {"AMegabyteLine", "T,CD1,1\r\n" + longName + ",F\r\n", CatalogError::None, 1, {longName}, NoCheck},
        {"ByteOrderMarkStaysInTheTitle", "\xEF\xBB\xBFT,CD1,0\r\n", CatalogError::None, 0, {},
         [](const Catalog& c) { EXPECT_EQ(c.Header.CatalogTitle, "\xEF\xBB\xBFT"); }},
    };
    for (const HostileCatalog& c : cases) {
        SCOPED_TRACE(c.name);
        Catalog catalog;
        EXPECT_EQ(ReadCatalog(c.bytes, catalog), c.error);
        EXPECT_EQ(catalog.Header.ProgramCount, c.count);
        std::vector<std::string> names;
        for (const ProgramRecord& r : catalog.Programs)
            names.push_back(r.Name);
        EXPECT_EQ(names, c.names);
        if (catalog.Programs.size() == c.names.size())
            c.check(catalog);
    }
}

// The same bytes in pieces, cut anywhere: between a carriage return and
// its line feed, inside a line, before a Ctrl+Z.
TEST(CatalogText, BytesInPiecesReadAsTheWhole)
{
    const std::string catalogs[] = {
        "T,CD1,2\r\nA,AF,,,,,,,yes\r\nB,BF\r\nC\r\n",
        "T,CD1,3\r\nA\r\r\nB\rC\r\n\r\n",
        "T,CD1,2\nA\nB",
        "T,CD1,5\r\nA\r\n\x1a" "B\r\n",
        "Title,CD\x1a" "1,2\r\n",
        "No Line End",
        "Return At The End\r",
        "\r\n\r\n",
        Bytes("T,CD1,1\r\nA\0B,F\r\n"),
        "T,CD1,-1\r\nA\r\n",
        "",
    };
    for (const std::string& bytes : catalogs) {
        SCOPED_TRACE(bytes);
        Catalog whole;
        const CatalogError error = ReadCatalog(bytes, whole);
        for (size_t cut = 0; cut <= bytes.size(); ++cut)
            for (size_t piece : {size_t{1}, size_t{3}, bytes.size() + 1}) {
                SCOPED_TRACE(std::to_string(cut) + " then pieces of " + std::to_string(piece));
                CatalogParser parser(bytes.size());
                parser.Add(bytes.data(), cut);
                for (size_t at = cut; at < bytes.size(); at += piece)
                    parser.Add(bytes.data() + at, std::min(piece, bytes.size() - at));
                Catalog read;
                ASSERT_EQ(parser.Finish(read), error);
                EXPECT_EQ(read.Header.CatalogTitle, whole.Header.CatalogTitle);
                EXPECT_EQ(read.Header.ProgramCount, whole.Header.ProgramCount);
                ASSERT_EQ(read.Programs.size(), whole.Programs.size());
                for (size_t i = 0; i < read.Programs.size(); ++i) {
                    EXPECT_EQ(read.Programs[i].Name, whole.Programs[i].Name);
                    EXPECT_EQ(read.Programs[i].Folder, whole.Programs[i].Folder);
                    EXPECT_EQ(read.Programs[i].CopyAllowed, whole.Programs[i].CopyAllowed);
                }
            }
    }
}

// The parser needs nothing more once the text has ended or every record is read.
TEST(CatalogText, ParserIsCompleteWhenTheRestCanChangeNothing)
{
    const struct {
        const char* bytes;
        bool complete;
    } cases[] = {
        {"T,CD1,1\r\nA\r\n", true},  {"T,CD1,1\r\nA", false}, {"T,CD1,0\r\n", true},
        {"T,CD1,0", false},            {"T,CD1,2\r\n\x1a", true}, {"T,CD1,2\r\nA\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        CatalogParser parser(0);
        parser.Add(c.bytes, std::strlen(c.bytes));
        EXPECT_EQ(parser.Complete(), c.complete);
        EXPECT_TRUE(parser.HasHeader() || !c.complete);
    }
}

TEST(CatalogText, TheTitleFromTheFirstLineIsTheTitleOfTheWholeRead)
{
    const std::string longTitle(2000, 't');
    const std::string catalogs[] = {
        "Shareware 98,CD1,1\r\nA,AF\r\n",
        "No Comma\r\nA\r\n",
        "Lone\rReturn,CD1,0\r\n",
        "Line Feed Only,CD1,0\nA\n",
        "Ctrl Z\x1a,CD1,0\r\n",
        "\x1a",
        "",
        "\r\n",
        "No Line End",
        "Return At The End\r",
        Bytes("Nul\0Inside,CD1,0\r\n"),
        longTitle + ",CD1,0\r\n",
    };
    for (const std::string& bytes : catalogs) {
        SCOPED_TRACE(bytes.substr(0, 40));
        Catalog catalog;
        bool hasHeader = ReadCatalog(bytes, catalog) != CatalogError::NoHeader;
        // Any start that holds the first line, or the whole file, will do.
        for (size_t length = 0; length <= bytes.size(); ++length) {
            std::string start = bytes.substr(0, length);
            if (!HoldsFirstLine(start) && length < bytes.size())
                continue;
            SCOPED_TRACE(length);
            std::optional<std::string> title = CatalogTitleFromStart(start);
            ASSERT_EQ(title.has_value(), hasHeader);
            if (title)
                EXPECT_EQ(*title, catalog.Header.CatalogTitle);
        }
    }
}

TEST(CatalogText, TheSampleCdCatalogReadsWhole)
{
    std::ifstream file(SAMPLE_CD_DIR "/INSTALL.DAT", std::ios::binary);
    ASSERT_TRUE(file);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Catalog catalog;
    ASSERT_EQ(ReadCatalog(bytes, catalog), CatalogError::None);
    EXPECT_EQ(catalog.Header.CollectionFolder, "SHARE");
    EXPECT_EQ(catalog.Header.Language, CatalogLanguage::English);
    ASSERT_EQ(catalog.Programs.size(), 8u);
    for (const ProgramRecord& r : catalog.Programs) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(r.CdRunEntry.find('\r'), std::string::npos);
        EXPECT_FALSE(r.Folder.empty());
    }
}

TEST(TextModeLines, SplitsAsTheRunTimesTextMode)
{
    struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } const cases[] = {
        {"Empty", "", {}},
        {"NoLineEnd", "a", {"a"}},
        {"CrLfBecomesLf", "a\r\nb\r\n", {"a\n", "b\n"}},
        {"EmptyLines", "\r\n\n\r\n", {"\n", "\n", "\n"}},
        {"OnlyTheCrBeforeTheLfGoes", "a\r\r\n", {"a\r\n"}},
        {"LoneCrStays", "a\rb\r", {"a\rb\r"}},
        {"CtrlZEndsTheText", "a\n\x1a\nb", {"a\n"}},
        {"CtrlZFirst", "\x1a" "a\n", {}},
        {"CrBeforeCtrlZStays", "a\r\x1a\n", {"a\r"}},
        {"NulStays", Bytes("a\0b\n\0"), {Bytes("a\0b\n"), Bytes("\0")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextModeLines lines(c.bytes);
        std::vector<std::string> read;
        for (std::string line; lines.ReadLine(line);)
            read.push_back(line);
        EXPECT_EQ(read, c.lines);
        std::string after = "left over";
        EXPECT_FALSE(lines.ReadLine(after));
        EXPECT_EQ(after, "");
    }
}

TEST(TextLines, HostileBytesStillGiveLinesEndedByCrLf)
{
    const std::string longLine(1 << 20, 'y');
    struct {
        const char* name;
        std::string bytes;
        std::string text;
    } const cases[] = {
        {"LoneCrAtTheEnd", "\r", "\r\r\n"},
        {"OnlyNul", Bytes("\0"), ""},
        {"NulThenLf", Bytes("\0\n"), "\r\n"},
        {"NulBetweenCrAndLf", Bytes("a\r\0\n"), "a\r\n"},
        {"CtrlZThenNul", Bytes("\x1a\0"), ""},
        {"TwoCrsBeforeLf", "a\r\r\n", "a\r\r\n"},
        {"LfLf", "\n\n", "\r\n\r\n"},
        {"AMegabyteWithoutLineEnd", longLine, longLine + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextLinesFromBytes(c.bytes), c.text);
    }
}

}  // namespace
