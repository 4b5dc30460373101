#pragma once
#include <string>

#include "actions/ActionContext.h"
#include "copies/FileList.h"

// The Copy command's two ways. Each is true when the program's register
// entry changed, so that the screen turns its Run and Copy buttons.

// Asks whether the program's copy in `folder` is to be deleted (message
// 415 / 416, with the folder on a line of its own).
bool ConfirmDelete(const ActionContext& context, const std::string& folder);

// The Copy command on a program with a copy: reads its entry afresh, refuses
// a folder no copy may be (and offers to clear the entry), asks, and
// deletes. True when the entry changed.
bool DeleteCopy(const ActionContext& context, FileList& files);

// Copies the program's CD folder to the folder the user confirms in the copy
// dialog, with a progress window, then records it and reports it. Nothing is
// recorded unless every file was copied.
bool CopyToHardDisk(const ActionContext& context, FileList& files);
bool CopyProgramFiles(const ActionContext& context, FileList& files, const std::string& defaultDestination,
                      const std::string& sourceFolder);

// Deletes what a copy of the program's CD folder brought to its hard-disk
// folder and is still as the copy left it, clears the register entry and
// reports it, with what it kept.
bool DeleteFromHardDisk(const ActionContext& context, FileList& files);
