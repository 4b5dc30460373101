#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The installed-copies register: the profile file VORNE.INI in the Windows
// directory, one section per catalog title, key = program name, value = the
// hard-disk folder of the program's copy. A user who may not write the
// Windows directory (Vista and later) keeps a copy of the file in the
// VirtualStore folder, as Windows itself did for programs without a
// manifest: once that copy exists, every read and write goes to it.
constexpr char kRegisterFile[] = "VORNE.INI";

// The full path of the register file this user reads and writes now.
std::string RegisterFilePath();

// Longest folder read back, in characters.
constexpr size_t kRegisterValueChars = 127;

// The hard-disk folder of a program's copy; empty when it has none.
std::string ReadInstalledFolder(const std::string& catalogTitle, const std::string& programName);

// The folder as the register holds it at this moment; nothing when the
// register is there but cannot be read (held open by another program).
std::optional<std::string> ReadInstalledFolderNow(const std::string& catalogTitle, const std::string& programName);

// Whether a register value names a hard-disk copy: more than two
// characters, so a bare drive such as D: does not.
bool NamesHardDiskCopy(const std::string& installedFolder);

// Records a copy's folder; an empty folder marks the program as not copied.
// A write to the Windows directory that is refused for want of rights goes
// to the user's VirtualStore copy, made from the Windows directory's file
// first. The register is copied to VORNE.BAK beside it before the write,
// and read back from the disk after it: unless the entry is there and every
// other entry as it was, the copy is put back. False, with the system's
// error, when the register could not be written (read-only, locked, no
// room for the copy) or was put back (ERROR_DISK_FULL on a full disk).
bool WriteInstalledFolder(const std::string& catalogTitle, const std::string& programName,
                          const std::string& folder);

// Whether the register could be written now: false, with the system's
// error, when it is read-only or another program holds it, so that work
// that must end with a write need not begin.
bool RegisterIsWritable();

// Puts back the copy of the register that a write keeps beside it, where
// the register itself is missing: the program stopped between the removal
// of a cut register and the copy's return. For the start, before anything
// reads or writes the register.
void RestoreRegisterBackup();

// One copy the register names: its catalog's title, the program's name and
// the folder, as the file holds them.
struct RecordedCopy {
    std::string CatalogTitle;
    std::string ProgramName;
    std::string Folder;
};
// Whether two titles or two names are one section or key to the register:
// the same but for case and the blanks around them.
bool SameProfileName(const std::string& a, const std::string& b);

// Every copy the register names, in the sections of every catalog.
std::vector<RecordedCopy> RecordedCopies();

// The folders where the register file lies or would lie for this user: the
// one in use first, then the other (the Windows directory and the
// VirtualStore folder), where there is one. Notes kept beside the register
// go where it goes.
std::vector<std::string> RegisterFolders();
