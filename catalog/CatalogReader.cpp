#include "catalog/CatalogReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <utility>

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

CatalogError ReadCatalog(const std::string& bytes, Catalog& catalog)
{
    CatalogParser parser(bytes.size());
    parser.Add(bytes.data(), bytes.size());
    return parser.Finish(catalog);
}

void CatalogParser::Add(const char* bytes, size_t count)
{
    const char* end = bytes + count;
    while (bytes < end && !Complete()) {
        const char* stop = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<size_t>(end - bytes)));
        const char* ctrlZ =
            static_cast<const char*>(std::memchr(bytes, '\x1a', static_cast<size_t>((stop ? stop : end) - bytes)));
        if (ctrlZ) {
            m_line.append(bytes, ctrlZ);
            EndText();
            return;
        }
        if (!stop) {
            m_line.append(bytes, end);
            return;
        }
        m_line.append(bytes, stop);
        // The carriage return before the line feed, also when it came in the piece before.
        if (!m_line.empty() && m_line.back() == '\r')
            m_line.pop_back();
        m_line += '\n';
        TakeLine(m_line);
        m_line.clear();
        bytes = stop + 1;
    }
}

bool CatalogParser::Complete() const
{
    return m_ended ||
           (m_hasHeader && m_catalog.Programs.size() >= static_cast<size_t>(m_catalog.Header.ProgramCount));
}

void CatalogParser::TakeLine(const std::string& line)
{
    if (m_hasHeader) {
        m_catalog.Programs.push_back(ParseRecordLine(line));
        return;
    }
    m_hasHeader = true;
    m_catalog.Header = ParseHeaderLine(line);
    if (m_catalog.Header.ProgramCount < 0)
        m_catalog.Header.ProgramCount = 0;
    constexpr size_t kShortestRecordLine = kRecordFields;  // 16 commas and a line feed
    m_expectedRecords =
        std::min(static_cast<size_t>(m_catalog.Header.ProgramCount), m_expectedBytes / kShortestRecordLine + 1);
    m_catalog.Programs.reserve(m_expectedRecords);
}

void CatalogParser::EndText()
{
    // What follows the last line feed is one more line, unless it is empty.
    if (!m_line.empty() && !Complete())
        TakeLine(m_line);
    m_line.clear();
    m_ended = true;
}

CatalogError CatalogParser::Finish(Catalog& catalog)
{
    if (!m_ended)
        EndText();
    catalog = std::move(m_catalog);
    m_catalog = Catalog();
    if (!m_hasHeader)
        return CatalogError::NoHeader;
    if (catalog.Programs.size() < static_cast<size_t>(catalog.Header.ProgramCount))
        return CatalogError::ShortFile;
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
