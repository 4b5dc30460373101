#include <gtest/gtest.h>

#include <functional>

#include "catalog/CatalogFile.h"
#include "common/TempFolder.h"

namespace {

// A record line from its 17 fields.
std::string Line(const std::string& fields) { return fields + "\r\n"; }

const std::string kRecord = "Chess,CHESS,CHESS.EXE,SETUP.EXE,CHESS.TXT,CHESS.BMP,WIN95,150,yes,"
                            "http://example.org/chess,CHESS.TXT,dosrun,win3xrun,win95run,winntrun,otherrun,CHESS.EXE";

struct CatalogCase {
    const char* name;
    std::string file;
    CatalogError error;
    int32_t count;  // ProgramCount after the read
    std::function<void(const Catalog&)> check;
};

void NoCheck(const Catalog&) {}

std::vector<CatalogCase> Cases()
{
    return {
        {"HeaderAndTwoRecords", Line("Shareware 98,CD1,2") + Line(kRecord) + Line("Go,GO,GO.EXE,,,,DOS,0,no,,,,,,,,"),
         CatalogError::None, 2,
         [](const Catalog& c) {
             EXPECT_EQ(c.Header.CatalogTitle, "Shareware 98");
             EXPECT_EQ(c.Header.CollectionFolder, "CD1");
             const ProgramRecord& r = c.Programs[0];
             EXPECT_EQ(r.Name, "Chess");
             EXPECT_EQ(r.Folder, "CHESS");
             EXPECT_EQ(r.ProgramFile, "CHESS.EXE");
             EXPECT_EQ(r.InstallFile, "SETUP.EXE");
             EXPECT_EQ(r.DescriptionFile, "CHESS.TXT");
             EXPECT_EQ(r.ScreenshotFile, "CHESS.BMP");
             EXPECT_EQ(r.TargetSystem, "WIN95");
             EXPECT_EQ(r.SizeBytes, 150);
             EXPECT_EQ(r.CopyAllowed, 1);
             EXPECT_EQ(r.WebPage, "http://example.org/chess");
             EXPECT_EQ(r.ManualFile, "CHESS.TXT");
             EXPECT_EQ(r.OsSupport, 31u);
             EXPECT_EQ(r.CdRunEntry, "CHESS.EXE");  // the carriage return is gone
             EXPECT_EQ(r.InstalledFolder, "");
             EXPECT_EQ(c.Programs[1].Name, "Go");
             EXPECT_EQ(c.Programs[1].OsSupport, 0u);
         }},
        {"CountZeroIsAnEmptyCatalog", Line("Empty,CD1,0"), CatalogError::None, 0, NoCheck},
        {"CountWithoutDigitsIsZero", Line("Empty,CD1,none") + Line(kRecord), CatalogError::None, 0, NoCheck},
        {"NegativeCountIsEmpty", Line("Odd,CD1,-5") + Line(kRecord), CatalogError::None, 0, NoCheck},
        {"CountLargerThanTheFile", Line("T,CD1,3") + Line(kRecord), CatalogError::ShortFile, 3, NoCheck},
        {"HugeCountEndsAtTheFileEnd", Line("T,CD1,2000000000") + Line(kRecord), CatalogError::ShortFile,
         2000000000, NoCheck},
        {"CountSmallerLeavesLinesUnread", Line("T,CD1,1") + Line(kRecord) + Line("Zed,Z,Z.EXE,,,,,,,,,,,,,,"),
         CatalogError::None, 1, [](const Catalog& c) { EXPECT_EQ(c.Programs[0].Name, "Chess"); }},
        {"EmptyFileHasNoHeader", "", CatalogError::NoHeader, 0, NoCheck},
        {"HeaderFieldsAfterTheFourthAreIgnored", Line("T,CD1,1,more,fields") + Line(kRecord), CatalogError::None, 1,
         [](const Catalog& c) {
             EXPECT_EQ(c.Header.CollectionFolder, "CD1");
             EXPECT_EQ(c.Header.LanguageField, "more");
             EXPECT_EQ(c.Header.Language, CatalogLanguage::None);
         }},
        {"YesInAnyCase", Line("T,CD1,2") + Line("A,A,,,,,,,YeS,,,,,,,,") + Line("B,B,,,,,,,y,,,,,,,,"),
         CatalogError::None, 2,
         [](const Catalog& c) {
             EXPECT_EQ(c.Programs[0].CopyAllowed, 1);
             EXPECT_EQ(c.Programs[1].CopyAllowed, 0);
         }},
        {"KeywordsCountOnlyInTheirOwnField",
         Line("T,CD1,3") + Line("A,A,,,,,,,,,,,,WIN95RUN,,,") + Line("B,B,,,,,,,,,,,,,win95run,,") +
             Line("C,C,,,,,,,,,,dosrun,win3xrun,win95run,,otherrun,"),
         CatalogError::None, 3,
         [](const Catalog& c) {
             EXPECT_EQ(c.Programs[0].OsSupport, 4u);
             EXPECT_EQ(c.Programs[1].OsSupport, 0u);
             EXPECT_EQ(c.Programs[2].OsSupport, 1u | 2u | 4u | 16u);
         }},
        {"SizeStopsAtTheFirstNonDigit", Line("T,CD1,3") + Line("A,A,,,,,,150 bytes,,,,,,,,,") +
                                            Line("B,B,,,,,,,,,,,,,,,") + Line("C,C,,,,,,  -42x,,,,,,,,,"),
         CatalogError::None, 3,
         [](const Catalog& c) {
             EXPECT_EQ(c.Programs[0].SizeBytes, 150);
             EXPECT_EQ(c.Programs[1].SizeBytes, 0);
             EXPECT_EQ(c.Programs[2].SizeBytes, -42);
         }},
        {"SpacesStayPartOfFields", Line("T,CD1,1") + Line(" Alpha , A ,,,,,,,,,,,,,,,"), CatalogError::None, 1,
         [](const Catalog& c) {
             EXPECT_EQ(c.Programs[0].Name, " Alpha ");
             EXPECT_EQ(c.Programs[0].Folder, " A ");
         }},
        {"FieldsAfterTheSeventeenthAreIgnored", Line("T,CD1,1") + Line(kRecord + ",EXTRA,MORE"), CatalogError::None, 1,
         [](const Catalog& c) { EXPECT_EQ(c.Programs[0].CdRunEntry, "CHESS.EXE"); }},
        {"ShortRecordLeavesTheRestEmpty", Line("T,CD1,1") + Line("Alpha,ALPHA"), CatalogError::None, 1,
         [](const Catalog& c) {
             EXPECT_EQ(c.Programs[0].Name, "Alpha");
             EXPECT_EQ(c.Programs[0].Folder, "ALPHA");
             EXPECT_EQ(c.Programs[0].ProgramFile, "");
             EXPECT_EQ(c.Programs[0].CdRunEntry, "");
         }},
        {"LastLineWithoutLineEnd", Line("T,CD1,1") + kRecord, CatalogError::None, 1,
         [](const Catalog& c) { EXPECT_EQ(c.Programs[0].CdRunEntry, "CHESS.EXE"); }},
        {"HeaderWithoutLineEndOrCommas", "Title only", CatalogError::None, 0,
         [](const Catalog& c) {
             EXPECT_EQ(c.Header.CatalogTitle, "Title only");
             EXPECT_EQ(c.Header.CollectionFolder, "");
         }},
        {"BlankLineIsAnEmptyRecord", Line("T,CD1,2") + "\r\n" + Line(kRecord), CatalogError::None, 2,
         [](const Catalog& c) {
             EXPECT_EQ(c.Programs[0].Name, "");
             EXPECT_EQ(c.Programs[1].Name, "Chess");
         }},
        {"LongLineIsReadWhole",
         Line("T,CD1,2") + Line(std::string(300, 'x') + ",REST,P.EXE,,,,,,,http://" + std::string(100, 'w')) +
             Line(kRecord),
         CatalogError::None, 2,
         [](const Catalog& c) {
             EXPECT_EQ(c.Programs[0].Name, std::string(300, 'x'));
             EXPECT_EQ(c.Programs[0].Folder, "REST");
             EXPECT_EQ(c.Programs[0].ProgramFile, "P.EXE");
             EXPECT_EQ(c.Programs[0].WebPage, "http://" + std::string(100, 'w'));
             EXPECT_EQ(c.Programs[1].Name, "Chess");
         }},
        {"CtrlZEndsTheTextFile", Line("T,CD1,2") + Line(kRecord) + "\x1a" + Line(kRecord), CatalogError::ShortFile, 2,
         NoCheck},
    };
}

class CatalogFileRead : public testing::TestWithParam<CatalogCase> {};

TEST_P(CatalogFileRead, ReadsAsTheFormatSays)
{
    const CatalogCase& c = GetParam();
    TempFolder folder;
    CCatalogRead read(folder.Write("INSTALL.DAT", c.file));
    ASSERT_TRUE(read.Opened());
    EXPECT_EQ(read.Finish(), c.error);
    const Catalog& catalog = read.Result();
    EXPECT_EQ(catalog.Header.ProgramCount, c.count);
    if (c.error == CatalogError::None) {
        ASSERT_EQ(catalog.Programs.size(), static_cast<size_t>(c.count));
        c.check(catalog);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CatalogFileRead, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<CatalogCase>& info) { return std::string(info.param.name); });

// A catalog of many pieces, read while it is parsed, gives what its bytes
// give whole: lines of every length across the pieces' edges, one of them
// cut between its carriage return and its line feed.
TEST(CatalogFileRead, LargeCatalogReadsAsItsBytes)
{
    constexpr size_t kPiece = 256 * 1024;  // the read's piece, where the edge falls
    constexpr int kRecords = 40000;
    std::string bytes = Line("Large,CD1," + std::to_string(kRecords));
    for (int i = 0; i < kRecords; ++i) {
        std::string name = "Program " + std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'n');
        const std::string rest = ",F" + std::to_string(i) + ",P.EXE,,,,WIN32," + std::to_string(i) + ",yes,,,,,,,,RUN";
        size_t end = bytes.size() + name.size() + rest.size();  // where its carriage return falls
        if (end < kPiece - 1 && end + 200 > kPiece)
            name.append(kPiece - 1 - end, 'e');
        bytes += Line(name + rest);
    }
    ASSERT_EQ(bytes.substr(kPiece - 1, 2), "\r\n");
    ASSERT_GT(bytes.size(), 10 * kPiece);
    Catalog whole;
    ASSERT_EQ(ReadCatalog(bytes, whole), CatalogError::None);

