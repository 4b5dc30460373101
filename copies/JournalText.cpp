#include "copies/JournalText.h"

#include <cctype>
#include <cstdlib>

namespace {

const char kHex[] = "0123456789ABCDEF";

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

uint64_t Number(const std::string& text)
{
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

}  // namespace

std::string JournalLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "\t" : "") + Escaped(fields[i]);
    return line + "\n";
}

std::vector<std::vector<std::string>> JournalLines(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
        std::vector<std::string> fields;
        size_t from = start;
        for (;;) {
            size_t tab = text.find('\t', from);
            if (tab == std::string::npos || tab > end) {
                fields.push_back(Unescaped(text.substr(from, end - from)));
                break;
            }
            fields.push_back(Unescaped(text.substr(from, tab - from)));
            from = tab + 1;
        }
        lines.push_back(std::move(fields));
    }
    return lines;
}

std::string JournalKey(const std::string& path)
{
    std::string key = path;
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

JournalContents ReadJournal(const std::string& text)
{
    JournalContents contents;
    std::vector<std::vector<std::string>> lines = JournalLines(text);
    if (lines.empty() || lines[0].size() != 4)
        return contents;
    const std::string& kind = lines[0][0];
    if (kind == kJournalCopy)
        contents.kind = JournalContents::Copy;
    else if (kind == kJournalDelete)
        contents.kind = JournalContents::Delete;
    else
        return contents;
    contents.CatalogTitle = lines[0][1];
    contents.ProgramName = lines[0][2];
    contents.Folder = lines[0][3];
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string>& line = lines[i];
        const std::string& step = line[0];
        if (contents.kind == JournalContents::Copy) {
            if (step == kJournalFolder && line.size() == 2)
                contents.MadeFolders.push_back(line[1]);
            else if (step == kJournalNew && line.size() == 2)
                contents.NewFiles.push_back(line[1]);
            else if (step == kJournalAside && line.size() == 3)
                contents.SetAside.push_back({line[1], line[2]});
            else if (step == kJournalNotMine && line.size() == 2)
                contents.NotMine.insert(JournalKey(line[1]));
            else if (step == kJournalBefore && line.size() == 2)
                contents.Before = line[1];
            else if (step == kJournalRecorded && line.size() == 1)
                contents.RecordedNoted = true;
        } else {
            if (step == kJournalFile && line.size() == 4)
                contents.Files.push_back({line[1], Number(line[2]), Number(line[3])});
            else if (step == kJournalEmpty && line.size() == 2)
                contents.Folders.push_back(line[1]);
        }
    }
    return contents;
}
