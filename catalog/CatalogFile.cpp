#include "catalog/CatalogFile.h"

#include <utility>

CatalogError ReadCatalogFile(CStdioFile& file, Catalog& catalog)
{
    std::string bytes;
    try {
        file.ReadToEnd(bytes);
    } catch (const CFileException&) {
        // A read that fails part way ends the text there, as the end of
        // the file would.
    }
    return ReadCatalog(std::move(bytes), catalog);
}

std::optional<std::string> ReadCatalogTitle(const std::string& path)
{
    CStdioFile file;
    if (!file.OpenForReading(path))
        return std::nullopt;
    std::string start;
    char chunk[512];
    try {
        while (!HoldsFirstLine(start)) {
            UINT read = file.Read(chunk, sizeof chunk);
            if (read == 0)
                break;
            start.append(chunk, read);
        }
    } catch (const CFileException&) {
        // As in ReadCatalogFile: the text ends where the read failed.
    }
    return CatalogTitleFromStart(std::move(start));
}

bool CatalogFileReads(const std::string& path)
{
    CStdioFile file;
    Catalog catalog;
    return file.OpenForReading(path) && ReadCatalogFile(file, catalog) == CatalogError::None;
}
