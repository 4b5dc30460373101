#pragma once
#include <string>
#include <vector>

#include "copies/CopyPlan.h"

// What the file work of a copy or a delete gives back, with no Win32 type
// in it, so that the reports made of it can be read on the host too. An
// error is the system's number (a DWORD).

// A file of the destination that a copy replaced, and the name beside it
// under which it is kept until the copy has ended; `written` once the copy
// has written the target.
struct SetAside {
    std::string target;
    std::string aside;
    bool written = false;
};

struct CopyOutcome {
    enum Status { Done, Cancelled, Failed };
    // Done only once every file is copied: work cut short by anything,
    // an exception too, is no copy.
    Status status = Failed;
    bool unexpected = false;   // an exception stopped the work
    bool takenBack = false;    // what the copy made is undone
    std::string failedFile;    // the target that could not be written
    std::string failedFolder;  // or the folder that could not be made
    bool notesFailed = false;  // or the notes could not be written
    unsigned long error = 0;
    std::string destination;
    // What the copy made: the files that were not there before, and the
    // folders, outermost first; and the files it replaced, kept aside.
    std::vector<std::string> newFiles;
    std::vector<std::string> madeFolders;
    std::vector<SetAside> replaced;
    // What a take-back could not put back: still under its other name.
    std::vector<SetAside> notPutBack;
};

// What a delete leaves of its plan: files changed since the copy, and files
// of another copy in the same place.
struct DeleteSorting {
    DeletePlan Remove;                  // the copy's own files, and the folders to try
    std::vector<std::string> Changed;   // kept: changed since the copy
    std::vector<std::string> OtherCopy; // kept: another recorded copy's
};

// A file that could not be deleted, and the system's error.
struct FileNotDeleted {
    std::string path;
    unsigned long error = 0;
};
