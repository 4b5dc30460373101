#include "cdcheck/Findings.h"

#include <cstdint>
#include <cstdio>

namespace {

// The characters of bytes 0x80 to 0x9F in code page 1252; the five bytes it
// leaves undefined stand for the control characters of their own number,
// as the system's conversion gives them.
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendEscape(std::string& out, unsigned code)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", code & 0xFFFFu);
    out += escape;
}

size_t CountOf(const Findings& findings, Severity severity)
{
    size_t count = 0;
    for (const Finding& finding : findings)
        if (finding.severity == severity)
            ++count;
    return count;
}

const char* SeverityName(Severity severity) { return severity == Severity::Error ? "error" : "warning"; }

}  // namespace

bool HasErrors(const Findings& findings) { return CountOf(findings, Severity::Error) > 0; }

int ExitCodeFor(const Findings& findings) { return HasErrors(findings) ? 1 : 0; }

Findings ErrorsOnly(const Findings& findings)
{
    Findings errors;
    for (const Finding& finding : findings)
        if (finding.severity == Severity::Error)
            errors.push_back(finding);
    return errors;
}

std::string FindingLine(const Finding& finding)
{
    std::string line = finding.file;
    if (finding.line > 0)
        line += ":" + std::to_string(finding.line);
    line += ": ";
    line += SeverityName(finding.severity);
    line += ": " + finding.message + " [" + finding.kind + "]";
    return line;
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20 || byte == 0x7F)
                AppendEscape(out, byte);
            else if (byte >= 0x80 && byte < 0xA0)
                AppendEscape(out, kCp1252High[byte - 0x80]);
            else if (byte >= 0xA0)
                AppendEscape(out, byte);  // the rest of 1252 is Latin-1
            else
                out += c;
        }
    }
    out += '"';
    return out;
}

unsigned AnsiCharacter(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte; }

std::string FindingsJson(const std::string& root, const Findings& findings)
{
    std::string json = "{\"root\": " + JsonString(root) +
                       ", \"errors\": " + std::to_string(CountOf(findings, Severity::Error)) +
                       ", \"warnings\": " + std::to_string(CountOf(findings, Severity::Warning)) +
                       ", \"findings\": [";
    const char* separator = "\n  ";
    for (const Finding& f : findings) {
        json += separator;
        separator = ",\n  ";
        json += "{\"severity\": \"" + std::string(SeverityName(f.severity)) + "\", \"kind\": " + JsonString(f.kind) +
                ", \"file\": " + JsonString(f.file);
        if (f.line > 0)
            json += ", \"line\": " + std::to_string(f.line);
        json += ", \"message\": " + JsonString(f.message) + "}";
    }
    json += findings.empty() ? "]}\n" : "\n]}\n";
    return json;
}
