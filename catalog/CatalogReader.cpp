#include "catalog/CatalogReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "catalog/TextLines.h"

bool EqualsIgnoringCase(const std::string& text, const char* word)
{
    size_t length = std::strlen(word);
    if (text.size() != length)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (AsciiLower(text[i]) != AsciiLower(word[i]))
            return false;
    return true;
}

std::string NextField(const char*& cursor)
{
    const char* end = std::strchr(cursor, ',');
    if (!end)
        end = std::strchr(cursor, '\n');
    std::string field;
    if (end) {
        field.assign(cursor, end);
        cursor = end + 1;
    } else {
        field.assign(cursor);
        cursor += field.size();  // stays on the terminating NUL
    }
    return field;
}

int32_t ParseDecimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            value = limit;
    }
    if (negative)
        return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value < limit ? value : limit - 1);
}

CatalogLanguage LanguageOfField(const std::string& field)
{
    if (EqualsIgnoringCase(field, "EN"))
        return CatalogLanguage::English;
    if (EqualsIgnoringCase(field, "FR"))
        return CatalogLanguage::French;
    if (EqualsIgnoringCase(field, "ES"))
        return CatalogLanguage::Spanish;
    return CatalogLanguage::None;
}

CatalogHeader ParseHeaderLine(const std::string& line)
{
    const char* cursor = line.c_str();
    CatalogHeader header;
    header.CatalogTitle = NextField(cursor);
    header.CollectionFolder = NextField(cursor);
    const char* countStart = cursor;
    const std::string count = NextField(cursor);
    header.ProgramCount = ParseDecimal(count);
    // The count's terminator is at countStart[count.size()], the line's NUL at the latest.
    header.HasLanguageField = countStart[count.size()] == ',';
    if (header.HasLanguageField) {
        header.LanguageField = NextField(cursor);
        header.Language = LanguageOfField(header.LanguageField);
    }
    return header;
}

ProgramRecord ParseRecordLine(const std::string& line)
{
    const char* cursor = line.c_str();
    ProgramRecord r;
    r.Name = NextField(cursor);
    r.Folder = NextField(cursor);
    r.ProgramFile = NextField(cursor);
    r.InstallFile = NextField(cursor);
    r.DescriptionFile = NextField(cursor);
    r.ScreenshotFile = NextField(cursor);
    r.TargetSystem = NextField(cursor);
    r.SizeBytes = ParseDecimal(NextField(cursor));
    r.CopyAllowed = EqualsIgnoringCase(NextField(cursor), "yes") ? 1 : 0;
    r.WebPage = NextField(cursor);
    r.ManualFile = NextField(cursor);
    r.OsSupport = 0;
    for (const OsKeyword& os : kOsKeywords)
        if (EqualsIgnoringCase(NextField(cursor), os.keyword))
            r.OsSupport |= os.flag;
    r.CdRunEntry = NextField(cursor);
    return r;
}

CatalogError ReadCatalog(std::string bytes, Catalog& catalog)
{
    catalog = Catalog();
    const size_t lineCount = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    TextModeLines lines(std::move(bytes));
    std::string line;
    if (!lines.ReadLine(line))
        return CatalogError::NoHeader;
    catalog.Header = ParseHeaderLine(line);
    if (catalog.Header.ProgramCount < 0)
        catalog.Header.ProgramCount = 0;
    catalog.Programs.reserve(std::min(static_cast<size_t>(catalog.Header.ProgramCount), lineCount));

    for (int32_t i = 0; i < catalog.Header.ProgramCount; ++i) {
        if (!lines.ReadLine(line))
            return CatalogError::ShortFile;
        catalog.Programs.push_back(ParseRecordLine(line));
    }
    return CatalogError::None;
}

bool HoldsFirstLine(const std::string& start) { return start.find_first_of("\n\x1a") != std::string::npos; }

std::optional<std::string> CatalogTitleFromStart(std::string start)
{
    TextModeLines lines(std::move(start));
    std::string line;
    if (!lines.ReadLine(line))
        return std::nullopt;
    return ParseHeaderLine(line).CatalogTitle;
}
