#include "catalog/ActionStates.h"

ActionStates EnabledActions(const ProgramRecord& program)
{
    ActionStates states;
    states.run = program.ProgramFile.size() >= 2;
    states.copy = program.CopyAllowed == 1;
    states.install = program.InstallFile.size() >= 2;
    states.setup = program.WebPage.size() >= 1;
    states.manual = program.ManualFile.size() >= 2;
    return states;
}

bool RunOfferedAfterDelete(const std::string& cdRunEntry) { return cdRunEntry.size() > 4; }
