#pragma once
#include <string>
#include <vector>

#include "cdcheck/Findings.h"
#include "cdcheck/Sizes.h"

// Checks the CD whose root folder is `root` (a full path without a trailing
// backslash, as the start program's CD root): the catalog and every file
// of it that the start program would use, the folder sizes, the
// descriptions' lines, every picture of the screens, the start program,
// AUTORUN.INF and help file in the root, and names anywhere on the CD that
// differ only in case.
Findings CheckCd(const std::string& root);

// Reads the catalog of the CD at `root` (as for CheckCd) into
// `catalogBytes`, and measures the program folder of every record, the
// ones after the count included. False when the catalog cannot be read.
bool MeasureSizes(const std::string& root, std::string& catalogBytes, std::vector<ProgramSize>& sizes);
