#pragma once
#include <string>

#include "cdcheck/Findings.h"

// Checks the CD whose root folder is `root` (a full path without a trailing
// backslash, as the start program's CD root): the catalog and every file
// of it that the start program would use, the folder sizes, the
// descriptions' lines and every picture of the screens.
Findings CheckCd(const std::string& root);
