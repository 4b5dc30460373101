#pragma once
#include <string>
#include <vector>

// What the CD checker found, and how it tells it. Nothing here uses Win32,
// so it also builds for the host.

enum class Severity { Error, Warning };

struct Finding {
    Severity severity = Severity::Error;
    std::string kind;  // a stable name that build scripts can match, e.g. "missing-screenshot"
    std::string file;  // relative to the CD root
    int line = 0;      // counted from 1; 0 when the finding has no line
    std::string message;
};

using Findings = std::vector<Finding>;

bool HasErrors(const Findings& findings);

// 0 when no finding is an error, else 1.
int ExitCodeFor(const Findings& findings);

// The findings that --quiet keeps: the errors.
Findings ErrorsOnly(const Findings& findings);

// One line, as compilers write theirs: file:line: severity: message [kind].
std::string FindingLine(const Finding& finding);

// A JSON string literal, quotes included. The CD's texts are in the Windows
// ANSI code page (1252): every byte above 127 becomes the \u escape of its
// character there, so the output is plain ASCII.
std::string JsonString(const std::string& text);

// The Unicode character of a byte of the ANSI code page (1252), as
// JsonString writes it.
unsigned AnsiCharacter(unsigned char byte);

// {"root": ..., "errors": N, "warnings": N, "findings": [{"severity",
// "kind", "file", "line" (only when there is one), "message"}, ...]}
std::string FindingsJson(const std::string& root, const Findings& findings);
