#include "cdcheck/CatalogCheck.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "actions/CommandLines.h"
#include "catalog/ActionStates.h"
#include "catalog/ProfileKeys.h"
#include "catalog/TextLines.h"
#include "cdcheck/TextEncoding.h"
#include "copies/CopyPlan.h"

namespace {

constexpr int kTargetSystemField = 7;
// The fields of NamedPaths whose file is started or opened in the program's folder.
constexpr int kProgramField = 3;
constexpr int kInstallField = 4;
constexpr int kManualField = 11;

// Whether the target system names one of the start program's warnings:
// DOS and WIN95 their own, WIN32 the one every other word gets.
bool IsKnownTargetSystem(const std::string& target)
{
    return EqualsIgnoringCase(target, "DOS") || EqualsIgnoringCase(target, "WIN95") ||
           EqualsIgnoringCase(target, "WIN32");
}

std::string WithoutLineFeed(std::string line)
{
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The bytes above 127 from `at` on, at most four, in hexadecimal.
std::string HighBytes(const std::string& text, size_t at)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (size_t i = at; i < text.size() && i < at + 4 && static_cast<unsigned char>(text[i]) >= 0x80; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!hex.empty())
            hex += ' ';
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r") == std::string::npos;
}

bool IsDeviceName(const std::string& base)
{
    for (const char* device : {"NUL", "CON", "PRN", "AUX"})
        if (EqualsIgnoringCase(base, device))
            return true;
    if (base.size() != 4 || base[3] < '1' || base[3] > '9')
        return false;
    const std::string stem = base.substr(0, 3);
    return EqualsIgnoringCase(stem, "COM") || EqualsIgnoringCase(stem, "LPT");
}

// Why the register cannot hold a name or title, in words.
const char* FaultReason(ProfileTextFault fault)
{
    switch (fault) {
    case ProfileTextFault::None:
        break;
    case ProfileTextFault::Empty:
        return "it is empty once its blanks are cut off";
    case ProfileTextFault::LineBreak:
        return "it holds a line break, which ends the register's line";
    case ProfileTextFault::EqualsSign:
        return "it holds \"=\", where the register ends a program's name";
    case ProfileTextFault::CommentMark:
        return "it starts with \";\", which makes the register's line a comment";
    case ProfileTextFault::SectionMark:
        return "it starts with \"[\", which makes the register's line a section's title";
    case ProfileTextFault::ClosingBracket:
        return "it holds \"]\", where the register ends a section's title";
    case ProfileTextFault::BlankAround:
        return "it starts or ends with a blank, which the register drops from the section's title, so the "
               "CD's copies are not found again";
    }
    return "";
}

// Why Copy refuses a catalog Folder, in words.
const char* FolderReason(FolderFault fault)
{
    switch (fault) {
    case FolderFault::None:
        break;
    case FolderFault::Empty:
        return "it is empty";
    case FolderFault::Drive:
        return "it names a drive, and a copy goes to the folder the user chooses";
    case FolderFault::FromRoot:
        return "it starts with a backslash, which leads to a drive's root";
    case FolderFault::EmptyPart:
        return "it has an empty part between two backslashes";
    case FolderFault::UpOrHere:
        return "it has a part . or .., which leads out of the program's place";
    case FolderFault::Blank:
        return "a part of it starts or ends with a blank, which the CD's folder names do not have";
    case FolderFault::TrailingDot:
        return "a part of it ends with a dot, which Windows drops";
    case FolderFault::Character:
        return "it holds a character that folder names cannot hold";
    case FolderFault::Device:
        return "a part of it names a device, which Windows opens in place of a folder";
    }
    return "";
}

// A field's name in a finding, by its field number.
const char* StartedFieldName(int field)
{
    switch (field) {
    case kProgramField:
        return "the program file";
    case kInstallField:
        return "the install file";
    default:
        return "the manual";
    }
}

std::string RegisterNote(const char* what, ProfileTextFault fault)
{
    return std::string(": the register VORNE.INI keeps each copy under the CD's title and the program's name, "
                       "and cannot hold this ") +
           what + ": " + FaultReason(fault);
}

std::string Plural(size_t count, const char* one, const char* more)
{
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

class CatalogChecker {
public:
    explicit CatalogChecker(CatalogCheck& check) : m_check(check) {}

    void Add(Severity severity, const char* kind, int line, std::string message)
    {
        m_check.findings.push_back(Finding{severity, kind, kCatalogFile, line, std::move(message)});
    }

    void CheckLines(const std::vector<std::string>& lines)
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            std::string text = WithoutLineFeed(lines[i]);
            if (i == 0 && StartsWithByteOrderMark(text)) {
                Add(Severity::Warning, "byte-order-mark", number,
                    "the catalog starts with a UTF-8 byte-order mark; the start program reads it as three "
                    "characters of the title, in the title bar and in the register's section name: save the "
                    "catalog without it");
                text.erase(0, 3);
            }
            if (text.size() > kMostCatalogLineChars)
                Add(Severity::Warning, "long-line", number,
                    "the line has " + std::to_string(text.size()) + " characters; the catalog format allows " +
                        std::to_string(kMostCatalogLineChars));
            size_t at = 0;
            if (LooksLikeUtf8(text, at))
                Add(Severity::Warning, "utf8-text", number,
                    "the line is UTF-8 (bytes " + HighBytes(text, at) + " at column " + std::to_string(at + 1) +
                        "), but the start program reads the Windows ANSI code page and shows each byte as a "
                        "character: save the catalog as ANSI (Windows-1252)");
        }
    }

