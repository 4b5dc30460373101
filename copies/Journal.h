#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "copies/TreeWork.h"

// The notes of one copy or delete, in a file of its own beside the
// register (VORNE1.JNL, VORNE2.JNL, ...). Every line is written through to
// the disk before the step it names is taken. The file stays open, shared
// for reading only, while the work runs: a start that finds it can tell
// work under way in another program from work a crash left behind.
class CJournal : public WorkNotes {
public:
    CJournal() = default;
    // Closes the file and keeps it: work that ends without Finish, such as
    // work cut short, is finished by the next start.
    ~CJournal();
    CJournal(const CJournal&) = delete;
    CJournal& operator=(const CJournal&) = delete;

    // Makes the file with its first lines: where the register is written,
    // or, where that is refused for want of rights, in the VirtualStore
    // folder. False, with the system's error, when it could not be made.
    bool Begin(const std::vector<std::vector<std::string>>& lines);
    bool Note(const std::vector<std::string>& fields) override;
    // The work is recorded: the notes go.
    void Finish();

    // Where the notes are, or would be made first.
    std::string Path() const;

private:
    bool Write(const std::string& text);

    HANDLE m_file = INVALID_HANDLE_VALUE;
    std::string m_path;
};

// The journal files in the register's folders, of work under way or left behind.
std::vector<std::string> JournalFiles();
