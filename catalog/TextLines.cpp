#include "catalog/TextLines.h"

std::string TextLinesFromBytes(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    std::string line;
    for (char c : bytes) {
        if (c == '\x1A')
            break;
        if (c == '\0')
            continue;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            text += line;
            text += "\r\n";
            line.clear();
            continue;
        }
        line.push_back(c);
    }
    if (!line.empty())
        text += line + "\r\n";
    return text;
}
