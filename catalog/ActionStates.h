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

// Whether Run is offered again once a hard-disk copy is deleted: only for a
// CD run entry of more than four characters.
bool RunOfferedAfterDelete(const std::string& cdRunEntry);
