#pragma once

#include "actions/ActionContext.h"
#include "copies/FileList.h"

// The Copy command's two ways. Each is true when the program's register
// entry changed, so that the screen turns its Run and Copy buttons.

// The Copy command on a program without a copy: refuses a program whose
// copy the register could not find again, then runs the copy dialog and
// copies the program's CD folder to the folder the user confirms, with a
// progress window, records it and reports it. Nothing is recorded unless
// every file was copied.
bool CopyToHardDisk(const ActionContext& context, FileList& files);

// The Copy command on a program with a copy: reads its entry afresh, refuses
// a folder no copy may be (and offers to clear the entry), asks, and
// deletes what the copy brought and is still as it left it. True when the
// entry changed.
bool DeleteCopy(const ActionContext& context, FileList& files);
