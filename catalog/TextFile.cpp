#include "catalog/TextFile.h"

#include <new>

#include "catalog/TextLines.h"
#include "framework/File.h"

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
