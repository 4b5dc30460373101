#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The text of the notes a copy or a delete keeps while it runs: one line a
// step, each written before the step is taken, fields apart by tabs. A
// line that a crash cut short was never acted on. Nothing here uses Win32,
// so it also builds for the host.

// One line of fields; a %, a tab or a line break in a field is written as
// %XX, so that any title or path comes back as it was.
std::string JournalLine(const std::vector<std::string>& fields);

// The whole lines of a journal's text, split into their fields; a last
// line without its line end is left out.
std::vector<std::vector<std::string>> JournalLines(const std::string& text);

// The line kinds.
constexpr char kJournalCopy[] = "COPY";      // title, name, destination
constexpr char kJournalDelete[] = "DELETE";  // title, name, folder
constexpr char kJournalFolder[] = "FOLDER";  // a folder the copy is about to make
constexpr char kJournalNew[] = "NEW";        // a file the copy is about to write where there was none
constexpr char kJournalAside[] = "ASIDE";    // a file about to be set aside, and the name it is kept under
constexpr char kJournalNotMine[] = "NOTMINE";  // a file another program made first: not the copy's
constexpr char kJournalFile[] = "FILE";      // a file the delete removes: path, size, last write
constexpr char kJournalEmpty[] = "EMPTY";    // a folder the delete removes where it is empty
constexpr char kJournalBefore[] = "BEFORE";  // what the register held for the program when the copy began
constexpr char kJournalRecorded[] = "RECORDED";  // the register holds the copy now

struct JournalSetAside {
    std::string Target;
    std::string Aside;
};
struct JournalFile {
    std::string Path;
    uint64_t SizeBytes = 0;
    uint64_t LastWrite = 0;
};

// What a journal says was under way.
struct JournalContents {
    enum Kind { Unknown, Copy, Delete };
    Kind kind = Unknown;
    std::string CatalogTitle;
    std::string ProgramName;
    std::string Folder;  // the copy's destination, or the folder of the deleted copy
    // A copy's steps, in the order they were begun.
    std::vector<std::string> MadeFolders;
    std::vector<std::string> NewFiles;
    std::vector<JournalSetAside> SetAside;
    std::set<std::string> NotMine;  // lower case
    std::string Before;             // the register's value when the copy began
    bool RecordedNoted = false;
    // A delete's plan.
    std::vector<JournalFile> Files;
    std::vector<std::string> Folders;
};
JournalContents ReadJournal(const std::string& text);

// The path in lower case, for comparing names as Windows does.
std::string JournalKey(const std::string& path);