    TempFolder folder;
    CCatalogRead read(folder.Write("INSTALL.DAT", bytes));
    EXPECT_EQ(read.Title(), "Large");
    ASSERT_EQ(read.Finish(), CatalogError::None);
    const std::vector<ProgramRecord>& programs = read.Result().Programs;
    ASSERT_EQ(programs.size(), whole.Programs.size());
    for (size_t i = 0; i < programs.size(); ++i) {
        ASSERT_EQ(programs[i].Name, whole.Programs[i].Name) << i;
        ASSERT_EQ(programs[i].Folder, whole.Programs[i].Folder) << i;
        ASSERT_EQ(programs[i].SizeBytes, whole.Programs[i].SizeBytes) << i;
        ASSERT_EQ(programs[i].CdRunEntry, "RUN") << i;
    }
    // Bytes after the last record the header counts change nothing.
    CCatalogRead longer(folder.Write("LONGER.DAT", bytes + bytes));
    ASSERT_EQ(longer.Finish(), CatalogError::None);
    EXPECT_EQ(longer.Result().Programs.size(), programs.size());
}

struct LanguageCase {
    const char* name;
    std::string header;
    int32_t count;
    bool hasField;
    const char* field;
    CatalogLanguage language;
};

// The fourth header field, and the count before it read as without it.
const LanguageCase kLanguageCases[] = {
    {"NoField", "Harbor,SHARE,1", 1, false, "", CatalogLanguage::None},
    {"English", "Harbor,SHARE,1,EN", 1, true, "EN", CatalogLanguage::English},
    {"French", "Harbor,SHARE,1,FR", 1, true, "FR", CatalogLanguage::French},
    {"Spanish", "Harbor,SHARE,1,ES", 1, true, "ES", CatalogLanguage::Spanish},
    {"AnyCase", "Harbor,SHARE,1,fR", 1, true, "fR", CatalogLanguage::French},
    {"FieldsAfterIt", "Harbor,SHARE,1,EN,more", 1, true, "EN", CatalogLanguage::English},
    {"Other", "Harbor,SHARE,1,DE", 1, true, "DE", CatalogLanguage::None},
    {"BlanksArePartOfIt", "Harbor,SHARE,1, EN", 1, true, " EN", CatalogLanguage::None},
    {"Empty", "Harbor,SHARE,1,", 1, true, "", CatalogLanguage::None},
    {"CountWithWordsBeforeIt", "Harbor,SHARE,1 program,EN", 1, true, "EN", CatalogLanguage::English},
    {"NoCountNoField", "Harbor,SHARE,", 0, false, "", CatalogLanguage::None},
};

