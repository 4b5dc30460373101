// The real cdcheck.exe on CDs made in a temporary folder: one small CD per
// finding, the sample CD, the exit codes and the JSON read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CdcheckRun.h"
#include "common/BmpFile.h"
#include "common/HostPath.h"
#include "common/TempFolder.h"
#include "imaging/PictureButton.h"
#include "screens/Placements.h"

namespace {

const std::string kAlphaTail = ",,win95run,winntrun,,ALPHA.EXE";

// A CD with nothing to find: two programs with all their files, both
// screens and every button face at its button's size. A case spoils one
// thing of it.
class FixtureCd {
public:
    FixtureCd()
    {
        m_alpha = {"Alpha", "ALPHA", "ALPHA.EXE", "SETUP.EXE", "ALPHA.TXT", "ALPHA.BMP", "WIN95", "106", "yes",
                   "", "README.TXT", "", "", "win95run", "winntrun", "", "ALPHA.EXE"};
        m_beta = {"Beta", "BETA", "BETA.EXE", "", "BETA.TXT", "BETA.BMP", "DOS", "50", "no",
                  "http://www.example.com/", "", "dosrun", "", "", "", "", "BETA.EXE"};
        Write("COLL\\PROGRAMS\\ALPHA\\ALPHA.EXE", std::string(100, 'a'));
        Write("COLL\\PROGRAMS\\ALPHA\\README.TXT", "readme");
        Write("COLL\\PROGRAMS\\BETA\\BETA.EXE", std::string(50, 'b'));
        Write("COLL\\INSTALL\\ALPHA\\SETUP.EXE", "setup");
        Write("COLL\\DATA\\ALPHA.TXT", "Alpha is a game.\r\nIt has rules.\r\n");
        Write("COLL\\DATA\\BETA.TXT", "Beta is another.\r\n");
        Write("COLL\\DATA\\ALPHA.BMP", SolidBmp24(34, 21, 0x336699));
        Write("COLL\\DATA\\BETA.BMP", SolidBmp24(34, 21, 0x996633));
        Write(kCatalogScreenPicture, SolidBmp24(kScreenPictureWidth, kScreenPictureHeight, 0x000080));
        Write(kProgramScreenPicture, SolidBmp24(kScreenPictureWidth, kScreenPictureHeight, 0x008000));
        for (const ButtonFaceSet& set : kButtonFaceSets)
            for (char face : kButtonFaces)
                Write(ButtonFacePath(set.prefix, face), SolidBmp24(set.button.width, set.button.height, 0x808080));
    }

    const std::string& Root() const { return m_folder.Path(); }
    // The root as one argument; without its trailing backslash, which
    // would escape the closing quote.
    std::string RootArgument() const { return "\"" + m_folder.Path().substr(0, m_folder.Path().size() - 1) + "\""; }
    void Write(const std::string& relative, const std::string& contents) const { m_folder.Write(relative, contents); }
    void Remove(const std::string& relative) const { ::DeleteFileA(m_folder.PathOf(relative).c_str()); }

    // The record lines are joined from these when the catalog is written.
    std::vector<std::string> m_alpha, m_beta;
    std::string m_header = "Test CD,COLL,2";
    std::string m_after;  // lines after the records

