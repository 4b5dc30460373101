#pragma once
#include "catalog/CatalogReader.h"
#include "framework/File.h"

// Reads the catalog from an open text file, one read of at most
// kCatalogLineChars characters at a time.
CatalogError ReadCatalogFile(CStdioFile& file, Catalog& catalog);