    void CheckHeader(const std::string& line)
    {
        const char* cursor = line.c_str();
        NextField(cursor);
        const std::string collection = NextField(cursor);
        if (const ProfileTextFault fault = ProfileSectionFault(m_check.catalog.Header.CatalogTitle);
            fault != ProfileTextFault::None)
            Add(Severity::Error, "unstorable-title", 1,
                "the title " + Quoted(m_check.catalog.Header.CatalogTitle) + RegisterNote("title", fault) +
                    "; Copy would refuse every program");
        if (const std::string device = DeviceNameIn(collection); !device.empty())
            Add(Severity::Error, "device-name", 1,
                "the collection folder " + Quoted(collection) + DeviceNote(device) +
                    ": every program's path goes through it");
        const std::string count = WithoutLineFeed(NextField(cursor));
        const int32_t read = ParseDecimal(count);
        if (!IsWholeDecimal(count))
            Add(Severity::Error, "bad-count", 1,
                "the program count " + Quoted(count) + " is not a number; the start program reads it as " +
                    std::to_string(read));
        else if (read < 0)
            Add(Severity::Error, "negative-count", 1,
                "the program count " + count + " is negative; the start program lists no program");
        const CatalogHeader& header = m_check.catalog.Header;
        if (header.HasLanguageField && header.Language == CatalogLanguage::None)
            Add(Severity::Warning, "unknown-language", 1,
                "the language " + Quoted(header.LanguageField) +
                    " is not EN, FR or ES; the start program shows its messages in Spanish");
    }

    void CheckRecord(const std::string& line, const ProgramRecord& record, int number)
    {
        const int fields = CountFields(line);
        if (fields < kRecordFields)
            Add(Severity::Error, "few-fields", number,
                Quoted(record.Name) + " has " + std::to_string(fields) + " fields; a record has " +
                    std::to_string(kRecordFields));

        const char* cursor = line.c_str();
        for (int field = 1; field <= fields; ++field) {
            const std::string text = WithoutLineFeed(NextField(cursor));
            for (int k = 0; k < static_cast<int>(std::size(kOsKeywords)); ++k) {
                const int own = kFirstOsField + k;
                if (field != own && EqualsIgnoringCase(text, kOsKeywords[k].keyword))
                    Add(Severity::Warning, "misplaced-os-keyword", number,
                        Quoted(record.Name) + ": " + Quoted(text) + " is field " + std::to_string(field) +
                            ", but it counts only as field " + std::to_string(own));
            }
        }

        CheckDevices(record, number, Severity::Error);
        CheckName(record, number, Severity::Error);
        const ActionStates actions = EnabledActions(record);
        if (actions.copy)
            CheckFolder(record, number);
        CheckLeavingFields(record, number);

        if (fields >= kTargetSystemField && !IsKnownTargetSystem(record.TargetSystem))
            Add(Severity::Warning, "unknown-target-system", number,
                Quoted(record.Name) + ": the target system " + Quoted(record.TargetSystem) +
                    " is neither DOS nor WIN95; the start program warns as for WIN32");

        if (actions.run && !RunOfferedAfterDelete(record.CdRunEntry))
            Add(Severity::Warning, "short-cd-run-entry", number,
                Quoted(record.Name) + ": the CD run entry " + Quoted(record.CdRunEntry) +
                    " has 4 characters or fewer, so Run stays disabled after its copy is deleted");
    }

