#pragma once
#include <string>

// What cdcheck.exe learns from Windows itself, kept as tables for the
// program built for other systems: the description box's formatting width
// and each character's width in the System font, the capitals of the ANSI
// code page (Windows-1252) by which file names are compared, and which
// program names Windows takes for the same. Nothing here uses Win32.

// The width of the description edit's formatting rectangle, in pixels.
int TableTextWidth();
// A line's width in the System font, in pixels: the sum of its bytes'
// widths, as a raster font without kerning has it.
int TableLineWidth(const std::string& line);
// A name in capitals, as CharUpperBuffA gives it.
std::string TableFolded(const std::string& name);
// A program name as lstrcmpiA compares it: in capitals, with the soft
// hyphen left out, the ligatures and the sharp s written out in two
// letters (\xC6 is AE, \xDF is SS) and the modifier circumflex the plain
// one. Two names are the same to lstrcmpiA when their keys are.
std::string TableNameKey(const std::string& name);

// The tables themselves, by byte.
extern const unsigned char kSystemFontWidths[256];
extern const unsigned char kAnsiCapitals[256];
