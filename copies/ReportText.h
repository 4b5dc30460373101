#pragma once
#include <string>
#include <vector>

#include "copies/CopyReport.h"
#include "copies/TreeWork.h"

// The pieces the reports of a copy, a delete and a start's recovery share,
// in the language chosen for the program's own texts.

// One of the program's own texts with its values filled in.
std::string OwnText(unsigned id, const std::vector<std::string>& values);

// The texts of the string table, in the languages chosen, for the reports
// of CopyReport.h.
ReportTexts ProgramTexts();

// NamedFiles, FilesWithReasons and NotPutBackText of CopyReport.h with those texts.
std::string NamedFiles(const std::vector<std::string>& files, const std::string& folder, size_t shown);
std::vector<std::string> FilesWithReasons(const std::vector<FileNotDeleted>& files);
std::string NotPutBackText(const std::vector<SetAside>& files);
