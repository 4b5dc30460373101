#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/ProgramRecord.h"

// Reading INSTALL.DAT. Nothing here uses Win32, so the reader also builds
// for the host.

// Cuts the next field from a line: up to the next comma, else up to the line
// feed, else (a line that breaks the format) up to the end of the text. The
// cursor moves past the field and its terminator, never past the end.
std::string NextField(const char*& cursor);

// Decimal conversion: leading white space, optional sign, digits up to the
// first other character; no digits give 0; values beyond 32 bits saturate.
int32_t ParseDecimal(const std::string& text);

struct CatalogHeader {
    std::string CatalogTitle;
    std::string CollectionFolder;
    int32_t ProgramCount = 0;
};

CatalogHeader ParseHeaderLine(const std::string& line);
ProgramRecord ParseRecordLine(const std::string& line);

enum class CatalogError { None, NoHeader, ShortFile };

struct Catalog {
    CatalogHeader Header;
    std::vector<ProgramRecord> Programs;
};

// Reads the header and then ProgramCount record lines from the bytes of
// INSTALL.DAT, split as TextModeLines splits them; a count below 0 reads as
// an empty catalog. Records are added as their lines arrive, so a count
// larger than the file costs nothing before the file runs out.
CatalogError ReadCatalog(const std::string& bytes, Catalog& catalog);
