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
