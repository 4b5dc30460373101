// INSTALL.DAT as any bytes: the catalog reader, the paths, command lines
// and figures the actions and copies make from its fields, and the CD
// checker's findings on it.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "ArgumentRules.h"
#include "actions/CommandLines.h"
#include "catalog/CatalogReader.h"
#include "catalog/TextLines.h"
#include "cdcheck/CatalogCheck.h"
#include "cdcheck/Findings.h"
#include "copies/CopyPlan.h"
#include "fuzz/FuzzCheck.h"
#include "paths/Paths.h"

namespace {

// A field ends at a comma or the line's end, and NextField stops at a NUL.
bool IsOneField(const std::string& field) { return field.find_first_of(std::string(",\n\0", 3)) == std::string::npos; }

void CheckFields(const ProgramRecord& r)
{
    for (const std::string* field : {&r.Name, &r.Folder, &r.ProgramFile, &r.InstallFile, &r.DescriptionFile,
                                     &r.ScreenshotFile, &r.TargetSystem, &r.WebPage, &r.ManualFile, &r.CdRunEntry})
        FUZZ_CHECK(IsOneField(*field));
    FUZZ_CHECK(r.CopyAllowed == 0 || r.CopyAllowed == 1);
    FUZZ_CHECK((r.OsSupport & ~uint32_t{OsDos | OsWin3x | OsWin95 | OsWinNt | OsOther}) == 0);
    FUZZ_CHECK(r.InstalledFolder.empty());
}

void UseFields(const std::string& collection, const ProgramRecord& r)
{
    std::string folder = CdProgramFolder("D:", collection, r.Folder);
    // Whichever candidate is there, the program is looked for in its folder only.
    const std::string inside = JoinPath(folder, "");
    for (int there = 0; there < 3; ++there) {
        int tried = 0;
        FoundProgram found = FindProgram(folder, r.ProgramFile, [&](const std::string& path) {
            FUZZ_CHECK(path.compare(0, inside.size(), inside) == 0);
            return tried++ == there;
        });
        std::string run = FoundProgramCommandLine(found);
        FUZZ_CHECK(run.compare(0, inside.size() + 1, "\"" + inside) == 0);
    }
    FindProgram(CdInstallFolder("D:", collection, r.Folder), r.InstallFile, [](const std::string&) { return false; });
    WebPageArgument("D:", r.WebPage);

    std::string page;
    FUZZ_CHECK(ReadWholeArgument(QuoteArgument(r.WebPage), page) && page == r.WebPage);
    std::string browser = BrowserProgram(r.WebPage);
    FUZZ_CHECK(browser.find('"') == std::string::npos);
    BrowserCommandLine(browser, r.WebPage);
    if (ClassifyManual(r.ManualFile) == ManualKind::Document)
        WriteCommandLine(JoinPath(folder, r.ManualFile));

    if (IsPlainFolderName(r.Folder)) {
        FUZZ_CHECK(r.Folder.find_first_of("\\/:") == std::string::npos);
        FUZZ_CHECK(DefaultDestination("C:\\WINDOWS", r.Folder) == "C:\\" + r.Folder);
    }
    FUZZ_CHECK(RequiredText(r.SizeBytes).size() >= 4);
}

bool SameRecord(const ProgramRecord& a, const ProgramRecord& b)
{
    return a.Name == b.Name && a.Folder == b.Folder && a.ProgramFile == b.ProgramFile &&
           a.InstallFile == b.InstallFile && a.DescriptionFile == b.DescriptionFile &&
           a.ScreenshotFile == b.ScreenshotFile && a.TargetSystem == b.TargetSystem && a.SizeBytes == b.SizeBytes &&
           a.CopyAllowed == b.CopyAllowed && a.WebPage == b.WebPage && a.ManualFile == b.ManualFile &&
           a.OsSupport == b.OsSupport && a.CdRunEntry == b.CdRunEntry;
}

bool SameCatalog(const Catalog& a, const Catalog& b)
{
    const CatalogHeader& x = a.Header;
    const CatalogHeader& y = b.Header;
    if (x.CatalogTitle != y.CatalogTitle || x.CollectionFolder != y.CollectionFolder ||
        x.ProgramCount != y.ProgramCount || x.HasLanguageField != y.HasLanguageField ||
        x.LanguageField != y.LanguageField || x.Language != y.Language || a.Programs.size() != b.Programs.size())
        return false;
    for (size_t i = 0; i < a.Programs.size(); ++i)
        if (!SameRecord(a.Programs[i], b.Programs[i]))
            return false;
    return true;
}

// The catalog read line by line from the whole text, as TextModeLines splits it.
CatalogError ReadByLines(const std::string& bytes, Catalog& catalog)
{
    catalog = Catalog();
    TextModeLines lines(bytes);
    std::string line;
    if (!lines.ReadLine(line))
        return CatalogError::NoHeader;
    catalog.Header = ParseHeaderLine(line);
    if (catalog.Header.ProgramCount < 0)
        catalog.Header.ProgramCount = 0;
    for (int32_t i = 0; i < catalog.Header.ProgramCount; ++i) {
        if (!lines.ReadLine(line))
            return CatalogError::ShortFile;
        catalog.Programs.push_back(ParseRecordLine(line));
    }
    return CatalogError::None;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Catalog catalog;
    CatalogError error = ReadCatalog(std::string(reinterpret_cast<const char*>(data), size), catalog);
    const int32_t count = catalog.Header.ProgramCount;
    FUZZ_CHECK(count >= 0);
    switch (error) {
    case CatalogError::None: FUZZ_CHECK(catalog.Programs.size() == static_cast<size_t>(count)); break;
    case CatalogError::ShortFile: FUZZ_CHECK(catalog.Programs.size() < static_cast<size_t>(count)); break;
    case CatalogError::NoHeader: FUZZ_CHECK(count == 0 && catalog.Programs.empty()); break;
    }
    FUZZ_CHECK(IsOneField(catalog.Header.CatalogTitle) && IsOneField(catalog.Header.CollectionFolder));
    // A language comes only from a fourth field, and only one of the three names.
    const CatalogHeader& header = catalog.Header;
    FUZZ_CHECK(IsOneField(header.LanguageField) && (header.HasLanguageField || header.LanguageField.empty()));
    FUZZ_CHECK(header.Language == LanguageOfField(header.LanguageField));
    FUZZ_CHECK(header.HasLanguageField || header.Language == CatalogLanguage::None);
    FUZZ_CHECK(header.Language == CatalogLanguage::None || header.LanguageField.size() == 2);

    // Read as the drive gives it, in pieces, it is the catalog the lines of the whole text give.
    Catalog byLines;
    FUZZ_CHECK(ReadByLines(std::string(reinterpret_cast<const char*>(data), size), byLines) == error);
    FUZZ_CHECK(SameCatalog(byLines, catalog));
    const size_t piece = size ? 1 + data[0] % 16 : 1;
    CatalogParser parser(size);
    for (size_t at = 0; at < size; at += piece)
        parser.Add(reinterpret_cast<const char*>(data) + at, std::min(piece, size - at));
    Catalog inPieces;
    FUZZ_CHECK(parser.Finish(inPieces) == error);
    FUZZ_CHECK(SameCatalog(inPieces, catalog));

    // The title a start reads from the first line alone, to find its CD's
    // window, is the one the whole read gives.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    size_t firstLineEnd = bytes.find_first_of("\n\x1a");
    std::string start = bytes.substr(0, firstLineEnd == std::string::npos ? size : firstLineEnd + 1);
    FUZZ_CHECK(firstLineEnd == std::string::npos || HoldsFirstLine(start));
    std::optional<std::string> title = CatalogTitleFromStart(start);
    FUZZ_CHECK(title.has_value() == (error != CatalogError::NoHeader));
    FUZZ_CHECK(!title || *title == catalog.Header.CatalogTitle);
    for (const ProgramRecord& r : catalog.Programs) {
        CheckFields(r);
        UseFields(catalog.Header.CollectionFolder, r);
    }

    // The checker reads the catalog as the program does, and each finding
    // names a line of it.
    const CatalogCheck check =
        CheckCatalogText(std::string(reinterpret_cast<const char*>(data), size), CompareIgnoringAsciiCase);
    FUZZ_CHECK(check.error == error && check.catalog.Programs.size() == catalog.Programs.size());
    FUZZ_CHECK(check.recordLines.size() == catalog.Programs.size());
    FUZZ_CHECK(error == CatalogError::None || HasErrors(check.findings));
    for (const Finding& finding : check.findings) {
        FUZZ_CHECK(finding.line >= 0 && static_cast<size_t>(finding.line) <= size + 2);
        FUZZ_CHECK(!finding.kind.empty() && !finding.message.empty());
        JsonString(finding.message);
    }
    return 0;
}