    void CheckDevices(const ProgramRecord& record, int number, Severity severity)
    {
        for (const NamedPath& named : NamedPaths(record))
            if (const std::string device = DeviceNameIn(named.path); !device.empty())
                Add(severity, "device-name", number,
                    Quoted(record.Name) + ": field " + std::to_string(named.field) + ", " + Quoted(named.path) +
                        DeviceNote(device) + ": rename the file");
    }

    // The Folder as Copy reads it: another spelling is a warning, one that
    // Copy refuses an error with the reason. A device is told as such.
    void CheckFolder(const ProgramRecord& record, int number)
    {
        const CatalogFolder folder = ReadCatalogFolder(record.Folder);
        if (folder.fault == FolderFault::Device && !DeviceNameIn(record.Folder).empty())
            return;
        if (folder.fault != FolderFault::None)
            Add(Severity::Error, "refused-folder", number,
                Quoted(record.Name) + ": the folder " + Quoted(record.Folder) + " is one Copy refuses: " +
                    FolderReason(folder.fault));
        else if (folder.respelled)
            Add(Severity::Warning, "folder-spelling", number,
                Quoted(record.Name) + ": the folder " + Quoted(record.Folder) + " is read as " + folder.plain +
                    ", as Windows reads it, and Copy copies that folder: write it " + folder.plain);
    }

    // A started file or manual outside its folder: from the CD it is
    // another folder's file, and a hard-disk copy holds only its own.
    void CheckLeavingFields(const ProgramRecord& record, int number)
    {
        for (const NamedPath& named : NamedPaths(record))
            if ((named.field == kProgramField || named.field == kInstallField || named.field == kManualField) &&
                LeavesItsFolder(named.path))
                Add(Severity::Warning, "field-leaves-folder", number,
                    Quoted(record.Name) + ": " + StartedFieldName(named.field) + " " + Quoted(named.path) +
                        " leads out of its folder, so from the CD it is another folder's file" +
                        (named.field == kProgramField
                             ? ", and Run from a hard-disk copy refuses it, since the copy holds only the program's "
                               "folder"
                             : "") +
                        ": put the file in the program's folder");
    }

    void CheckName(const ProgramRecord& record, int number, Severity severity)
    {
        if (const ProfileTextFault fault = ProfileKeyFault(record.Name); fault != ProfileTextFault::None)
            Add(severity, "unstorable-name", number,
                Quoted(record.Name) + RegisterNote("name", fault) + "; Copy would refuse the program");
    }

    // The records after the count, which the start program never reads:
    // each is an error, its device names and names the register cannot
    // hold warnings. Blank lines there are told as one warning.
    void CheckLeftOut(const std::vector<std::string>& lines, size_t firstUnread)
    {
        const int lastRead = static_cast<int>(firstUnread);
        size_t blanks = 0;
        int firstBlank = 0;
        for (size_t i = firstUnread; i < lines.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            if (IsBlank(WithoutLineFeed(lines[i]))) {
                if (blanks++ == 0)
                    firstBlank = number;
                continue;
            }
            ProgramRecord record = ParseRecordLine(lines[i]);
            Add(Severity::Error, "left-out-record", number,
                Quoted(record.Name) + " is left out: the count in line 1 is " +
                    std::to_string(m_check.catalog.Header.ProgramCount) +
                    ", and the start program reads no record after line " + std::to_string(lastRead) +
                    ", so no user can reach it");
            CheckDevices(record, number, Severity::Warning);
            CheckName(record, number, Severity::Warning);
            m_check.leftOut.push_back(std::move(record));
            m_check.leftOutLines.push_back(number);
        }
        if (blanks > 0)
            Add(Severity::Warning, "unread-lines", firstBlank,
                Plural(blanks, "blank line", "blank lines") + " after the records " + (blanks == 1 ? "is" : "are") +
                    " never read");
    }

