#pragma once
#include <string>
#include <vector>

#include "copies/TreeWork.h"

// What a start found of a copy or a delete that a crash left unfinished,
// and what it did.
struct RecoveredWork {
    enum Kind { CopyTakenBack, CopyFinished, DeleteFinished };
    Kind kind = CopyTakenBack;
    std::string CatalogTitle;
    std::string ProgramName;
    std::string Folder;
    size_t putBack = 0;                // files the copy had replaced, back as they were
    std::vector<SetAside> notPutBack;  // and those still under their other names
};

// Finishes the work that every journal no running program holds left
// behind: a copy the register does not hold is taken back (every file it
// set aside put back, what it made removed), one it holds keeps its files
// and loses what it set aside; a delete is finished and its entry cleared.
// Each journal goes once its work is done. Runs before the register is read.
std::vector<RecoveredWork> RecoverInterruptedWork();

// The one text that tells the user what was done.
std::string RecoveryText(const std::vector<RecoveredWork>& work);
