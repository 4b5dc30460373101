#pragma once
#include <string>
#include <vector>

#include "catalog/CatalogReader.h"
#include "cdcheck/Findings.h"

// The checks of INSTALL.DAT that need nothing but its bytes. Nothing here
// uses Win32, so it also builds for the host.

// The longest line the catalog format allows, line end not counted.
constexpr size_t kMostCatalogLineChars = 253;

// Orders two program names as the register and the sorted list compare
// them: below 0, 0 (the same name) or above 0.
using NameOrder = int (*)(const std::string& a, const std::string& b);

// The names ordered ignoring the case of ASCII letters.
int CompareIgnoringAsciiCase(const std::string& a, const std::string& b);

struct CatalogCheck {
    // The catalog as the start program reads it, with the error that would
    // end it; the records found before the file ran out are kept.
    CatalogError error = CatalogError::None;
    Catalog catalog;
    std::vector<int> recordLines;  // the line of each record in `catalog.Programs`
    // The record lines after the last one the count takes in: on the CD,
    // but out of every user's reach.
    std::vector<ProgramRecord> leftOut;
    std::vector<int> leftOutLines;
    Findings findings;
};

// Checks the catalog's bytes: its header, count and records, the lines it
// never reads, long lines, byte-order mark and UTF-8, and each record's
// fields where they need no file.
CatalogCheck CheckCatalogText(const std::string& bytes, NameOrder order);

// The device name a path names, such as "NUL" in "DATA\NUL.TXT": a part
// of it that is NUL, CON, PRN, AUX, COM1 to COM9 or LPT1 to LPT9 in any
// case, with or without an extension, opens that device and no file.
// Empty when there is none.
std::string DeviceNameIn(const std::string& path);

// The fields of a record that name a file or folder, as the start program
// opens them: the program, install and manual fields without their
// arguments. Each with its field number, counted from 1.
struct NamedPath {
    int field;
    std::string path;
};
std::vector<NamedPath> NamedPaths(const ProgramRecord& record);

// How many fields NextField finds in a line, at most kRecordFields.
int CountFields(const std::string& line);

// Whether a field's text is a decimal number as a whole: blanks, a sign,
// digits, nothing after them.
bool IsWholeDecimal(const std::string& text);
