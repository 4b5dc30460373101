#pragma once
#include <cstddef>
#include <string>

// The CD's text files as the program reads them. Nothing here uses Win32,
// so it also builds for the host.

// The lines of a file's bytes as the run-time's text mode reads them: a
// carriage return before a line feed is dropped, and Ctrl+Z ends the text.
// Every other byte stays, NUL included.
class TextModeLines {
public:
    explicit TextModeLines(std::string bytes);

    // The next whole line, however long, with its line feed when it has
    // one; false at the end of the text.
    bool ReadLine(std::string& line);

private:
    std::string m_bytes;
    size_t m_next = 0;
};

// The text of a description or text manual as the screens show it: every
// line, the last one too, followed by CR LF. A NUL byte would end the text
// of an edit control, so it is dropped, and the lines after it are kept.
std::string TextLinesFromBytes(const std::string& bytes);