class CatalogLanguageField : public testing::TestWithParam<LanguageCase> {};

TEST_P(CatalogLanguageField, IsReadAfterTheCount)
{
    const LanguageCase& c = GetParam();
    Catalog catalog;
    ASSERT_EQ(ReadCatalog(Line(c.header) + Line(kRecord), catalog), CatalogError::None);
    ASSERT_EQ(catalog.Programs.size(), static_cast<size_t>(c.count));
    // A last line without its line end reads the same.
    for (const CatalogHeader& header : {catalog.Header, ParseHeaderLine(c.header)}) {
        EXPECT_EQ(header.CatalogTitle, "Harbor");
        EXPECT_EQ(header.CollectionFolder, "SHARE");
        EXPECT_EQ(header.ProgramCount, c.count);
        EXPECT_EQ(header.HasLanguageField, c.hasField);
        EXPECT_EQ(header.LanguageField, c.field);
        EXPECT_EQ(header.Language, c.language);
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, CatalogLanguageField, testing::ValuesIn(kLanguageCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(NextField, NeverMovesPastTheEndOfTheText)
{
    const char line[] = "a,b\n";
    const char* cursor = line;
    EXPECT_EQ(NextField(cursor), "a");
    EXPECT_EQ(NextField(cursor), "b");
    EXPECT_EQ(cursor, line + 4);
    EXPECT_EQ(NextField(cursor), "");
    EXPECT_EQ(NextField(cursor), "");
    EXPECT_EQ(cursor, line + 4);
}

TEST(ParseDecimal, SaturatesInsteadOfOverflowing)
{
    EXPECT_EQ(ParseDecimal("99999999999999999999"), INT32_MAX);
    EXPECT_EQ(ParseDecimal("-99999999999999999999"), INT32_MIN);
    EXPECT_EQ(ParseDecimal("+7"), 7);
    EXPECT_EQ(ParseDecimal("\t 12"), 12);
    EXPECT_EQ(ParseDecimal("-"), 0);
}

}  // namespace
