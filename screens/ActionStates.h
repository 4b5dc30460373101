#pragma once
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
