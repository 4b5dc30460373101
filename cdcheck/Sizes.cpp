#include "cdcheck/Sizes.h"

#include <map>

namespace {

// Where the start program's read of a field stops short of a comma: a NUL
// ends its field cut, Ctrl+Z the text.
bool EndsTheRead(char c) { return c == '\0' || c == '\x1A'; }

std::string Column(const std::string& text, size_t width)
{
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

std::string SizesTable(const std::vector<ProgramSize>& sizes)
{
    std::string table = " line   SizeBytes   real size  program folder and name\r\n";
    for (const ProgramSize& size : sizes) {
        table += Column(std::to_string(size.line), 5) + Column(std::to_string(size.sizeBytes), 12) +
                 Column(size.measured ? std::to_string(size.realBytes) : std::string("-"), 12) + "  " +
                 size.folder + "  " + size.name + "\r\n";
    }
    return table;
}

std::string CatalogWithSizes(const std::string& bytes, const std::vector<ProgramSize>& sizes, size_t& changed)
{
    changed = 0;
    std::map<int, uint64_t> realByLine;
    for (const ProgramSize& size : sizes)
        if (size.measured)
            realByLine[size.line] = size.realBytes;

    std::string out;
    out.reserve(bytes.size() + 16 * realByLine.size());
    size_t lineStart = 0;
    for (int line = 1; lineStart < bytes.size(); ++line) {
        size_t lineEnd = bytes.find('\n', lineStart);
        lineEnd = lineEnd == std::string::npos ? bytes.size() : lineEnd;
        const auto real = realByLine.find(line);
        if (real != realByLine.end()) {
            // The field starts after the seventh comma of the line.
            size_t at = lineStart;
            int commas = 0;
            for (; at < lineEnd && commas < kSizeField - 1 && !EndsTheRead(bytes[at]); ++at)
                if (bytes[at] == ',')
                    ++commas;
            if (commas == kSizeField - 1) {
                size_t end = at;
                while (end < lineEnd && bytes[end] != ',' && !EndsTheRead(bytes[end]))
                    ++end;
                // A last field ends before the CR of a CR LF, and a CR that
                // ends the file stays too.
                if (end == lineEnd && end > at && bytes[end - 1] == '\r')
                    --end;
                const std::string text = std::to_string(real->second);
                if (bytes.compare(at, end - at, text) != 0)
                    ++changed;
                out.append(bytes, lineStart, at - lineStart);
                out += text;
                out.append(bytes, end, lineEnd - end);
                lineStart = lineEnd;
            }
        }
        out.append(bytes, lineStart, lineEnd - lineStart);
        if (lineEnd < bytes.size())
            out += '\n';
        lineStart = lineEnd + 1;
    }
    return out;
}
