#pragma once
#include <string>

class CInstallDoc;
class CWnd;
struct ProgramRecord;

// What an action of the program screen works on: the catalog, its selected
// program, the CD root, and the screen that owns the action's message boxes
// and dialogs.
struct ActionContext {
    CInstallDoc& document;
    ProgramRecord& program;
    std::string cdRoot;
    CWnd& owner;
};
