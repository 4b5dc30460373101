#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/ProgramRecord.h"

// Reading INSTALL.DAT. Nothing here uses Win32, so the reader also builds
// for the host.

// Cuts the next field from a line: up to the next comma, else up to the line
// feed, else (a line that breaks the format) up to the end of the text. The
// cursor moves past the field and its terminator, never past the end.
std::string NextField(const char*& cursor);

// Decimal conversion: leading white space, optional sign, digits up to the
// first other character; no digits give 0; values beyond 32 bits saturate.
int32_t ParseDecimal(const std::string& text);

// The run-time's tolower in the "C" locale, which the program never leaves,
// without a call per letter: it changes A to Z alone.
inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `text` is `word`, ignoring the case of ASCII letters.
bool EqualsIgnoringCase(const std::string& text, const char* word);

// The OS keywords of a record line, field 12 to 16 in order, and the flag
// each sets in OsSupport; each field knows only its own keyword.
struct OsKeyword {
    const char* keyword;
    uint32_t flag;
};
constexpr int kFirstOsField = 12;  // counted from 1
constexpr OsKeyword kOsKeywords[] = {
    {"dosrun", OsDos}, {"win3xrun", OsWin3x}, {"win95run", OsWin95}, {"winntrun", OsWinNt}, {"otherrun", OsOther},
};

// The fields of a record line.
constexpr int kRecordFields = 17;

// The language of the messages, header field 4: EN, FR or ES, ignoring
// the case of the letters. None when the header has no fourth field or it
// holds anything else; the program then speaks as it always has (Spanish).
enum class CatalogLanguage { None, English, French, Spanish };

struct CatalogHeader {
    std::string CatalogTitle;
    std::string CollectionFolder;
    int32_t ProgramCount = 0;
    bool HasLanguageField = false;  // a comma after the count
    std::string LanguageField;      // as it stands; empty without the field
    CatalogLanguage Language = CatalogLanguage::None;
};

CatalogLanguage LanguageOfField(const std::string& field);

CatalogHeader ParseHeaderLine(const std::string& line);
ProgramRecord ParseRecordLine(const std::string& line);

enum class CatalogError { None, NoHeader, ShortFile };

// The catalog in the CD root, and the start program's last words on it.
constexpr char kCatalogFile[] = "INSTALL.DAT";
constexpr char kCatalogMissingText[] = "FATAL ERROR: Data File not found";
constexpr char kCatalogNoHeaderText[] = "Unexpected EOF reading data Header";
constexpr char kCatalogShortText[] = "Unexpected EOF reading data file";

struct Catalog {
    CatalogHeader Header;
    std::vector<ProgramRecord> Programs;
};

// Reads the header and then ProgramCount record lines from the bytes of
// INSTALL.DAT, split as TextModeLines splits them; a count below 0 reads as
// an empty catalog.
CatalogError ReadCatalog(const std::string& bytes, Catalog& catalog);

// ReadCatalog for bytes that come in pieces of any size, as a drive gives
// them: each line is parsed as soon as its line feed arrives, so that the
// parsing keeps pace with the reading. The same bytes give the same
// catalog and error however they are cut.
class CatalogParser {
public:
    // Room is made for as many records as the count names and
    // `expectedBytes` (the file's size) can hold lines of 17 fields, so a
    // count larger than the file costs nothing, and a large catalog is not
    // moved as it grows.
    explicit CatalogParser(size_t expectedBytes) : m_expectedBytes(expectedBytes) {}

    // The next bytes of the file.
    void Add(const char* bytes, size_t count);
    // Whether the bytes still to come can change nothing: a Ctrl+Z ended
    // the text, or the header and every record it counts are read.
    bool Complete() const;
    // Whether the header line is read; Header() holds it then.
    bool HasHeader() const { return m_hasHeader; }
    const CatalogHeader& Header() const { return m_catalog.Header; }
    // The records read so far, in the file's order; a last line without a
    // line feed comes only with Finish.
    const std::vector<ProgramRecord>& Programs() const { return m_catalog.Programs; }
    // How many records the header and the file's size let the catalog
    // hold: the room made for them once the header is read.
    size_t ExpectedRecords() const { return m_expectedRecords; }
    // The end of the bytes, where a last line needs no line feed.
    CatalogError Finish(Catalog& catalog);

private:
    void TakeLine(const std::string& line);
    void EndText();

    size_t m_expectedBytes;
    size_t m_expectedRecords = 0;
    std::string m_line;  // the line still waiting for its line feed
    bool m_hasHeader = false;
    bool m_ended = false;
    Catalog m_catalog;
};

// Whether the first bytes of a catalog hold its whole first line as
// ReadCatalog reads it: up to a line feed, or a Ctrl+Z that ends the text.
bool HoldsFirstLine(const std::string& start);

// The catalog title that ReadCatalog reads, from the first bytes of the
// catalog: its whole first line (HoldsFirstLine), or the whole file.
// Nothing when there is no header line at all.
std::optional<std::string> CatalogTitleFromStart(std::string start);