    static std::string Line(const std::vector<std::string>& fields)
    {
        std::string line;
        for (size_t i = 0; i < fields.size(); ++i)
            line += (i ? "," : "") + fields[i];
        return line;
    }
    std::string Catalog() const { return m_header + "\r\n" + Line(m_alpha) + "\r\n" + Line(m_beta) + "\r\n" + m_after; }
    void WriteCatalog() const { Write("INSTALL.DAT", Catalog()); }

private:
    TempFolder m_folder;
};

// Field numbers as the catalog counts them, from 1.
enum Field { kName = 1, kProgramFile = 3, kInstallFile = 4, kTarget = 7, kSize = 8, kWebPage = 10, kManual = 11,
             kWin95Field = 14, kWinNtField = 15, kCdRunEntry = 17 };

struct Expected {
    const char* severity;
    const char* kind;
    std::string file;
    int line;
};

struct FindingCase {
    const char* name;
    std::function<void(FixtureCd&)> spoil;  // runs before the catalog is written
    std::vector<Expected> expected;
    const char* messageHas = "";            // in the first expected finding's message
};

std::string BmpWithInfoHeaderSize(uint32_t size)
{
    std::string bmp = SolidBmp24(kScreenPictureWidth, kScreenPictureHeight, 0);
    for (int i = 0; i < 4; ++i)
        bmp[14 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return bmp;
}

const char* const kCatalog = "INSTALL.DAT";

std::vector<FindingCase> FindingCases()
{
    const std::string exitFace = ButtonFacePath(kExitFaces, 'U');
    return {
        {"NoFinding", [](FixtureCd&) {}, {}},
        {"NoCatalog", [](FixtureCd& cd) { cd.m_header = ""; cd.Remove("INSTALL.DAT"); },
         {{"error", "no-catalog", kCatalog, 0}}, "FATAL ERROR: Data File not found"},
        {"EmptyCatalog", [](FixtureCd& cd) { cd.m_header = "\x1A"; },
         {{"error", "no-header", kCatalog, 0}}, "Unexpected EOF reading data Header"},
        {"ShortCatalog", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,3"; },
         {{"error", "short-catalog", kCatalog, 3}}, "Unexpected EOF reading data file: the count is 3, the catalog has 2 records"},
        {"CountNotANumber", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,two"; },
         {{"error", "bad-count", kCatalog, 1}, {"warning", "unread-lines", kCatalog, 2}}},
        {"NegativeCount", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,-2"; },
         {{"error", "negative-count", kCatalog, 1}, {"warning", "unread-lines", kCatalog, 2}}},
        {"FewFields", [](FixtureCd& cd) { cd.m_beta.resize(12); },
         {{"error", "few-fields", kCatalog, 3}, {"warning", "short-cd-run-entry", kCatalog, 3}}, "12 fields"},
        {"DuplicateName", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "ALPHA"; },
         {{"error", "duplicate-name", kCatalog, 3}}, "line 2"},
        {"MissingProgram", [](FixtureCd& cd) { cd.m_alpha[kProgramFile - 1] = "ALPHA2.EXE -fast"; },
         {{"error", "missing-program", kCatalog, 2}}, "COLL\\PROGRAMS\\ALPHA\\ALPHA2.EXE"},
        {"MissingInstall", [](FixtureCd& cd) { cd.m_alpha[kInstallFile - 1] = "INSTALL.EXE"; },
         {{"error", "missing-install", kCatalog, 2}}, "COLL\\INSTALL\\ALPHA\\INSTALL.EXE"},
        {"MissingManual", [](FixtureCd& cd) { cd.m_alpha[kManual - 1] = "MANUAL.HLP"; },
         {{"error", "missing-manual", kCatalog, 2}}, "COLL\\PROGRAMS\\ALPHA\\MANUAL.HLP"},
        {"MissingDescription", [](FixtureCd& cd) { cd.Remove("COLL\\DATA\\BETA.TXT"); },
         {{"error", "missing-description", kCatalog, 3}}, "COLL\\DATA\\BETA.TXT"},
        {"MissingScreenshot", [](FixtureCd& cd) { cd.Remove("COLL\\DATA\\ALPHA.BMP"); },
         {{"error", "missing-screenshot", kCatalog, 2}}, "COLL\\DATA\\ALPHA.BMP"},
        {"MissingScreen", [](FixtureCd& cd) { cd.Remove(kProgramScreenPicture); },
         {{"error", "missing-picture", kProgramScreenPicture, 0}}},
        {"MissingFace", [exitFace](FixtureCd& cd) { cd.Remove(exitFace); },
         {{"error", "missing-picture", exitFace, 0}}},
        {"ScreenWithV4Header", [](FixtureCd& cd) { cd.Write(kCatalogScreenPicture, BmpWithInfoHeaderSize(108)); },
         {{"error", "refused-picture", kCatalogScreenPicture, 0}}, "BMP3:"},
        {"ScreenshotCutShort", [](FixtureCd& cd) { cd.Write("COLL\\DATA\\BETA.BMP", "BM\x10\x00"); },
         {{"error", "refused-picture", "COLL\\DATA\\BETA.BMP", 0}}, "fewer than the 54 bytes"},
        {"LinesAfterTheCount", [](FixtureCd& cd) { cd.m_after = "Gamma,GAMMA\r\n\r\n"; },
         {{"warning", "unread-lines", kCatalog, 4}}, "2 lines"},
        {"LongLine", [](FixtureCd& cd) { cd.m_beta[kWebPage - 1] = "http://www.example.com/" + std::string(220, 'w'); },
         {{"warning", "long-line", kCatalog, 3}}},
        {"ByteOrderMark", [](FixtureCd& cd) { cd.m_header = "\xEF\xBB\xBF" + cd.m_header; },
         {{"warning", "byte-order-mark", kCatalog, 1}}},
        {"Utf8Name", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "Caf\xC3\xA9"; },
         {{"warning", "utf8-text", kCatalog, 3}}},
        {"AnsiNameIsFine", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "Caf\xE9"; }, {}},
        {"OsKeywordInAnotherField",
         [](FixtureCd& cd) { cd.m_alpha[kWin95Field - 1] = "winntrun"; cd.m_alpha[kWinNtField - 1] = ""; },
         {{"warning", "misplaced-os-keyword", kCatalog, 2}}, "field 14"},
        {"KnownLanguage", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,2,fr"; }, {}},
        {"UnknownLanguage", [](FixtureCd& cd) { cd.m_header = "Test CD,COLL,2,DE"; },
         {{"warning", "unknown-language", kCatalog, 1}}, "\"DE\""},
        {"UnknownTargetSystem", [](FixtureCd& cd) { cd.m_alpha[kTarget - 1] = "WIN98"; },
         {{"warning", "unknown-target-system", kCatalog, 2}}},
        {"SizeOffByMoreThanOnePercent", [](FixtureCd& cd) { cd.m_alpha[kSize - 1] = "104"; },
         {{"warning", "size-mismatch", kCatalog, 2}}, "106 bytes"},
        {"SizeOffByOnePercent", [](FixtureCd& cd) { cd.m_alpha[kSize - 1] = "105"; }, {}},
        {"FaceOfAnotherSize", [exitFace](FixtureCd& cd) { cd.Write(exitFace, SolidBmp24(70, 80, 0)); },
         {{"warning", "face-size", exitFace, 0}}, "70 x 80"},
        {"SmallScreen", [](FixtureCd& cd) { cd.Write(kProgramScreenPicture, SolidBmp24(640, 400, 0)); },
         {{"warning", "small-screen", kProgramScreenPicture, 0}}},
        {"WideDescriptionLine",
         [](FixtureCd& cd) { cd.Write("COLL\\DATA\\BETA.TXT", "Short.\r\n" + std::string(90, 'W') + "\r\nShort.\r\n"); },
         {{"warning", "wide-description-line", "COLL\\DATA\\BETA.TXT", 2}}},
        {"ShortCdRunEntry", [](FixtureCd& cd) { cd.m_beta[kCdRunEntry - 1] = "B.EX"; },
         {{"warning", "short-cd-run-entry", kCatalog, 3}}},
        {"ProgramFileWithABlank", [](FixtureCd& cd) { cd.m_alpha[kProgramFile - 1] = "ALPHA GAME.EXE"; },
         {{"warning", "blank-in-program-file", kCatalog, 2}}, "\"ALPHA\" with the arguments \"GAME.EXE\""},
    };
}

