#pragma once
#include "catalog/CatalogReader.h"
#include "framework/File.h"

// Reads the catalog from an open text file, line by line.
CatalogError ReadCatalogFile(CStdioFile& file, Catalog& catalog);