    void CheckDuplicates(NameOrder order)
    {
        const std::vector<ProgramRecord>& programs = m_check.catalog.Programs;
        std::vector<size_t> sorted(programs.size());
        std::iota(sorted.begin(), sorted.end(), size_t{0});
        std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) {
            return order(programs[a].Name, programs[b].Name) < 0;
        });
        size_t runStart = 0;  // where the names equal to the current one start in `sorted`
        for (size_t i = 1; i < sorted.size(); ++i) {
            const size_t again = sorted[i];
            if (order(programs[sorted[i - 1]].Name, programs[again].Name) != 0) {
                runStart = i;
                continue;
            }
            const size_t original = sorted[runStart];
            Add(Severity::Error, "duplicate-name", m_check.recordLines[again],
                Quoted(programs[again].Name) + " has the name of line " +
                    std::to_string(m_check.recordLines[original]) + " (" + Quoted(programs[original].Name) +
                    "); the register keeps one entry for both");
        }
    }

private:
    static std::string DeviceNote(const std::string& device)
    {
        return " names the device " + device + ", which Windows opens in place of a file";
    }

    CatalogCheck& m_check;
};

}  // namespace

int CompareIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string DeviceNameIn(const std::string& path)
{
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = path.size();
        // The system looks at the name before its extension, without the
        // blanks or colon after it.
        std::string base = path.substr(start, std::min(path.find('.', start), end) - start);
        while (!base.empty() && (base.back() == ' ' || base.back() == ':'))
            base.pop_back();
        if (IsDeviceName(base))
            return base;
        start = end + 1;
    }
    return {};
}

std::vector<NamedPath> NamedPaths(const ProgramRecord& record)
{
    const bool manualStarted = ClassifyManual(record.ManualFile) == ManualKind::Program;
    const NamedPath all[] = {
        {2, record.Folder},
        {3, SplitProgramField(record.ProgramFile).file},
        {4, SplitProgramField(record.InstallFile).file},
        {5, record.DescriptionFile},
        {6, record.ScreenshotFile},
        {11, manualStarted ? SplitProgramField(record.ManualFile).file : record.ManualFile},
    };
    std::vector<NamedPath> named;
    for (const NamedPath& path : all)
        if (!path.path.empty())
            named.push_back(path);
    return named;
}

int CountFields(const std::string& line)
{
    const char* cursor = line.c_str();
    int fields = 0;
    do {
        NextField(cursor);
        ++fields;
    } while (*cursor != '\0' && fields < kRecordFields);
    return fields;
}

bool IsWholeDecimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    return i > digits && i == text.size();
}

CatalogCheck CheckCatalogText(const std::string& bytes, NameOrder order)
{
    CatalogCheck check;
    CatalogChecker checker(check);
    check.error = ReadCatalog(bytes, check.catalog);

    std::vector<std::string> lines;
    TextModeLines reader(bytes);
    for (std::string line; reader.ReadLine(line);)
        lines.push_back(std::move(line));
    checker.CheckLines(lines);

    if (check.error == CatalogError::NoHeader) {
        checker.Add(Severity::Error, "no-header", 0, std::string(kCatalogNoHeaderText) + ": the catalog is empty");
        return check;
    }
    checker.CheckHeader(lines[0]);

    const size_t found = check.catalog.Programs.size();
    for (size_t i = 0; i < found; ++i) {
        check.recordLines.push_back(static_cast<int>(i) + 2);
        checker.CheckRecord(lines[i + 1], check.catalog.Programs[i], static_cast<int>(i) + 2);
    }
    checker.CheckDuplicates(order);

    if (check.error == CatalogError::ShortFile)
        checker.Add(Severity::Error, "short-catalog", 1,
                    std::string(kCatalogShortText) + ": the count is " +
                        std::to_string(check.catalog.Header.ProgramCount) + ", the catalog has " +
                        std::to_string(found) + (found == 1 ? " record" : " records"));
    else
        checker.CheckLeftOut(lines, found + 1);
    // In the order of the lines; the header's findings before the records'.
    std::stable_sort(check.findings.begin(), check.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return check;
}
