#include "copies/JournalText.h"

#include "copies/CopyPlan.h"

namespace {

const char kHex[] = "0123456789ABCDEF";

// The line kinds, as the file spells them.
constexpr char kCopy[] = "COPY";          // title, name, destination
constexpr char kDelete[] = "DELETE";      // title, name, folder
constexpr char kLinked[] = "LINKED";      // the folder was a link when the work began
constexpr char kBefore[] = "BEFORE";      // the register's value when the copy began
constexpr char kFolder[] = "FOLDER";      // a folder the copy is about to make
constexpr char kNew[] = "NEW";            // a file the copy is about to write where there was none
constexpr char kAside[] = "ASIDE";        // a file about to be set aside, and the name it is kept under
constexpr char kNotMine[] = "NOTMINE";    // a file another program made first: not the copy's
constexpr char kShortcut[] = "SHORTCUT";  // the program's Start-menu entry
constexpr char kRecorded[] = "RECORDED";  // the register holds the copy now
constexpr char kFile[] = "FILE";          // a file the delete removes: path, size, last write
constexpr char kEmpty[] = "EMPTY";        // a folder the delete removes where it is empty
constexpr char kPutBack[] = "PUTBACK";    // a start is about to put a set-aside file back
constexpr char kRecovered[] = "RECOVERED";  // a start has done what it could; its box is still due

constexpr char kSetAsideEnding[] = ".KEEP";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Escaped(const std::string& field)
{
    std::string text;
    for (char c : field) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || c == '%') {
            text += '%';
            text += kHex[u >> 4];
            text += kHex[u & 15];
        } else {
            text += c;
        }
    }
    return text;
}

std::string Unescaped(const std::string& field)
{
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size()) {
            int high = HexValue(field[i + 1]), low = HexValue(field[i + 2]);
            if (high >= 0 && low >= 0) {
                text += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

// A whole decimal number that fits 64 bits; false for anything else.
bool Number(const std::string& text, uint64_t& value)
{
    value = 0;
    if (text.empty() || text.size() > 20)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        uint64_t digit = static_cast<uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    return true;
}

std::string CheckText(uint32_t check)
{
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, check >>= 4)
        text[static_cast<size_t>(i)] = kHex[check & 15];
    return text;
}

// The fields of a line's text without its check.
JournalFields Fields(const std::string& text)
{
    JournalFields fields;
    size_t from = 0;
    for (size_t tab = text.find('\t'); tab != std::string::npos; from = tab + 1, tab = text.find('\t', from))
        fields.push_back(Unescaped(text.substr(from, tab - from)));
    fields.push_back(Unescaped(text.substr(from)));
    return fields;
}

JournalTextLine ReadLine(const std::string& line)
{
    JournalTextLine read;
    size_t tab = line.rfind('\t');
    if (tab == std::string::npos) {
        read.fields = Fields(line);
        return read;
    }
    std::string body = line.substr(0, tab);
    read.fields = Fields(body);
    read.intact = line.size() - tab - 1 == 8 && line.compare(tab + 1, 8, CheckText(Crc32(body))) == 0;
    return read;
}

bool IsKind(const JournalFields& line, const char* kind, size_t fields)
{
    return line.size() == fields && line[0] == kind;
}

void ReadCopyStep(const JournalFields& line, JournalContents& contents)
{
    if (IsKind(line, kFolder, 2))
        contents.MadeFolders.push_back(line[1]);
    else if (IsKind(line, kNew, 2))
        contents.NewFiles.push_back(line[1]);
    else if (IsKind(line, kAside, 3))
        contents.SetAside.push_back({line[1], line[2]});
    else if (IsKind(line, kNotMine, 2))
        contents.NotMine.insert(PathKey(line[1]));
    else if (IsKind(line, kBefore, 2))
        contents.Before = line[1];
    else if (IsKind(line, kRecorded, 1))
        contents.RecordedNoted = true;
    else if (IsKind(line, kPutBack, 2))
        contents.PutBack.insert(PathKey(line[1]));
    else
        ++contents.UnreadLines;
}

void ReadDeleteStep(const JournalFields& line, JournalContents& contents)
{
    JournalFile file;
    if (IsKind(line, kFile, 4) && Number(line[2], file.SizeBytes) && Number(line[3], file.LastWrite)) {
        file.Path = line[1];
        contents.Files.push_back(file);
    } else if (IsKind(line, kEmpty, 2)) {
        contents.Folders.push_back(line[1]);
    } else {
        ++contents.UnreadLines;
    }
}

}  // namespace

