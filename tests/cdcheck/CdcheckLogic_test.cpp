// The checker's pure parts, with no window and no file: JSON strings,
// UTF-8, program fields, counts, options and the reasons pictures are
// refused. No Win32 here: the host build runs these too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cdcheck/CatalogCheck.h"
#include "cdcheck/Findings.h"
#include "cdcheck/Options.h"
#include "cdcheck/PictureVerdict.h"
#include "cdcheck/TextEncoding.h"

namespace {

TEST(CdcheckJsonString, EscapesWhatJsonCannotHoldAsItIs)
{
    const struct {
        std::string text;
        const char* json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"a \"quote\"", "\"a \\\"quote\\\"\""},
        {"C:\\CD\\", "\"C:\\\\CD\\\\\""},
        {"tab\tline\nreturn\r", "\"tab\\tline\\nreturn\\r\""},
        {std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
        {"del\x7F", "\"del\\u007F\""},
        {"Caf\xE9", "\"Caf\\u00E9\""},
        {"\x80 \x85 \x9F", "\"\\u20AC \\u2026 \\u0178\""},
        {"\x81\x8D\x8F\x90\x9D", "\"\\u0081\\u008D\\u008F\\u0090\\u009D\""},
        {"\xA0\xFF", "\"\\u00A0\\u00FF\""},
        {"", "\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

TEST(CdcheckFindings, ExitCodeAndQuietFollowTheErrors)
{
    const Finding warning{Severity::Warning, "long-line", "INSTALL.DAT", 3, "long"};
    const Finding error{Severity::Error, "missing-program", "INSTALL.DAT", 2, "gone"};
    EXPECT_EQ(ExitCodeFor({}), 0);
    EXPECT_EQ(ExitCodeFor({warning}), 0);
    EXPECT_EQ(ExitCodeFor({warning, error}), 1);
    EXPECT_EQ(ErrorsOnly({warning, error, warning}).size(), 1u);
    EXPECT_EQ(FindingLine(error), "INSTALL.DAT:2: error: gone [missing-program]");
    EXPECT_EQ(FindingLine({Severity::Warning, "small-screen", "images\\screen1.bmp", 0, "small"}),
              "images\\screen1.bmp: warning: small [small-screen]");
}

TEST(CdcheckUtf8, TellsUtf8FromTheAnsiCodePage)
{
    const struct {
        const char* text;
        bool utf8;
        size_t firstAt;
    } cases[] = {
        {"plain ASCII", false, 0},
        {"Caf\xC3\xA9", true, 3},
        {"\xE2\x82\xAC 5", true, 0},
        {"x \xF0\x9F\x98\x80", true, 2},
        {"Caf\xE9", false, 0},                    // é in 1252
        {"\xC3\xA9 and \xE9", false, 0},          // one byte that is no UTF-8 spoils it
        {"\xC0\xAF", false, 0},                   // overlong
        {"\xE0\x80\xAF", false, 0},               // overlong
        {"\xED\xA0\x80", false, 0},               // a surrogate
        {"\xF4\x90\x80\x80", false, 0},           // above U+10FFFF
        {"\xC3", false, 0},                       // cut short
        {"\xE2\x82", false, 0},
        {"\xA9\xC3", false, 0},
    };
    for (const auto& c : cases) {
        size_t at = 99;
        EXPECT_EQ(LooksLikeUtf8(c.text, at), c.utf8) << c.text;
        if (c.utf8) {
            EXPECT_EQ(at, c.firstAt) << c.text;
        }
    }
    EXPECT_TRUE(StartsWithByteOrderMark("\xEF\xBB\xBFTitle,CD,1"));
    EXPECT_FALSE(StartsWithByteOrderMark("\xEF\xBB"));
}

TEST(CdcheckProgramField, NamesOneFileWithBlanks)
{
    const struct {
        const char* field;
        bool oneFile;
    } cases[] = {
        {"MY GAME.EXE", true},
        {"GAMES\\MY GAME.com", true},
        {"MY BIG GAME.BAT", true},
        {"GAME.EXE", false},
        {"GAME.EXE /fast", false},
        {"QNOTES.EXE /readonly WELCOME.TXT", false},
        {"GAME -level 3", false},
        {"GAME DATA.TXT", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksLikeOneFileWithBlanks(c.field), c.oneFile) << c.field;
}

TEST(CdcheckCount, IsANumberOnlyAsAWhole)
{
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"8", true}, {" 12", true}, {"+3", true}, {"-1", true}, {"99999999999", true},
        {"", false}, {"two", false}, {"8x", false}, {"8 ", false}, {"-", false}, {" ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWholeDecimal(c.text), c.number) << '"' << c.text << '"';
}

TEST(CdcheckFields, CountsAsNextFieldCuts)
{
    const struct {
        std::string line;
        int fields;
    } cases[] = {
        {"\n", 1},
        {"a\n", 1},
        {"a,\n", 2},
        {"a,b,c", 3},
        {std::string(16, ',') + "\n", 17},
        {std::string(30, ',') + "\n", 17},
        {std::string("a,b\0,c,d\n", 9), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountFields(c.line), c.fields) << c.line;
}

TEST(CdcheckCatalogText, ComparesNamesAsTheRegisterDoes)
{
    EXPECT_EQ(CompareIgnoringAsciiCase("Chess", "cHESS"), 0);
    EXPECT_LT(CompareIgnoringAsciiCase("Chess", "Chess2"), 0);
    EXPECT_GT(CompareIgnoringAsciiCase("b", "A"), 0);
    const CatalogCheck check = CheckCatalogText(
        "T,CD,3\r\nchess,,,,,,DOS,,,,,,,,,,\r\nOther,,,,,,DOS,,,,,,,,,,\r\nCHESS,,,,,,DOS,,,,,,,,,,\r\n",
        CompareIgnoringAsciiCase);
    ASSERT_EQ(check.findings.size(), 1u);
    EXPECT_EQ(check.findings[0].kind, "duplicate-name");
    EXPECT_EQ(check.findings[0].line, 4);
}

TEST(CdcheckOptions, ReadsTheCommandLine)
{
    const struct {
        std::vector<std::string> arguments;
        bool json, quiet, help;
        const char* root;
        bool usable;
    } cases[] = {
        {{}, false, false, false, ".", true},
        {{"D:\\"}, false, false, false, "D:\\", true},
        {{"--json", "cd"}, true, false, false, "cd", true},
        {{"cd", "--quiet"}, false, true, false, "cd", true},
        {{"--help"}, false, false, true, ".", true},
        {{"--jsn"}, false, false, false, ".", false},
        {{"-q"}, false, false, false, ".", false},
        {{"a", "b"}, false, false, false, "a", false},
        {{""}, false, false, false, ".", false},
    };
    for (const auto& c : cases) {
        Options options = ParseOptions(c.arguments);
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments[0]);
        EXPECT_EQ(options.problem.empty(), c.usable);
        if (!c.usable)
            continue;
        EXPECT_EQ(options.json, c.json);
        EXPECT_EQ(options.quiet, c.quiet);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.root, c.root);
    }
}

// A 40-byte-header 24-bit picture's first bytes, spoiled at one offset.
std::string PictureHead(size_t offset = 0, uint32_t value = 0, int bytes = 0)
{
    std::string head(kBmpHeadersBytes, '\0');
    auto put = [&head](size_t at, uint32_t v, int count) {
        for (int i = 0; i < count; ++i)
            head[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(0, kBmpSignature, 2);
    put(10, kBmpHeadersBytes, 4);
    put(14, kBmpInfoHeaderBytes, 4);
    put(18, 4, 4);   // width
    put(22, 2, 4);   // height
    put(26, 1, 2);   // planes
    put(28, 24, 2);  // bits
    if (bytes)
        put(offset, value, bytes);
    return head;
}

TEST(CdcheckPictureVerdict, SaysWhyThePictureIsRefused)
{
    const uint32_t length = kBmpHeadersBytes + 24;
    const struct {
        const char* name;
        std::string head;
        uint32_t fileLength;
        DibRefusal refusal;
        const char* reasonHas;
    } cases[] = {
        {"drawn", PictureHead(), length, DibRefusal::None, ""},
        {"cut inside the headers", PictureHead().substr(0, 30), 30, DibRefusal::ShortHeaders, "30 bytes"},
        {"PNG", PictureHead(0, 0x5089, 2), length, DibRefusal::NoSignature, "\"BM\""},
        {"V5 header", PictureHead(14, 124, 4), length, DibRefusal::InfoHeaderSize, "BITMAPV5HEADER"},
        {"V4 header", PictureHead(14, 108, 4), length, DibRefusal::InfoHeaderSize, "BMP3:"},
        {"OS/2 header", PictureHead(14, 12, 4), length, DibRefusal::InfoHeaderSize, "40-byte header"},
        {"2 bits", PictureHead(28, 2, 2), length, DibRefusal::BitCount, "2 bits"},
        {"JPEG inside", PictureHead(30, 4, 4), length, DibRefusal::Compression, "compression 4"},
        {"width 0", PictureHead(18, 0, 4), length, DibRefusal::Width, "width is 0"},
        {"height 0", PictureHead(22, 0, 4), length, DibRefusal::Height, "height of 0"},
        {"bits past the end", PictureHead(10, 5000, 4), length, DibRefusal::BitsPastEnd, "5000"},
        {"300 colours", PictureHead(46, 300, 4), length, DibRefusal::TooManyColors, "300"},
        {"huge", PictureHead(18, 20000000, 4), UINT32_MAX, DibRefusal::TooLarge, "MB"},
        {"cut off", PictureHead(18, 1000000, 4), length, DibRefusal::CutOff, "cut off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureVerdict verdict = JudgePicture(c.head, c.fileLength);
        EXPECT_EQ(verdict.refusal, c.refusal);
        EXPECT_NE(verdict.reason.find(c.reasonHas), std::string::npos) << verdict.reason;
        EXPECT_EQ(verdict.reason.empty(), c.refusal == DibRefusal::None);
    }
    PictureVerdict topDown = JudgePicture(PictureHead(22, static_cast<uint32_t>(-2), 4), length);
    EXPECT_EQ(topDown.width, 4);
    EXPECT_EQ(topDown.height, 2);
}

}  // namespace
