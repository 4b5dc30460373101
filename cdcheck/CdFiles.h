#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What cdcheck asks of the system: the CD's files, the console, and the
// width of a description's lines. Win32Files.cpp answers for cdcheck.exe,
// PosixFiles.cpp for the program built for Linux and macOS. Paths are
// written as the start program writes them, the CD root and the catalog's
// parts joined by backslashes; an answer is the one Windows gives for such
// a path on a CD, whose names are found without regard to case.

struct FolderEntry {
    std::string name;  // as the listing spells it, in the ANSI code page
    bool isFolder = false;
    uint64_t size = 0;
};

class CdFiles {
public:
    virtual ~CdFiles() = default;

    // The entries of a folder, "." and ".." left out, in the order of the
    // listing; false when it cannot be listed.
    virtual bool List(const std::string& folder, std::vector<FolderEntry>& entries) const = 0;
    // The last part of `path` as its folder spells it, found as the system
    // finds a name: in any case. False when there is none.
    virtual bool FindName(const std::string& path, std::string& spelt) const = 0;
    virtual bool IsFile(const std::string& path) const = 0;
    virtual bool IsFolder(const std::string& path) const = 0;
    // At most `most` bytes from the start of a file into `bytes`, and the
    // whole file's length; false when it cannot be opened, with the
    // system's reason in `why` when one is given. A read that fails after
    // the open ends the bytes there.
    virtual bool Read(const std::string& path, size_t most, std::string& bytes, uint64_t& length,
                      std::string* why = nullptr) const = 0;
    // Makes or replaces a file with `bytes`; false with the system's reason.
    virtual bool Write(const std::string& path, const std::string& bytes, std::string& why) const = 0;

    // `path` made full from the current folder, as the system makes it;
    // empty when it cannot be.
    virtual std::string FullPath(const std::string& path) const = 0;
    // Whether two paths name one file: the same full path, or the same file
    // reached another way (another name, a link, another drive letter).
    virtual bool SameFile(const std::string& a, const std::string& b) const = 0;

    // A name as the system compares file names: in capitals, in the ANSI
    // code page.
    virtual std::string Folded(const std::string& name) const = 0;
    // Orders two program names as the register compares them: below 0, 0
    // (the same name) or above 0.
    virtual int CompareNames(const std::string& a, const std::string& b) const = 0;
};

// The program screen's description box: how wide a line may be before the
// edit wraps it, and how wide a line is in its font, both in pixels.
class LineMeasure {
public:
    virtual ~LineMeasure() = default;
    virtual int TextWidth() const = 0;
    virtual int LineWidth(const std::string& line) const = 0;
};

// This system's answers.
const CdFiles& SystemCdFiles();
std::unique_ptr<LineMeasure> MakeLineMeasure();

// The program's output and its summary.
void WriteOutput(const std::string& text);
void WriteError(const std::string& text);

// The bytes of every file below `folder`, subfolders included, each file
// counted by the low 32 bits of its size as the start program's copy counts
// it; false when the folder cannot be listed.
bool FolderBytes(const CdFiles& files, const std::string& folder, uint64_t& bytes);
