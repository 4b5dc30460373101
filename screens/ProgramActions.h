#pragma once
#include <string>

#include "catalog/ProgramRecord.h"

// Which actions of the program screen a record supports.
struct ActionStates {
    bool run;
    bool copy;
    bool install;
    bool setup;
    bool manual;
};

ActionStates EnabledActions(const ProgramRecord& program);

// Whether a register value names a hard-disk copy: more than two
// characters, so a bare drive such as D: does not.
bool NamesHardDiskCopy(const std::string& installedFolder);

// Reads a text file as the screens show it: every line, the last one too,
// followed by CR LF. False when the file cannot be opened.
bool LoadTextLines(const std::string& path, std::string& text);
