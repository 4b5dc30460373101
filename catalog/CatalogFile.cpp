#include "catalog/CatalogFile.h"

namespace {

class CatalogFileLines : public CatalogLineSource {
public:
    explicit CatalogFileLines(CStdioFile& file) : m_file(file) {}
    bool ReadLine(std::string& line) override { return m_file.ReadString(line); }

private:
    CStdioFile& m_file;
};

}  // namespace

CatalogError ReadCatalogFile(CStdioFile& file, Catalog& catalog)
{
    CatalogFileLines lines(file);
    return ReadCatalog(lines, catalog);
}
