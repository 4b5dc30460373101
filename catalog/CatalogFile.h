#pragma once
#include <optional>
#include <string>

#include "catalog/CatalogReader.h"
#include "framework/File.h"

// Reads the catalog from an open file: its bytes first, then ReadCatalog.
CatalogError ReadCatalogFile(CStdioFile& file, Catalog& catalog);

// The title of the catalog at `path`, read from its first line alone, as
// ReadCatalog reads it; nothing when the file cannot be opened or has no
// header line.
std::optional<std::string> ReadCatalogTitle(const std::string& path);

// Whether the catalog at `path` opens and reads without an error.
bool CatalogFileReads(const std::string& path);