class CdcheckFinds : public testing::TestWithParam<FindingCase> {};

TEST_P(CdcheckFinds, TheFindingOfItsFixture)
{
    const FindingCase& c = GetParam();
    FixtureCd cd;
    c.spoil(cd);
    if (!cd.m_header.empty())
        cd.WriteCatalog();

    CdcheckRun run = RunCdcheck("--json " + cd.RootArgument());
    ASSERT_TRUE(run.started);
    std::vector<ReadFinding> findings;
    ASSERT_TRUE(ReadFindings(run.output, findings)) << run.output;

    std::vector<std::string> got, want;
    for (const ReadFinding& f : findings)
        got.push_back(f.severity + " " + f.kind + " " + f.file + ":" + std::to_string(f.line));
    bool anyError = false;
    for (const Expected& e : c.expected) {
        want.push_back(std::string(e.severity) + " " + e.kind + " " + e.file + ":" + std::to_string(e.line));
        anyError = anyError || std::string(e.severity) == "error";
    }
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << run.output;
    EXPECT_EQ(run.exitCode, anyError ? 1u : 0u);
    if (*c.messageHas && !findings.empty()) {
        EXPECT_NE(findings.front().message.find(c.messageHas), std::string::npos) << findings.front().message;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CdcheckFinds, testing::ValuesIn(FindingCases()),
                         [](const testing::TestParamInfo<FindingCase>& info) { return info.param.name; });

TEST(CdcheckSampleCd, HasNoFinding)
{
    const std::string sample = PathFromEnvironment("SAMPLE_CD");
    ASSERT_FALSE(sample.empty());
    CdcheckRun text = RunCdcheck("\"" + sample + "\"");
    EXPECT_EQ(text.exitCode, 0u);
    EXPECT_EQ(text.output, "");
    CdcheckRun json = RunCdcheck("--json \"" + sample + "\"");
    std::vector<ReadFinding> findings;
    ASSERT_TRUE(ReadFindings(json.output, findings)) << json.output;
    EXPECT_TRUE(findings.empty()) << json.output;
}

struct ExitCase {
    const char* name;
    std::function<void(FixtureCd&)> spoil;
    std::string arguments;  // "ROOT" stands for the fixture's root
    DWORD exitCode;
};

class CdcheckExits : public testing::TestWithParam<ExitCase> {};

TEST_P(CdcheckExits, WithItsCode)
{
    const ExitCase& c = GetParam();
    FixtureCd cd;
    c.spoil(cd);
    cd.WriteCatalog();
    std::string arguments = c.arguments;
    size_t root = arguments.find("ROOT");
    if (root != std::string::npos)
        arguments.replace(root, 4, cd.RootArgument());
    CdcheckRun run = RunCdcheck(arguments, cd.Root());
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CdcheckExits,
    testing::Values(
        ExitCase{"NothingFound", [](FixtureCd&) {}, "ROOT", 0},
        ExitCase{"TheCurrentFolderByDefault", [](FixtureCd&) {}, "", 0},
        ExitCase{"OnlyWarnings", [](FixtureCd& cd) { cd.m_alpha[kTarget - 1] = "OS2"; }, "ROOT", 0},
        ExitCase{"AnError", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "alpha"; }, "ROOT", 1},
        ExitCase{"AnErrorInTheCurrentFolder", [](FixtureCd& cd) { cd.m_beta[kName - 1] = "alpha"; }, "--quiet", 1},
        ExitCase{"Help", [](FixtureCd&) {}, "--help", 0},
        ExitCase{"UnknownOption", [](FixtureCd&) {}, "--fix ROOT", 2},
        ExitCase{"NoSuchFolder", [](FixtureCd&) {}, "Q:\\no\\such\\cd", 2},
        ExitCase{"AFileForARoot", [](FixtureCd&) {}, "INSTALL.DAT", 2},
        ExitCase{"TwoRoots", [](FixtureCd&) {}, "ROOT SECOND", 2}),
    [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// Names that need escaping come back whole through the JSON.
TEST(CdcheckJson, ReadsBackWhatItReports)
{
    FixtureCd cd;
    const std::string name = "Say \"Hi\" \\ \tCaf\xE9 \x80";  // 0xE9 and 0x80 in the ANSI code page
    cd.m_alpha[kName - 1] = name;
    cd.m_beta[kName - 1] = name;
    cd.m_beta[kTarget - 1] = "WIN98";
    cd.WriteCatalog();

    CdcheckRun run = RunCdcheck("--json " + cd.RootArgument());
    JsonValue top;
    ASSERT_TRUE(JsonReader::Parse(run.output, top)) << run.output;
    EXPECT_EQ(top["errors"].number, 1);
    EXPECT_EQ(top["warnings"].number, 1);
    std::vector<ReadFinding> findings;
    ASSERT_TRUE(ReadFindings(run.output, findings));
    ASSERT_EQ(findings.size(), 2u);
    const std::string utf8Name = "Say \"Hi\" \\ \tCaf\xC3\xA9 \xE2\x82\xAC";
    for (const ReadFinding& f : findings)
        EXPECT_NE(f.message.find(utf8Name), std::string::npos) << f.message;

    // --quiet keeps the error; the text output has one line per finding.
    std::vector<ReadFinding> errors;
    ASSERT_TRUE(ReadFindings(RunCdcheck("--quiet --json " + cd.RootArgument()).output, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind, "duplicate-name");
    CdcheckRun text = RunCdcheck(cd.RootArgument());
    EXPECT_EQ(std::count(text.output.begin(), text.output.end(), '\n'), 2) << text.output;
    EXPECT_NE(text.output.find("INSTALL.DAT:3: error: "), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("[unknown-target-system]"), std::string::npos) << text.output;
}

}  // namespace
