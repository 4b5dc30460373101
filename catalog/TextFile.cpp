#include "catalog/TextFile.h"

#include <algorithm>

#include "catalog/TextLines.h"
#include "framework/File.h"

bool LoadTextLines(const std::string& path, std::string& text)
{
    text.clear();
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return false;
    try {
        DWORD length = file.GetLength();
        std::string bytes(std::min<DWORD>(length, kMostShownTextBytes), '\0');
        bytes.resize(file.Read(&bytes[0], static_cast<UINT>(bytes.size())));
        text = TextLinesFromBytes(bytes);
        if (length > kMostShownTextBytes)
            text += kTextCutNote;
    } catch (const CFileException&) {
        text.clear();
        return false;
    }
    return true;
}
