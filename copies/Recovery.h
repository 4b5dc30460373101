#pragma once
#include <string>
#include <vector>

#include "copies/TreeWork.h"

// What a start found of a copy or a delete that a crash left unfinished,
// and what it did.
struct RecoveredWork {
    enum class Kind {
        CopyTakenBack,     // not recorded: undone
        CopyFinished,      // recorded: it stays
        DeleteFinished,    // the copy is gone and no longer recorded
        DeleteUnfinished,  // files stayed, so the copy stays recorded
        JournalKept,       // nothing of it could be trusted: nothing was done
    };
    enum class KeptBecause { Unreadable, UnknownKind, FolderRefused, FolderBecameLink };

    Kind kind = Kind::JournalKept;
    std::string journal;  // the journal's file, which goes once the user has seen what was done
    std::string catalogTitle;
    std::string programName;
    std::string folder;
    bool copy = true;                         // a copy's journal, not a delete's
    size_t putBack = 0;                       // replaced files back as they were, by every start
    std::vector<SetAside> notPutBack;         // replaced files still under their other names
    std::vector<FileNotDeleted> notDeleted;   // what a delete could not remove
    std::vector<std::string> leftAlone;       // named by the journal, but no work of its could have made it
    size_t unreadLines = 0;                   // lines whose check failed: not acted on
    // For a journal kept unread.
    KeptBecause keptBecause = KeptBecause::Unreadable;
    std::string keptAs;                       // its new name; empty when it could not be renamed
    std::vector<std::string> keepFiles;       // set-aside files (*.KEEP) in its folder
};

// Finishes the work that every journal no running program holds left
// behind, taking only what that work could have made: paths inside its
// folder (which must pass the folder rule), reached through no link, a
// set-aside file beside its target under its own name, a delete's file only
// while its size and time are the plan's. A copy the register does not hold
// is taken back; one it holds keeps its files and loses what it set aside;
// a delete is finished and its entry cleared when nothing stayed. A journal
// that cannot be read or is of an unknown kind is kept under another name,
// with nothing done. Each journal says what was done, so that a start cut
// short counts on where it left off. Runs before the register is read.
std::vector<RecoveredWork> RecoverInterruptedWork();

// Once the user has seen the box: the journals of the work go, or are kept
// where some of their lines could not be read or were left alone.
void ForgetRecoveredWork(const std::vector<RecoveredWork>& work);

// The one text that tells the user what was done.
std::string RecoveryText(const std::vector<RecoveredWork>& work);