uint32_t Crc32(const std::string& bytes)
{
    // A bit at a time: a journal line is a few hundred bytes at most, and the
    // table of 256 entries that the compiler would make of a table version
    // is 1 KB of the program read from the CD at every start.
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::string JournalLine(const JournalFields& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "\t" : "") + Escaped(fields[i]);
    return line + "\t" + CheckText(Crc32(line)) + "\n";
}

std::vector<JournalTextLine> JournalLines(const std::string& text)
{
    std::vector<JournalTextLine> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(ReadLine(text.substr(start, end - start)));
    return lines;
}

JournalFields CopyBegunLine(const std::string& catalogTitle, const std::string& programName,
                            const std::string& destination)
{
    return {kCopy, catalogTitle, programName, destination};
}

JournalFields DeleteBegunLine(const std::string& catalogTitle, const std::string& programName,
                              const std::string& folder)
{
    return {kDelete, catalogTitle, programName, folder};
}

JournalFields FolderIsLinkLine() { return {kLinked}; }
JournalFields RegisterBeforeLine(const std::string& value) { return {kBefore, value}; }
JournalFields MadeFolderLine(const std::string& folder) { return {kFolder, folder}; }
JournalFields NewFileLine(const std::string& file) { return {kNew, file}; }
JournalFields SetAsideLine(const std::string& target, const std::string& aside) { return {kAside, target, aside}; }
JournalFields NotMineLine(const std::string& file) { return {kNotMine, file}; }
JournalFields ShortcutLine(const std::string& shortcut) { return {kShortcut, shortcut}; }
JournalFields RecordedLine() { return {kRecorded}; }

JournalFields PlannedFileLine(const std::string& file, uint64_t sizeBytes, uint64_t lastWrite)
{
    return {kFile, file, std::to_string(sizeBytes), std::to_string(lastWrite)};
}

JournalFields PlannedFolderLine(const std::string& folder) { return {kEmpty, folder}; }
JournalFields PutBackLine(const std::string& target) { return {kPutBack, target}; }
JournalFields RecoveredLine() { return {kRecovered}; }

std::string SetAsideName(const std::string& target, unsigned n)
{
    return target + kSetAsideEnding + (n > 1 ? std::to_string(n) : std::string());
}

bool IsSetAsideNameOf(const std::string& aside, const std::string& target)
{
    std::string stem = PathKey(target) + PathKey(kSetAsideEnding);
    std::string name = PathKey(aside);
    if (target.empty() || name.compare(0, stem.size(), stem) != 0)
        return false;
    std::string number = name.substr(stem.size());
    if (number.empty())
        return true;
    // .KEEP2 on: the numbers SetAsideName writes, without a leading zero.
    uint64_t n = 0;
    return number[0] != '0' && Number(number, n) && n >= 2;
}

JournalContents ReadJournal(const std::string& text)
{
    JournalContents contents;
    std::vector<JournalTextLine> lines = JournalLines(text);
    if (lines.empty())
        return contents;
    const JournalTextLine& first = lines[0];
    bool copy = !first.fields.empty() && first.fields[0] == kCopy;
    bool remove = !first.fields.empty() && first.fields[0] == kDelete;
    contents.seemsToBe = copy ? JournalContents::Copy : remove ? JournalContents::Delete : JournalContents::Unknown;
    // What an unknown first line seems to be about still names the work.
    if ((copy || remove) && first.fields.size() >= 4) {
        contents.CatalogTitle = first.fields[1];
        contents.ProgramName = first.fields[2];
        contents.Folder = first.fields[3];
    }
    if (!first.intact || first.fields.size() != 4 || !(copy || remove))
        return contents;
    contents.kind = copy ? JournalContents::Copy : JournalContents::Delete;
    for (size_t i = 1; i < lines.size(); ++i) {
        const JournalTextLine& line = lines[i];
        if (!line.intact || line.fields.empty())
            ++contents.UnreadLines;
        else if (IsKind(line.fields, kLinked, 1))
            contents.FolderWasLink = true;
        else if (IsKind(line.fields, kRecovered, 1))
            contents.Recovered = true;
        else if (IsKind(line.fields, kShortcut, 2))
            contents.Shortcuts.push_back(line.fields[1]);
        else if (contents.kind == JournalContents::Copy)
            ReadCopyStep(line.fields, contents);
        else
            ReadDeleteStep(line.fields, contents);
    }
    return contents;
}
