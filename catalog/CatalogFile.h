#pragma once
#include "catalog/CatalogReader.h"
#include "framework/File.h"

// Reads the catalog from an open file: its bytes first, then ReadCatalog.
CatalogError ReadCatalogFile(CStdioFile& file, Catalog& catalog);
