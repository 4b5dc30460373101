#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The SizeBytes of the catalog's records beside their program folders'
// real sizes, and the catalog with the real sizes put in. Nothing here uses
// Win32, so it also builds for the host.

// The SizeBytes field, counted from 1.
constexpr int kSizeField = 8;

struct ProgramSize {
    int line = 0;          // the record's line in the catalog
    std::string name;
    int32_t sizeBytes = 0; // as the start program reads the field
    std::string folder;    // the program folder, relative to the CD root
    bool measured = false; // false when the folder cannot be listed
    uint64_t realBytes = 0;
};

// One line per record under a line of column names: the catalog line,
// SizeBytes, the real size ("-" for a folder that cannot be listed), the
// folder and the name.
std::string SizesTable(const std::vector<ProgramSize>& sizes);

// The catalog's bytes with field 8 of every measured record replaced by its
// real size, and every other byte kept. A line is found by counting line
// feeds, as the text-mode read counts them; a line that has no eighth field
// before its line end (or before a NUL or Ctrl+Z, where the start program's
// read stops) is kept as it is. `changed` gets the number of fields whose
// text changed.
std::string CatalogWithSizes(const std::string& bytes, const std::vector<ProgramSize>& sizes, size_t& changed);
