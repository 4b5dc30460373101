#include "catalog/TextLines.h"

#include <new>

#include "framework/File.h"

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

bool LoadTextLines(const std::string& path, std::string& text)
{
    text.clear();
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return false;
    try {
        std::string bytes(file.GetLength(), '\0');
        bytes.resize(file.Read(&bytes[0], static_cast<UINT>(bytes.size())));
        text = TextLinesFromBytes(bytes);
    } catch (const CFileException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;  // no text file of a CD is that large
    }
    return true;
}
