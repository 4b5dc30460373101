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
#include "cdcheck/RootFiles.h"
#include "cdcheck/Sizes.h"
#include "cdcheck/TextEncoding.h"

namespace {

TEST(CdcheckJsonString, EscapesWhatJsonCannotHoldAsItIs)
{
    // In 1252 the bytes 0x80 to 0x9F do not equal their Unicode numbers, so 0x80 becomes 20AC and
    // 0x9F becomes 0178. The five bytes with no character there (81, 8D, 8F, 90, 9D) keep their
    // own number, as do A0 to FF. The NUL row gives its length of 9, since a plain literal would
    // end at the NUL.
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
    // A failure prints the expected JSON, as the raw text may hold a NUL or control bytes.
    for (const auto& c : cases)
        EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

// Warnings alone leave the exit code at 0; a single error makes it 1, whatever stands beside it.
TEST(CdcheckFindings, ExitCodeAndQuietFollowTheErrors)
{
    const Finding warning{Severity::Warning, "long-line", "INSTALL.DAT", 3, "long"};
    const Finding error{Severity::Error, "missing-program", "INSTALL.DAT", 2, "gone"};
    EXPECT_EQ(ExitCodeFor({}), 0);
    EXPECT_EQ(ExitCodeFor({warning}), 0);
    EXPECT_EQ(ExitCodeFor({warning, error}), 1);
    // Of warning, error, warning, just the error is left.
    EXPECT_EQ(ErrorsOnly({warning, error, warning}).size(), 1u);
    EXPECT_EQ(FindingLine(error), "INSTALL.DAT:2: error: gone [missing-program]");
    EXPECT_EQ(FindingLine({Severity::Warning, "small-screen", "images\\screen1.bmp", 0, "small"}),
              "images\\screen1.bmp: warning: small [small-screen]");
}

// The answer is yes only if the text has at least one multi-byte sequence and every byte above
// 0x7F belongs to a valid one. Plain ASCII is therefore a no: it reads the same either way and
// gives no sign of UTF-8.
TEST(CdcheckUtf8, TellsUtf8FromTheAnsiCodePage)
{
    const struct {
        const char* text;
        bool utf8;
        // Byte offset where the first multi-byte sequence starts: "Caf" takes bytes 0 to 2, so the
        // accented letter is at 3. It has a meaning only in rows where utf8 is true.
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
        // 99 matches no expected offset, so a call that says yes without setting the offset fails
        // the comparison below.
        size_t at = 99;
        EXPECT_EQ(LooksLikeUtf8(c.text, at), c.utf8) << c.text;
        if (c.utf8) {
            EXPECT_EQ(at, c.firstAt) << c.text;
        }
    }
    EXPECT_TRUE(StartsWithByteOrderMark("\xEF\xBB\xBFTitle,CD,1"));
    // Two of the mark's three bytes are not enough, and a text shorter than the mark must be
    // handled.
    EXPECT_FALSE(StartsWithByteOrderMark("\xEF\xBB"));
}

// Blanks and one sign may come before the digits, but nothing may follow them, not even a blank.
// The test is of form, not of range: 99999999999 does not fit in 32 bits and still counts as a
// number.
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

// The count is the commas plus one, stopping at 17: 15 commas give 16 fields, 16 give 17, and 30
// still give 17. So 17 can mean "17 or more". An empty line has one field.
TEST(CdcheckFields, CountsAsNextFieldCuts)
{
    // The last row passes its length of 9 to keep the NUL inside the string. The NUL ends the line
    // for the count, so "a,b" gives 2 and the commas behind it are not seen.
    const struct {
        std::string line;
        int fields;
    } cases[] = {
        {"\n", 1},
        {"a\n", 1},
        {"a,\n", 2},
        {"a,b,c", 3},
        {std::string(15, ',') + "\n", 16},
        {std::string(16, ',') + "\n", 17},
        {std::string(30, ',') + "\n", 17},
        {std::string("a,b\0,c,d\n", 9), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountFields(c.line), c.fields) << c.line;
}

// Two names that differ only in ASCII case are the same program. The comparison is handed to
// CheckCatalogText as a function, which lets this test supply a portable one.
TEST(CdcheckCatalogText, ComparesNamesAsTheRegisterDoes)
{
    EXPECT_EQ(CompareIgnoringAsciiCase("Chess", "cHESS"), 0);
    // A name that is the beginning of another sorts before it.
    EXPECT_LT(CompareIgnoringAsciiCase("Chess", "Chess2"), 0);
    EXPECT_GT(CompareIgnoringAsciiCase("b", "A"), 0);
    const CatalogCheck check = CheckCatalogText(
        "T,CD,3\r\nchess,,,,,,DOS,,,,,,,,,,\r\nOther,,,,,,DOS,,,,,,,,,,\r\nCHESS,,,,,,DOS,,,,,,,,,,\r\n",
        CompareIgnoringAsciiCase);
    ASSERT_EQ(check.findings.size(), 1u);
    EXPECT_EQ(check.findings[0].kind, "duplicate-name");
    EXPECT_EQ(check.findings[0].line, 4);
}

// The register VORNE.INI holds each copy under the title as a section and
// the name as a key; the ones it cannot hold are errors, and warnings in a
// record the count leaves out.
TEST(CdcheckCatalogText, FindsTheNamesAndTitlesTheRegisterCannotHold)
{
    // Starts with the comma that ends the name, so whatever a case puts before it is the name, and
    // nothing before it is an empty name.
    const std::string rest = ",,,,,,DOS,,,,,,,,,,\r\n";
    const struct {
        std::string catalog;
        std::vector<std::string> found;  // severity, kind and line of each finding
        const char* messageHas;          // in each message about the register
    } cases[] = {
        {"T,CD,1\r\nChess" + rest, {}, ""},
        {"Best=CD;[1,CD,2\r\na;b [2]" + rest + "]Chess" + rest, {}, ""},
        {"T,CD,1\r\nBest=Game" + rest, {"error unstorable-name 2"}, "it holds \"=\""},
        {"T,CD,1\r\n ;Chess" + rest, {"error unstorable-name 2"}, "a comment"},
        {"T,CD,1\r\n[Chess" + rest, {"error unstorable-name 2"}, "starts with \"[\""},
        {"T,CD,1\r\nChess\rTutor" + rest, {"error unstorable-name 2"}, "a line break"},
        {"T,CD,2\r\n" + rest + "  " + rest, {"error unstorable-name 2", "error unstorable-name 3"}, "empty"},
        {"Shareware ]98,CD,1\r\nChess" + rest, {"error unstorable-title 1"}, "it holds \"]\""},
        {"Shareware 98 ,CD,1\r\nChess" + rest, {"error unstorable-title 1"}, "ends with a blank"},
        {",CD,1\r\nChess" + rest, {"error unstorable-title 1"}, "every program"},
        {"T,CD,1\r\nChess" + rest + "Best=Game" + rest, {"error left-out-record 3", "warning unstorable-name 3"},
         "Copy would refuse the program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.catalog);
        const CatalogCheck check = CheckCatalogText(c.catalog, CompareIgnoringAsciiCase);
        // Each finding is flattened to one string, such as "error unstorable-name 2", so that a
        // single comparison checks severity, kind, line, number and order together.
        std::vector<std::string> found;
        for (const Finding& f : check.findings) {
            found.push_back(std::string(f.severity == Severity::Error ? "error " : "warning ") + f.kind + " " +
                            std::to_string(f.line));
            // rfind with position 0 can match only at the start, so this is a prefix test. Other
            // kinds, such as left-out-record, do not speak of the register and skip the message
            // checks.
            if (f.kind.rfind("unstorable-", 0) == 0) {
                EXPECT_NE(f.message.find("the register VORNE.INI keeps each copy under the CD's title and the "
                                         "program's name"),
                          std::string::npos)
                    << f.message;
                EXPECT_NE(f.message.find(c.messageHas), std::string::npos) << f.message;
            }
        }
        EXPECT_EQ(found, c.found);
    }
}

// An unknown option, an empty argument or a second root makes the command line unusable, which
// shows as a non-empty problem. Without a root the current folder "." is used, and options may
// stand before or after it.
TEST(CdcheckOptions, ReadsTheCommandLine)
{
    // A quote inside an argument ends the path, and what follows is read as further arguments:
    // C:\My CD" --json gives the root C:\My CD and turns json on. If the rest is another path, as
    // in the last row, there are two roots and the line is refused.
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
        // "D:\" and "C:\My CD\" as the run-time hands them on: the
        // backslash escaped the closing quote.
        {{"D:\""}, false, false, false, "D:", true},
        {{"C:\\My CD\" --json"}, true, false, false, "C:\\My CD", true},
        {{"--quiet", "C:\\My CD\""}, false, true, false, "C:\\My CD", true},
        {{"C:\\My CD\" E:\\"}, false, false, false, "C:\\My CD", false},
    };
    for (const auto& c : cases) {
        Options options = ParseOptions(c.arguments);
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments[0]);
        EXPECT_EQ(options.problem.empty(), c.usable);
        // After a problem the other members are not checked, so the values in those rows of the
        // table carry no promise.
        if (!c.usable)
            continue;
        EXPECT_EQ(options.json, c.json);
        EXPECT_EQ(options.quiet, c.quiet);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.root, c.root);
    }
}

// --write-sizes takes the next argument as its file name, so NEW.DAT does not become the root and
// "cd" still can. As the last argument it has no name to take, and that is a problem.
TEST(CdcheckOptions, ReadsTheSizeOptions)
{
    Options sizes = ParseOptions({"--sizes", "cd"});
    EXPECT_TRUE(sizes.sizes);
    EXPECT_EQ(sizes.writeSizes, "");
    Options write = ParseOptions({"--write-sizes", "NEW.DAT", "cd"});
    EXPECT_TRUE(write.problem.empty());
    EXPECT_EQ(write.writeSizes, "NEW.DAT");
    EXPECT_EQ(write.root, "cd");
    EXPECT_FALSE(ParseOptions({"cd", "--write-sizes"}).problem.empty());
    // A size option is refused together with --json or --quiet in the pairs tried here.
    EXPECT_FALSE(ParseOptions({"--sizes", "--json"}).problem.empty());
    EXPECT_FALSE(ParseOptions({"--write-sizes", "NEW.DAT", "--quiet"}).problem.empty());
}

// Each part of the path is compared without regard to case, up to its first dot and without blanks
// before that dot. NUL.TAR.GZ is thus a device, while MY.NUL is not. COM and LPT need exactly one
// digit from 1 to 9. The name comes back in the spelling of the path, and empty if there is none.
TEST(CdcheckDeviceNames, AreFoundInEveryPartOfAPath)
{
    const struct {
        const char* path;
        const char* device;
    } cases[] = {
        {"NUL", "NUL"}, {"nul.txt", "nul"}, {"Con.BMP", "Con"}, {"PRN", "PRN"}, {"aux.", "aux"},
        {"COM1", "COM1"}, {"com9.exe", "com9"}, {"LPT1.TXT", "LPT1"}, {"lpt9", "lpt9"},
        {"DATA\\NUL.TXT", "NUL"}, {"CON\\GAME.EXE", "CON"}, {"DOCS/aux.txt", "aux"},
        {"NUL .TXT", "NUL"}, {"NUL.TAR.GZ", "NUL"},
        {"COM0", ""}, {"COM10", ""}, {"LPT", ""}, {"CONFIG.SYS", ""}, {"NULL.TXT", ""}, {"AUXFILE", ""},
        {"MY.NUL", ""}, {"", ""}, {"GAME.EXE", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceNameIn(c.path), c.device) << c.path;
}

TEST(CdcheckAutorun, FindsTheOpenLineAsWindowsReadsIt)
{
    const struct {
        const char* text;
        AutorunCheck::Verdict verdict;
        // Counted from 1 with comments and blank lines included, which is why the third case gives
        // 4. It is 0 when no open line was found.
        int line;
    } cases[] = {
        {"[autorun]\r\nopen=install.exe\r\n", AutorunCheck::OpensStartProgram, 2},
        {"[AUTORUN]\r\nOPEN=INSTALL.EXE\r\n", AutorunCheck::OpensStartProgram, 2},
        {" [ autorun ] \r\n; comment\r\n\r\n open = install \r\n", AutorunCheck::OpensStartProgram, 4},
        {"[autorun]\r\nopen=\".\\install.exe\" /cd\r\n", AutorunCheck::OpensStartProgram, 2},
        {"[autorun]\nicon=install.exe,0\nopen=\\install.exe\n", AutorunCheck::OpensStartProgram, 3},
        {"[other]\r\nopen=setup.exe\r\n[autorun]\r\nopen=install.exe\r\n", AutorunCheck::OpensStartProgram, 4},
        {"[autorun]\r\nopen=setup.exe\r\n", AutorunCheck::OpensOther, 2},
        {"[autorun]\r\nopen=install.exe.bak\r\n", AutorunCheck::OpensOther, 2},
        {"[autorun]\r\nopen=setup.exe\r\nopen=install.exe\r\n", AutorunCheck::OpensOther, 2},
        {"[autorun]\r\n;open=install.exe\r\n", AutorunCheck::NoOpen, 0},
        {"[autorun]\r\nicon=a.ico\r\n[more]\r\nopen=install.exe\r\n", AutorunCheck::NoOpen, 0},
        {"open=install.exe\r\n", AutorunCheck::NoSection, 0},
        {"[autorun2]\r\nopen=install.exe\r\n", AutorunCheck::NoSection, 0},
        {"", AutorunCheck::NoSection, 0},
    };
    for (const auto& c : cases) {
        const AutorunCheck check = CheckAutorun(c.text);
        EXPECT_EQ(check.verdict, c.verdict) << c.text;
        EXPECT_EQ(check.line, c.line) << c.text;
    }
}

// All eight combinations of the three files are listed. A page is enough for Shown whatever else
// is there. Without one, a help file takes precedence over the text, and the text only changes the
// verdict from WinHelpOnly to WinHelpElseText.
TEST(CdcheckHelp, FollowsWhatHelpContentsOpens)
{
    const struct {
        bool helpFile, page, text;
        HelpVerdict verdict;
    } cases[] = {
        {false, false, false, HelpVerdict::Missing},
        {false, false, true, HelpVerdict::Shown},
        {false, true, false, HelpVerdict::Shown},
        {false, true, true, HelpVerdict::Shown},
        {true, false, false, HelpVerdict::WinHelpOnly},
        {true, false, true, HelpVerdict::WinHelpElseText},
        {true, true, false, HelpVerdict::Shown},
        {true, true, true, HelpVerdict::Shown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "help file " << c.helpFile << ", page " << c.page << ", text " << c.text);
        EXPECT_EQ(JudgeHelpFiles(c.helpFile, c.page, c.text), c.verdict);
    }
}

// The size is field 8, after the seventh comma. The whole field is replaced, so " 10 bytes"
// becomes "7", but the line end, a byte-order mark and blank lines stay as they were.
TEST(CdcheckSizes, PutsTheRealSizesInAndKeepsEveryOtherByte)
{
    const auto measured = [](int line, uint64_t real) {
        ProgramSize size;
        size.line = line;
        size.measured = true;
        size.realBytes = real;
        return size;
    };
    // Only the line is set; the case using it expects the catalog back unchanged.
    ProgramSize unmeasured;
    unmeasured.line = 2;
    const struct {
        const char* name;
        std::string bytes;
        std::vector<ProgramSize> sizes;
        std::string written;
        // Counts records whose bytes really changed; writing 25 over 25 gives 0.
        size_t changed;
    } cases[] = {
        {"CR LF", "T,C,1\r\nA,B,,,,,,10,yes\r\n", {measured(2, 25)}, "T,C,1\r\nA,B,,,,,,25,yes\r\n", 1},
        {"the same size", "T,C,1\r\nA,B,,,,,,25,yes\r\n", {measured(2, 25)}, "T,C,1\r\nA,B,,,,,,25,yes\r\n", 0},
        {"text around the number", "T,C,1\r\nA,B,,,,,, 10 bytes,yes\r\n", {measured(2, 7)},
         "T,C,1\r\nA,B,,,,,,7,yes\r\n", 1},
        {"the last field, CR LF", "T,C,1\r\nA,B,,,,,,10\r\n", {measured(2, 9)}, "T,C,1\r\nA,B,,,,,,9\r\n", 1},
        {"the last field, LF", "T,C,1\nA,B,,,,,,10\n", {measured(2, 9)}, "T,C,1\nA,B,,,,,,9\n", 1},
        {"the last field, no line end", "T,C,1\nA,B,,,,,,10", {measured(2, 9)}, "T,C,1\nA,B,,,,,,9", 1},
        {"a lone CR stays", "T,C,2\nA,\r,,,,,,1,x\r\nB,,,,,,,2\r", {measured(2, 3), measured(3, 4)},
         "T,C,2\nA,\r,,,,,,3,x\r\nB,,,,,,,4\r", 2},
        {"not measured", "T,C,1\r\nA,B,,,,,,10\r\n", {unmeasured}, "T,C,1\r\nA,B,,,,,,10\r\n", 0},
        {"too few fields", "T,C,1\r\nA,B,,,\r\n", {measured(2, 9)}, "T,C,1\r\nA,B,,,\r\n", 0},
        {"a NUL before field 8", std::string("T,C,1\r\nA\0,,,,,,,10\r\n", 20), {measured(2, 9)},
         std::string("T,C,1\r\nA\0,,,,,,,10\r\n", 20), 0},
        {"Ctrl+Z before field 8", "T,C,1\r\nA\x1A,,,,,,,10\r\n", {measured(2, 9)}, "T,C,1\r\nA\x1A,,,,,,,10\r\n", 0},
        {"byte-order mark and blank lines", "\xEF\xBB\xBFT,C,1\r\n\r\nA,,,,,,,1\r\n\r\n", {measured(3, 2)},
         "\xEF\xBB\xBFT,C,1\r\n\r\nA,,,,,,,2\r\n\r\n", 1},
    };
    for (const auto& c : cases) {
        // Must be overwritten even when nothing changes, as 99 is no expected count.
        size_t changed = 99;
        EXPECT_EQ(CatalogWithSizes(c.bytes, c.sizes, changed), c.written) << c.name;
        EXPECT_EQ(changed, c.changed) << c.name;
    }
}

// A 40-byte-header 24-bit picture's first bytes, spoiled at one offset.
std::string PictureHead(size_t offset = 0, uint32_t value = 0, int bytes = 0)
{
    // Zero-filled, so fields not set below are 0, among them the compression at offset 30 and the
    // colour count at 46.
    std::string head(kBmpHeadersBytes, '\0');
    // Writes the lowest byte first, as BMP files store numbers: 24 in two bytes becomes 18 00 in
    // hex.
    auto put = [&head](size_t at, uint32_t v, int count) {
        for (int i = 0; i < count; ++i)
            head[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(0, kBmpSignature, 2);
    // The pixels start directly after the headers, with no colour table between.
    put(10, kBmpHeadersBytes, 4);
    put(14, kBmpInfoHeaderBytes, 4);
    put(18, 4, 4);   // width
    put(22, 2, 4);   // height
    put(26, 1, 2);   // planes
    put(28, 24, 2);  // bits
    // Comes last so that the spoiled value overwrites the good one. With bytes left at 0 the
    // picture stays valid.
    if (bytes)
        put(offset, value, bytes);
    return head;
}

TEST(CdcheckPictureVerdict, SaysWhyThePictureIsRefused)
{
    // A row is 4 pixels of 3 bytes, 12 bytes and already a multiple of 4, so it needs no padding;
    // two rows make 24. The file is exactly long enough.
    const uint32_t length = kBmpHeadersBytes + 24;
    // Most rows spoil one field, so just one reason can apply. "huge" needs 20000000 * 3 * 2 =
    // 120000000 bytes and claims the longest possible file, so that its size is the reason and not
    // a missing end. "cut off" needs 6000000 bytes, which passes the size limit but not the file
    // length.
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
        {"2 bits", PictureHead(28, 2, 2), length, DibRefusal::BitCount,
         "2 bits a pixel; only 1, 4, 8, 16, 24 and 32 are drawn: save it again"},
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
        // A reason is given exactly when the picture is refused. The search above cannot show this
        // for "drawn", since an empty text is found in any string.
        EXPECT_EQ(verdict.reason.empty(), c.refusal == DibRefusal::None);
    }
    // A negative height marks a picture stored from the top row down. It is accepted, and the
    // verdict reports the height without its sign: -2 becomes 2.
    PictureVerdict topDown = JudgePicture(PictureHead(22, static_cast<uint32_t>(-2), 4), length);
    EXPECT_EQ(topDown.width, 4);
    EXPECT_EQ(topDown.height, 2);
}

}  // namespace
