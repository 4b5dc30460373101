#pragma once
#include <string>
#include <vector>

#include "copies/CopyReport.h"

// The pieces the reports of a copy, a delete and a start's recovery share,
// in the language chosen for the program's own texts.

// One of the program's own texts with its values filled in.
std::string OwnText(unsigned id, const std::vector<std::string>& values);

// The texts of the string table, in the languages chosen, for the reports
// of CopyReport.h.
ReportTexts ProgramTexts();
