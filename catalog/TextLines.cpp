#include "catalog/TextLines.h"

#include <utility>

TextModeLines::TextModeLines(std::string bytes) : m_bytes(std::move(bytes))
{
    size_t end = m_bytes.find('\x1A');
    if (end != std::string::npos)
        m_bytes.resize(end);
}

bool TextModeLines::ReadLine(std::string& line)
{
    size_t feed = m_bytes.find('\n', m_next);
    if (feed == std::string::npos) {
        line.assign(m_bytes, m_next, std::string::npos);
        m_next = m_bytes.size();
        return !line.empty();
    }
    size_t end = feed > m_next && m_bytes[feed - 1] == '\r' ? feed - 1 : feed;
    line.assign(m_bytes, m_next, end - m_next);
    line += '\n';
    m_next = feed + 1;
    return true;
}

std::string TextLinesFromBytes(const std::string& bytes)
{
    std::string kept;
    kept.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\0')
            kept += c;

    TextModeLines lines(std::move(kept));
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    for (std::string line; lines.ReadLine(line);) {
        if (line.back() == '\n')
            line.pop_back();
        text += line;
        text += "\r\n";
    }
    return text;
}
